#pragma once

#include <deque>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/context/context_instance.h"
#include "ui/framework/system/broadcast_message_animator.h"
#include "ui/framework/system/broadcast_message_view.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu {

/// Turns broadcast messages into texts on the system canvas. Warnings drift up in views from a
/// pool, at most `MAX_MESSAGES_ON_SCREEN` at once; info lines and events share the event line.
class BroadcastMessagePresenter final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr int MAX_MESSAGES_ON_SCREEN = 15;
  static constexpr int START_MESSAGE_VIEW_COUNT_IN_POOL = 4;
  static constexpr float MESSAGE_VIEW_ANIMATION_DURATION = 3.0f;
  static constexpr float MESSAGE_SHOW_MIN_INTERVAL = 0.4f;
  static constexpr float MIN_INTERVAL_BETWEEN_IDENTICAL_MESSAGES = 0.7f;

  // At most one every 0.4 s, and the same text not again within 0.7 s.
  void ShowInfo(const std::string& text);
  void ShowWarning(const std::string& text);

  /// The warnings on screen, oldest first.
  size_t VisibleCount() const { return visibleViews_.size(); }

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void Queue(MessageType type, const std::string& text);
  bool AllowIdentical(const std::string& text);
  void Update();
  void LateUpdate();
  void ShowMessage(const MessageEventArguments& message);
  void ShowPopup(const std::string& text, engine::Color color);
  BroadcastMessageView& TakeView();
  BroadcastMessageView& MakeView();
  void ReturnView(BroadcastMessageView& view);

  Ref<UIBroadcastHierarchy> hierarchy_;
  Ref<engine::SceneObject> messageViewTemplate_;
  Ref<engine::Text> eventText_;
  Ref<MessageBroadcaster> broadcaster_;
  std::vector<std::unique_ptr<BroadcastMessageView>> views_;
  std::vector<BroadcastMessageView*> poolViews_;
  std::vector<BroadcastMessageView*> visibleViews_;
  std::unordered_map<size_t, double> showTimes_;
  std::deque<MessageEventArguments> queue_;
  double showTimeLastUpdateTime_ = std::numeric_limits<float>::max();
  double lastMessageShowTime_ = std::numeric_limits<float>::lowest();
  int64_t lastMessageShowFrame_ = -1;
  std::unique_ptr<BroadcastMessageAnimator> animator_;
  float defaultFontSize_ = 0;
};

}  // namespace zavudu
