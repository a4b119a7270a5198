#pragma once

#include <string>
#include <vector>

#include "core/errors/exception_args.h"

namespace zavudu {

/// Where a service takes over the reports of some keys: the exception manager of its context. A
/// handler that answers true has handled the report, and nothing is shown for it.
class IExceptionHandlers {
 public:
  virtual ~IExceptionHandlers() = default;

  /// Handlers of one key run from the last added to the first.
  virtual void AddHandler(ExceptionHandler handler, const std::vector<std::string>& keys) = 0;
  /// From every key; default handlers stay.
  virtual void RemoveHandler(const ExceptionHandler& handler) = 0;
};

}  // namespace zavudu
