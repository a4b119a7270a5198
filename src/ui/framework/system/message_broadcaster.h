#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

enum class MessageType : int32_t {
  Info = 0,
  Warning = 1,
  Error = 2,
  TechnicalStatus = 3,
  Event = 4
};

/// One message for the screen. Only `Info`, `Warning` and `Event` are shown.
struct MessageEventArguments {
  MessageType type = MessageType::Info;
  /// In world units of the system canvas; unset for the middle of the event area.
  std::optional<engine::Vec2> position;
  /// With `position`: where the line there would hide a button or a title, it goes to the first
  /// free notice place instead, as a line with no position does.
  bool elsewhereIfHiding = false;
  /// With `position`: a line wider than the picture there breaks in two, to stay on it.
  bool keepOnPicture = false;
  bool isCritical = false;
  /// 0 for the event text's own size.
  float fontSize = 0;
  /// Unset: red for a warning, white otherwise.
  std::optional<engine::Color> color;
  int32_t buttonDelay = 0;
  std::string description;
  int32_t exceptionId = 0;
  int32_t viewMode = 0;
  std::string userId;
  /// Writes "Report Info {0}" to the log as it is queued.
  bool log = false;
  std::optional<engine::Vec2> move;
  /// Seconds.
  std::optional<float> duration;
  std::string Message;
};

/// The one way to put a short text on the screen without owning any UI. Messages are handed to the
/// subscribers of `MessageAdded` in the next frame. Lives in the root context.
class MessageBroadcaster final : public SharedObjectWithDisposeFlagCheck {
 public:
  // Without a broadcaster these report a warning and drop the text. An empty text is dropped.
  static void ReportInfo(std::string text, float fontSize = 0,
                         std::optional<engine::Color> color = {});
  static void ReportEvent(std::string text, std::optional<engine::Color> color = {});
  static void ReportTechnicalStatys(std::string text);
  static void ReportError(std::string text, std::string description, bool critical,
                          int32_t buttonDelay, int32_t exceptionId = 0, std::string userId = {},
                          int32_t viewMode = 0);
  /// Not logged.
  static void DebugUiMessage(std::string text);
  /// Queues it on the current broadcaster, if there is one; an empty text is dropped.
  static void ReportMessage(MessageEventArguments args);
  /// An info notice, logged, at `position` in world units of the system canvas, where it stands
  /// still; or moves by `move`, or, when that is unset, rises as notices do. `elsewhereIfHiding`
  /// and `keepOnPicture` are those of `MessageEventArguments`. Queued as `ReportMessage` queues.
  static void ReportInfoAt(std::string text, engine::Vec2 position, bool elsewhereIfHiding = false,
                           std::optional<engine::Vec2> move = engine::Vec2(0, 0),
                           bool keepOnPicture = false);

  /// Keeps one text for each source, in the order first given.
  void UpdateInformation(const std::string& source, std::string text);
  /// Each source and its text, on lines of their own.
  std::string RenderInformation() const;

  Event<const MessageEventArguments&> MessageAdded;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  static bool Check(const std::string& text, const char* title);
  void Deliver();

  static inline Ref<MessageBroadcaster> instance_;
  std::deque<MessageEventArguments> queue_;
  OrderedMap<std::string, std::string> information_;
};

}  // namespace zavudu
