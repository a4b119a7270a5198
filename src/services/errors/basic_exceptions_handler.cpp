/*
 * Turns a report and its table row into an on-screen message. `Handle` decides whether the row is
 * to be shown; on the main thread it shows the message at once, and on another thread it queues a
 * finished `ExceptionMessage` under `pendingMutex_`. `ShowPending` empties that queue on each
 * engine update, and both routes end in `ShowMessage`, which picks the kind of display by view
 * mode.
 */
#include "services/errors/basic_exceptions_handler.h"

#include "core/time/engine_events.h"
#include "foundation/geometry/color_utils.h"
#include "services/errors/exceptions_manager.h"
#include "tables/exceptions_entry.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {
namespace {

std::string WithoutPlaceholders(std::string text) {
  for (const std::string_view placeholder : {"%context%", "%data%"}) {
    // The search restarts at the beginning after each erase, so a placeholder that forms as the
    // text closes up goes too: "%con%context%text%" becomes "%context%" and then nothing.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
      text.erase(at, placeholder.size());
    }
  }
  return text;
}

ExceptionMessage MessageOf(const ExceptionArgs& args, int buttonDelay) {
  // Reads the row without a check, so callers must have made sure there is one. The result holds
  // the finished text and the row's values, which lets it wait in the queue without the report.
  const ExceptionsEntry& entry = *args.exceptionEntry;
  return {.text = BasicExceptionsHandler::MessageText(args),
          .viewMode = entry.ViewMode,
          .critical = entry.CheckIsCritical(),
          .color = entry.MessageColor,
          .size = entry.MessageSize,
          .buttonDelay = buttonDelay,
          .id = entry.Id,
          .userId = args.userId};
}

}  // namespace

void BasicExceptionsHandler::Initialize() {
  // The thread that runs `Initialize` is taken for the main one, so it must be called there.
  mainThread_ = std::this_thread::get_id();
  GetSharedObject<ExceptionsManager>()->AddDefaultHandler({this, &BasicExceptionsHandler::Handle});
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &BasicExceptionsHandler::ShowPending));
}

bool BasicExceptionsHandler::Handle(ExceptionArgs& args) {
  const auto& entry = args.exceptionEntry;
  if (!entry) {
    Log::Error("Unknown exception {0} (context:{1}, data:{2})", args.Id, args.context, args.data);
    return false;
  }
  // A critical row gets past both tests: `AdminOnly` 1 stops an ordinary row but not a critical
  // one.
  if ((entry->ViewMode <= 0 || entry->AdminOnly != 0) && !entry->CheckIsCritical()) return false;
  // A record already reported counts as handled, and nothing is put up a second time.
  if (args.reported) return true;
  if (std::this_thread::get_id() == mainThread_) {
    ShowException(args, -1);
  } else {
    // The UI is not touched from another thread; the message waits for the next engine update.
    const std::lock_guard lock(pendingMutex_);
    pending_.push_back(MessageOf(args, -1));
  }
  return true;
}

void BasicExceptionsHandler::ShowException(const ExceptionArgs& args, int buttonDelay) {
  if (args.reported || !args.exceptionEntry) return;
  ShowMessage(MessageOf(args, buttonDelay));
}

std::string BasicExceptionsHandler::MessageText(const ExceptionArgs& args) {
  std::string text = args.message;
  // The record's own message comes first, then the row's. If both are empty, the fallback is
  // stripped of its placeholders as well and leaves a single space.
  if (text.empty() && args.exceptionEntry) {
    text = args.exceptionEntry->TryGetMessage().value_or("");
  }
  return WithoutPlaceholders(text.empty() ? "%context% %data%" : text);
}

void BasicExceptionsHandler::ShowMessage(const ExceptionMessage& message) {
  switch (message.viewMode) {
    case 1:
      MessageBroadcaster::ReportInfo(message.text, static_cast<float>(message.size),
                                     message.color.empty()
                                         ? std::nullopt
                                         : std::optional(ColorUtils::HexToColor(message.color)));
      break;
    case 2: MessageBroadcaster::ReportTechnicalStatys(message.text); break;
    case 3:
      MessageBroadcaster::ReportError(message.text, WithoutPlaceholders(message.description),
                                      message.critical, message.buttonDelay, message.id,
                                      message.userId, 3);
      break;
    default: break;
  }
}

void BasicExceptionsHandler::ShowPending() {
  std::vector<ExceptionMessage> pending;
  {
    // The lock covers just the swap, so other threads can go on queueing while the messages are
    // shown. Anything queued meanwhile waits for the next update.
    const std::lock_guard lock(pendingMutex_);
    pending.swap(pending_);
  }
  for (const ExceptionMessage& message : pending) ShowMessage(message);
}

}  // namespace zavudu
