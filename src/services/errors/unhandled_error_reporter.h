#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/context/context_instance.h"
#include "engine/base/console.h"

namespace zavudu {

class Content;
class ErrorSender;

/// Turns the errors, exceptions and warnings that reach the engine's console without passing
/// through `Exc` into reports for the `ErrorSender`, leaving out known harmless messages and
/// network failures. The logger's own lines are not heard. Any thread.
class UnhandledErrorReporter final : public SharedObjectWithDisposeFlagCheck {
 public:
  ~UnhandledErrorReporter() override;

  /// Messages that are never reported.
  static bool IgnoreMessage(std::string_view message);
  /// Messages that are never reported with such a stack.
  static bool IgnoreMessageAndStack(std::string_view message, std::string_view stack);
  /// Failures of the connection, which are logged but not sent.
  static bool IsNetworkError(std::string_view message);

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void OnLogMessageReceived(engine::LogLevel level, std::string_view message);
  /// Empty when it cannot be read.
  static std::string CurrentStack(std::string_view message);

  Ref<ErrorSender> sender_;
  /// Read on the console's threads.
  std::shared_ptr<Content> content_;
  bool listening_ = false;
};

}  // namespace zavudu
