#pragma once

#include <string>

/// The stack of the calling thread as text, for log lines and error reports. Names come from the
/// program's dynamic symbols; there is no file or line information.
namespace zavudu::StackTraceUtils {

/// "zavudu.Shared.Add(int)" for an address in a function of the program's dynamic symbols; empty
/// otherwise.
std::string FunctionName(const void* address);

/// The runtime's own text of the whole stack: one line per frame, with the module, the mangled
/// symbol when known and the address.
std::string GetBasicStack();

/// The frames from `firstFrame` on, frame 0 being this function itself: "   at " and the function's
/// name with its parameter types, scopes joined by ".", one frame a line. Frames without a known
/// function are left out. When `firstFrame` is not below the frame count, `GetBasicStack`.
std::string GetExtendedStack(int firstFrame);

}  // namespace zavudu::StackTraceUtils
