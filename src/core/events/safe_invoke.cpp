/*
 * Reports a failed callback under a title that shows how many arguments it was called with.
 */
#include "core/events/safe_invoke.h"

#include "core/errors/exc.h"

namespace zavudu {
namespace {

std::string TitleFor(size_t argumentCount, const std::exception& exception) {
  // No arguments put the exception's text in the title; three give "SafeInvoke<T0, T1, T2>".
  if (argumentCount == 0) return "SafeInvoke " + ToText(exception);
  std::string title = "SafeInvoke<T0";
  for (size_t i = 1; i < argumentCount; ++i) title += ", T" + ToText(i);
  return title + ">";
}

}  // namespace

void ReportFailedCallback(size_t argumentCount, const std::exception& exception) {
  Exc::Report(ExcMap::SAFE_INVOKE_ERROR, TitleFor(argumentCount, exception), exception);
}

}  // namespace zavudu
