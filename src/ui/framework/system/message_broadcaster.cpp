/*
 * Takes short texts through static calls and hands them to the `MessageAdded` handlers on an
 * engine update. The typed senders fill in the arguments and pass them to `ReportMessage`, which
 * drops empty texts and queues the rest on the broadcaster held in `instance_`. `Deliver` later
 * empties that queue in the order it was filled. So `Initialize` must have run before a text can
 * be queued, and a handler must be subscribed before one leaves the queue.
 */
#include "ui/framework/system/message_broadcaster.h"

#include "core/time/engine_events.h"

namespace zavudu {

// The text goes into the warning itself, so a message dropped for want of a broadcaster can still
// be read there.
bool MessageBroadcaster::Check(const std::string& text, const char* title) {
  if (instance_) return true;
  Exc::Report(ExcMap::RUNTIME_WARNING, title, {}, text);
  return false;
}

void MessageBroadcaster::ReportInfo(std::string text, float fontSize,
                                    std::optional<engine::Color> color) {
  if (!Check(text, "Unable to broadcast message")) return;
  ReportMessage({.type = MessageType::Info,
                 .fontSize = fontSize,
                 .color = color,
                 .buttonDelay = -1,
                 .log = true,
                 .Message = std::move(text)});
}

void MessageBroadcaster::ReportEvent(std::string text, std::optional<engine::Color> color) {
  if (!Check(text, "Unable to broadcast message")) return;
  ReportMessage({.type = MessageType::Event,
                 .color = color,
                 .buttonDelay = -1,
                 .log = true,
                 .Message = std::move(text)});
}

void MessageBroadcaster::ReportTechnicalStatys(std::string text) {
  if (!Check(text, "Unable to broadcast message")) return;
  ReportMessage({.type = MessageType::TechnicalStatus,
                 .buttonDelay = -1,
                 .log = true,
                 .Message = std::move(text)});
}

void MessageBroadcaster::ReportError(std::string text, std::string description, bool critical,
                                     int32_t buttonDelay, int32_t exceptionId, std::string userId,
                                     int32_t viewMode) {
  if (!Check(text, "Unable to broadcast error")) return;
  ReportMessage({.type = MessageType::Error,
                 .isCritical = critical,
                 .buttonDelay = buttonDelay,
                 .description = std::move(description),
                 .exceptionId = exceptionId,
                 .viewMode = viewMode,
                 .userId = std::move(userId),
                 .log = true,
                 .Message = std::move(text)});
}

void MessageBroadcaster::DebugUiMessage(std::string text) {
  if (!Check(text, "Unable to broadcast message")) return;
  ReportMessage({.type = MessageType::Info, .buttonDelay = -1, .Message = std::move(text)});
}

void MessageBroadcaster::ReportMessage(MessageEventArguments args) {
  if (args.Message.empty()) return;
  // Logged before the broadcaster is looked for, so a text with `log` set leaves a trace even when
  // nothing can queue it.
  if (args.log) Log::Info("Report Info {0}", args.Message);
  if (instance_) instance_->queue_.push_back(std::move(args));
}

void MessageBroadcaster::ReportInfoAt(std::string text, engine::Vec2 position,
                                      bool elsewhereIfHiding, std::optional<engine::Vec2> move,
                                      bool keepOnPicture) {
  ReportMessage({.type = MessageType::Info,
                 .position = position,
                 .elsewhereIfHiding = elsewhereIfHiding,
                 .keepOnPicture = keepOnPicture,
                 .buttonDelay = -1,
                 .log = true,
                 .move = move,
                 .Message = std::move(text)});
}

void MessageBroadcaster::UpdateInformation(const std::string& source, std::string text) {
  information_[source] = std::move(text);
}

std::string MessageBroadcaster::RenderInformation() const {
  std::string lines;
  for (const auto& [source, text] : information_) lines += source + "\n" + text + "\n";
  return lines;
}

void MessageBroadcaster::Initialize() {
  instance_ = this;
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &MessageBroadcaster::Deliver));
}

void MessageBroadcaster::OnDispose() {
  // Cleared only while it still points here: a broadcaster initialized later has taken the slot
  // and must keep it.
  if (instance_.Get() == this) instance_ = nullptr;
  queue_.clear();
}

void MessageBroadcaster::Deliver() {
  // The count is fixed at the start, so what a handler queues waits for the next update: with two
  // queued and one added by a handler, two go out now and the third later. The test for empty
  // covers a handler that gets the queue cleared, as `OnDispose` does.
  for (size_t count = queue_.size(); count > 0 && !queue_.empty(); --count) {
    // Nothing is popped here, so the queue stays whole and is tried again on the next update.
    if (!MessageAdded.HasHandlers()) {
      Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, "Unable to report message", this,
                  "No subscribers to added message! " + queue_.front().Message);
      return;
    }
    // Taken off the queue before the handlers run, so they may add to or clear it without touching
    // `args`.
    const MessageEventArguments args = std::move(queue_.front());
    queue_.pop_front();
    try {
      MessageAdded.Invoke(args);
    } catch (const std::exception& error) {
      Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, "Unable to report message", error);
      // After a throw the waiting messages are dropped too, along with those that handlers have
      // just queued.
      queue_.clear();
      return;
    }
  }
}

}  // namespace zavudu
