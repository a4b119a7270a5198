#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/context/context_instance.h"
#include "core/errors/exception_args.h"

namespace zavudu {

/// What the default handler puts on the screen for one report.
struct ExceptionMessage {
  std::string text;
  /// 1 information line, 2 technical status line, 3 error dialog; others show nothing.
  int viewMode = 0;
  bool critical = false;
  std::string color;
  int size = 0;
  int buttonDelay = -1;
  std::string description;
  int id = 0;
  std::string userId;
};

/// The default handler of the exceptions manager: shows the row's message as its `ViewMode` says,
/// through the message broadcaster. Reports from other threads are shown on the main thread, in
/// the next frame.
class BasicExceptionsHandler final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// True when the report is shown.
  bool Handle(ExceptionArgs& args);
  /// Nothing for a record already `reported`. The text is the record's `message`, else the row's
  /// own message in the player's language.
  static void ShowException(const ExceptionArgs& args, int buttonDelay);
  /// Main thread.
  static void ShowMessage(const ExceptionMessage& message);
  /// The text that `ShowException` shows; the placeholders "%context%" and "%data%" are removed.
  static std::string MessageText(const ExceptionArgs& args);

 protected:
  void Initialize() override;

 private:
  void ShowPending();

  std::thread::id mainThread_;
  std::mutex pendingMutex_;
  std::vector<ExceptionMessage> pending_;
};

}  // namespace zavudu
