/*
 * Turns exceptions and error records into text.
 */
#include "core/errors/exception_args.h"

#include "foundation/text/format.h"

namespace zavudu {

// `typeid` on the reference yields the thrown object's own type, so a `runtime_error` caught as
// `std::exception` keeps its name.
ExceptionInfo::ExceptionInfo(const std::exception& exception)
    : type(TypeName(typeid(exception))), message(exception.what()) {}

std::string ExceptionInfo::ToString() const { return *this ? type + ": " + message : ""; }

std::string ExceptionArgs::ToString() const {
  return Format("Exception {0} {1} : {2} {3} {4} {5}", Id, key, title, exc, context, data);
}

}  // namespace zavudu
