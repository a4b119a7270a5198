#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/context/context_instance.h"
#include "engine/base/console.h"

namespace zavudu {

class Content;
class ErrorSender;
struct ExceptionsEntry;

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

  /// On the main thread, whenever the content has been bound.
  void TakeRows();

  using Rows = std::map<std::string, std::shared_ptr<const ExceptionsEntry>, std::less<>>;

  Ref<ErrorSender> sender_;
  std::shared_ptr<Content> content_;
  /// The rows of the "exceptions" table by title, which the console's threads read while the
  /// content itself may be being bound.
  Rows rows_;
  std::mutex rowsMutex_;
  bool listening_ = false;
};

}  // namespace zavudu
