#pragma once

#include "core/errors/exception_args.h"

namespace zavudu {

enum class ExceptionLogLevel { Info, Warning, Error };

/// Information for rows of type 3, error for no row, types 0 and 1 and critical rows, otherwise
/// warning.
ExceptionLogLevel LogLevelOf(const ExceptionArgs& args);

/// Fills `resultTitle` and `resultMessage`: "Unhandled 2/3 Exception id:12 key:NO_MONEY NO_MONEY
/// message: 40 in Shop".
void BuildMessage(ExceptionArgs& args);

}  // namespace zavudu
