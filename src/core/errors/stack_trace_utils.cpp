/*
 * Captures the calling thread's stack and turns it into text, as raw symbol lines or as demangled
 * names. Both stack getters start from Capture, which drops its own frame.
 */
#include "core/errors/stack_trace_utils.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include "foundation/text/strings.h"

namespace zavudu::StackTraceUtils {
namespace {

// Deeper stacks are cut off: of 128 captured addresses one belongs to Capture, which leaves 127.
constexpr int kMaxFrames = 128;

struct Frames {
  std::array<void*, kMaxFrames> addresses{};
  int count = 0;
};

/// Frame 0 is the caller of this function.
[[gnu::noinline]] Frames Capture() {
  Frames frames;
  frames.count = backtrace(frames.addresses.data(), kMaxFrames);
  // Leaves this function's own frame out.
  std::copy(frames.addresses.begin() + 1, frames.addresses.begin() + frames.count,
            frames.addresses.begin());
  frames.count = std::max(0, frames.count - 1);
  return frames;
}

std::string BasicText(const Frames& frames) {
  // The array and its strings are one `malloc` block, so a single `free` releases everything and
  // the lines must not be freed themselves.
  const std::unique_ptr<char*, decltype(&std::free)> symbols(
      backtrace_symbols(frames.addresses.data(), frames.count), &std::free);
  if (!symbols) return {};
  std::string text;
  for (const char* line : std::span(symbols.get(), frames.count)) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

std::string FunctionName(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || !info.dli_sname) return {};
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
  // A name that does not demangle, such as that of a C function, is used as it stands.
  return ReplaceAll(status == 0 && demangled ? demangled.get() : info.dli_sname, "::", ".");
}

std::string GetBasicStack() { return BasicText(Capture()); }

std::string GetExtendedStack(int firstFrame) {
  const Frames frames = Capture();
  // A negative `firstFrame` also gets the basic text, before it could index the array.
  if (firstFrame < 0 || firstFrame >= frames.count) return BasicText(frames);
  std::string text;
  for (int index = firstFrame; index < frames.count; ++index) {
    const std::string name = FunctionName(frames.addresses[index]);
    if (name.empty()) continue;
    if (!text.empty()) text += '\n';
    text += "   at " + name;
  }
  return text;
}

}  // namespace zavudu::StackTraceUtils
