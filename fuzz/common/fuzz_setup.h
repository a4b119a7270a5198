#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace zavudu {
class Context;
}

namespace zavudu::fuzz {

/// The fuzzer's input as bytes.
inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read` on one input. An exception is the reader's clear refusal and ends the input; a
/// crash, a sanitizer's finding or a hang is what the fuzzer looks for.
template <class Read>
int Refusing(Read&& read) {
  try {
    read();
  } catch (const std::exception&) {
  }
  return 0;
}

/// The log prints only exceptions, so that a million refusals do not fill the terminal.
void QuietLog();

/// "Permanent", as the game has it once start-up has set up the model: below "Eternal", whose
/// registry holds every type of the floors up to the model, with the clock, the content store and
/// the model's store and commands, on an engine with a stepped clock. When ZAVUDU_FUZZ_DEPLOY names
/// a cooked deploy file, the store holds its tables; ZAVUDU_FUZZ_PACKAGE names the package folder
/// that the engine reads. Made on first use.
Context& Permanent();

/// Sets the device online and lets socket transfers run unpaced, so that a stepped frame costs
/// no real time; the watchdogs of a transfer then count frames only.
void GoOnline();

/// Steps the engine until `done` or `maxFrames`; false when it is not done.
bool StepUntil(const std::function<bool()>& done, int maxFrames);

}  // namespace zavudu::fuzz
