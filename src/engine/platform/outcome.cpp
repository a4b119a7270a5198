/*
 * Rethrows the stored exception to read its message, as an `exception_ptr` cannot be inspected
 * directly.
 */
#include "engine/platform/outcome.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
    return {};
  } catch (const std::exception& exception) {
    return exception.what();
  }
}

}  // namespace engine
