#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "core/ownership.h"

namespace zavudu {

/// Reports a failed callback as "SAFE_INVOKE_ERROR", titled by its number of arguments.
void ReportFailedCallback(size_t argumentCount, const std::exception& exception);

/// Calls the callback, if there is one, and reports an exception from it in place of throwing.
template <class Signature, class... Args>
void SafeInvoke(const Delegate<Signature>& callback, Args&&... args) {
  try {
    callback(std::forward<Args>(args)...);
  } catch (const std::exception& exception) {
    ReportFailedCallback(sizeof...(Args), exception);
  }
}

}  // namespace zavudu
