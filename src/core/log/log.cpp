/*
 * Formats each line into a pooled message and hands it to the registered targets in turn, or to
 * the engine's console while there are none. A counter is raised for the length of each dispatch,
 * and `Processing` reports it.
 */
#include "core/log/log.h"

#include <atomic>
#include <vector>

#include "core/errors/stack_trace_utils.h"
#include "core/log/log_target.h"
#include "engine/base/console.h"
#include "foundation/pools/thread_object_pool.h"
#include "foundation/text/strings.h"

namespace zavudu::Log {
namespace {

std::vector<std::unique_ptr<LogTarget>> targets;
std::atomic<int> dispatches = 0;

// The destructor lowers the count even if a target throws. It is a count and not a flag, because
// dispatches on several threads can overlap.
struct Dispatch {
  Dispatch() { ++dispatches; }
  ~Dispatch() { --dispatches; }
};

void Message(const MessageContainer& message) {
  const Dispatch dispatch;
  if (targets.empty()) engine::console::Write(engine::LogLevel::Info, message.ToString());
  for (const auto& target : targets) target->AddMessage(message);
}

}  // namespace

void LogFormat(LogCategory category, std::string_view format,
               std::initializer_list<std::string> arguments) {
  // Never destroyed, so that static objects may log at exit.
  static auto* const containerPool = new ThreadObjectPool<MessageContainer>;
  std::unique_ptr<MessageContainer> message = containerPool->Get();
  message->LogFormat(category, format, arguments);
  Message(*message);
  // The message is reused after this, so a target must copy whatever it keeps.
  containerPool->Release(std::move(message));
}

// An exception carries no stack of its own, so each line takes the stack where it is logged.
void Exception(const std::exception& exception) {
  try {
    // Throws only when there is a nested exception, so the inner cause is logged first. It goes
    // one level deep.
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    Error(ToText(inner) + "\n" + StackTraceUtils::GetExtendedStack(1));
  }
  Error(ToText(exception) + "\n" + StackTraceUtils::GetExtendedStack(1));
}

void TempValues(std::initializer_list<std::string> values) {
  std::vector<std::string> texts;
  for (const std::string& value : values) texts.push_back(value.empty() ? "null" : value);
  LogFormat(LogCategory::Temp, Join(texts, ", "));
}

bool Processing() { return dispatches > 0; }

void AddTarget(std::unique_ptr<LogTarget> target) {
  if (target) targets.push_back(std::move(target));
}

bool Inited() { return !targets.empty(); }

// Afterwards `Inited` is false again, and lines go to the engine's console.
void Dispose() {
  for (const auto& target : targets) target->Dispose();
  targets.clear();
}

}  // namespace zavudu::Log
