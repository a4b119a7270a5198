/*
 * Builds the error for a Ref used while empty or dead.
 */
#include "engine/base/ref.h"

#include <fmt/format.h>

#include "engine/base/type_name.h"

namespace engine::detail {

void ThrowDeadRef(const std::type_info& pointerType, bool isEmpty) {
  std::string_view name = TypeName(pointerType);
  // The type is a pointer, so this cuts the trailing star.
  name.remove_suffix(1);
  throw DeadRefError(
      fmt::format("use of {} reference to {}", isEmpty ? "an empty" : "a dead", name));
}

}  // namespace engine::detail
