/*
 * Fills the system canvas's message panel from two sides: messages from the broadcaster are shown
 * as they arrive, while `ShowInfo` and `ShowWarning` pass a filter for repeats and wait in a queue
 * that `Update` empties one at a time. Both paths meet in `ShowMessage`, which gives warnings a
 * pooled view of their own and puts info lines and events into one shared text. The animator moves
 * them and hands a finished view back through `ReturnView`. While `animator_` is null, as after a
 * failed set-up, `Update`, `LateUpdate` and `ShowMessage` do nothing.
 */
#include "ui/framework/system/broadcast_message_presenter.h"

#include <functional>
#include <limits>

#include "core/time/engine_events.h"
#include "engine/loop/time.h"
#include "engine/templates/template.h"
#include "ui/framework/system/ui_system_canvas.h"

namespace zavudu {

void BroadcastMessagePresenter::Initialize() {
  broadcaster_ = GetSharedObject<MessageBroadcaster>();
  AddDisposable(
      broadcaster_->MessageAdded.Subscribe(this, &BroadcastMessagePresenter::ShowMessage));
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &BroadcastMessagePresenter::Update));
  // After the others, which may change the screen under an info line.
  AddDisposable(context->events.Subscribe<EngineLateUpdateEvent>(
      this, &BroadcastMessagePresenter::LateUpdate, std::numeric_limits<int>::max()));

  const Ref<UISystemCanvas> canvas = GetSharedObject<UISystemCanvas>();
  engine::SceneObject& panel =
      engine::Instantiate(*canvas->Config->BroadcastMessage, &canvas->Hierarchy->Object());
  panel.SetAsLastSibling();
  hierarchy_ = panel.GetComponentInChildren<UIBroadcastHierarchy>(engine::Inactive::Include);
  if (!hierarchy_ || !hierarchy_->MessageTemplate || !hierarchy_->EventText ||
      !hierarchy_->EventRect) {
    Log::Error(
        "The broadcast message template has no UIBroadcastHierarchy with its message, "
        "event text and event rect");
    // `animator_` stays unset too, so the subscriptions made above find nothing to do, and
    // `OnDispose` does not destroy the panel a second time.
    hierarchy_ = nullptr;
    panel.Destroy();
    return;
  }
  animator_ = std::make_unique<BroadcastMessageAnimator>(*hierarchy_);

  messageViewTemplate_ = hierarchy_->MessageTemplate->Object();
  // The panel's own message serves as the template: it stays inactive, and `MakeView` copies it
  // under the same parent.
  messageViewTemplate_->SetActive(false);
  eventText_ = hierarchy_->EventText;
  // Read before an info line can change it; an info message without a positive font size gets this
  // one.
  defaultFontSize_ = eventText_->FontSize();
  hierarchy_->EventRect->Object().SetActive(false);

  for (int i = 0; i < START_MESSAGE_VIEW_COUNT_IN_POOL; ++i) poolViews_.push_back(&MakeView());
  // Sends an empty text through the whole popup path once. The view counts as visible until
  // `ReturnView` takes it back.
  BroadcastMessageView& warmUp = TakeView();
  warmUp.messageText->SetText("");
  animator_->AnimatePopup(warmUp, 0.1f, {this, &BroadcastMessagePresenter::ReturnView});
}

void BroadcastMessagePresenter::OnDispose() {
  // `views_` owns the views, while the other two lists hold bare pointers into it, so all three
  // are emptied together. Each tween is killed before the view that it works on is freed.
  for (const auto& view : views_) view->Dispose();
  views_.clear();
  poolViews_.clear();
  visibleViews_.clear();
  if (animator_) animator_->Dispose();
  if (hierarchy_) hierarchy_->Object().Destroy();
}

void BroadcastMessagePresenter::ShowInfo(const std::string& text) {
  Queue(MessageType::Info, text);
}

void BroadcastMessagePresenter::ShowWarning(const std::string& text) {
  Queue(MessageType::Warning, text);
}

void BroadcastMessagePresenter::Queue(MessageType type, const std::string& text) {
  if (AllowIdentical(text)) queue_.push_back({.type = type, .Message = text});
}

// Keeps, by hash, when each text was last let through. Once 0.7 s have passed with nothing let
// through, no entry can still block a text, so the whole map is cleared.
bool BroadcastMessagePresenter::AllowIdentical(const std::string& text) {
  const double now = engine::time::Now();
  const size_t key = std::hash<std::string>()(text);
  if (now > showTimeLastUpdateTime_ + MIN_INTERVAL_BETWEEN_IDENTICAL_MESSAGES &&
      !showTimes_.empty()) {
    showTimes_.clear();
  } else if (const auto shown = showTimes_.find(key);
             shown != showTimes_.end() &&
             now < shown->second + MIN_INTERVAL_BETWEEN_IDENTICAL_MESSAGES) {
    // A refusal leaves the recorded time alone, so a text that is sent again and again still comes
    // through in turn: let through at 10.0 s, refused at 10.5, let through at 10.8.
    return false;
  }
  showTimes_[key] = now;
  showTimeLastUpdateTime_ = now;
  return true;
}

void BroadcastMessagePresenter::Update() {
  const double now = engine::time::Now();
  const int64_t frame = engine::time::FrameCount();
  if (!animator_ || queue_.empty() || now < lastMessageShowTime_ + MESSAGE_SHOW_MIN_INTERVAL ||
      frame == lastMessageShowFrame_) {
    return;
  }
  // Two frame lengths come on top of the 0.4 s gap: at 0.02 s a frame, a message shown at 5.0 s
  // stores 5.04, and the next waits until about 5.44.
  lastMessageShowTime_ = now + 2.0 * engine::time::Delta();
  lastMessageShowFrame_ = frame;
  const MessageEventArguments message = std::move(queue_.front());
  queue_.pop_front();
  ShowMessage(message);
}

void BroadcastMessagePresenter::LateUpdate() {
  if (animator_) animator_->Watch();
}

void BroadcastMessagePresenter::ShowMessage(const MessageEventArguments& message) {
  if (!animator_) return;
  // Above what came onto the canvas since, such as a dialog that the message answers.
  hierarchy_->Object().SetAsLastSibling();
  const engine::Color color = message.color.value_or(
      message.type == MessageType::Warning ? engine::Color{1, 0, 0, 1} : engine::Color::White());
  switch (message.type) {
    case MessageType::Event:
      eventText_->SetText(message.Message);
      eventText_->SetColor(color);
      return animator_->AnimateEvent();
    case MessageType::Warning: return ShowPopup(message.Message, color);
    case MessageType::Info:
      eventText_->SetText(message.Message);
      eventText_->SetColor(color);
      eventText_->SetFontSize(message.fontSize > 0 ? message.fontSize : defaultFontSize_);
      return animator_->AnimateInfo(message.position, message.move, message.duration,
                                    message.elsewhereIfHiding, message.keepOnPicture);
    case MessageType::Error:
    case MessageType::TechnicalStatus: return;
  }
}

void BroadcastMessagePresenter::ShowPopup(const std::string& text, engine::Color color) {
  BroadcastMessageView& view = TakeView();
  view.messageText->SetText(text);
  view.messageText->SetColor(color);
  view.outline->SetOutlineColor({0, 0, 0, 0.5f});
  animator_->AnimatePopup(view, MESSAGE_VIEW_ANIMATION_DURATION,
                          {this, &BroadcastMessagePresenter::ReturnView});
}

// New views go to the end of `visibleViews_`, which keeps it in order of age. With 15 on screen,
// the oldest is finished early: its completion runs `ReturnView`, which shortens the list and puts
// the view into the pool, where it can be taken again at once.
BroadcastMessageView& BroadcastMessagePresenter::TakeView() {
  // Finishing a view takes it out of the visible list, so look afresh each time.
  while (static_cast<int>(visibleViews_.size()) >= MAX_MESSAGES_ON_SCREEN) {
    const auto oldest =
        std::find_if(visibleViews_.begin(), visibleViews_.end(),
                     [](const BroadcastMessageView* view) { return !view->IsCompleeting; });
    // Every visible view is already completing, so none can be finished to make room; going over
    // the limit is better than looping without end.
    if (oldest == visibleViews_.end()) break;
    (*oldest)->CompleteAnimation();
  }
  BroadcastMessageView* view = nullptr;
  if (!poolViews_.empty()) {
    view = poolViews_.front();
    poolViews_.erase(poolViews_.begin());
    // A pooled view still has the place and scale that its last animation left.
    view->sceneObject->SetLocalPosition(messageViewTemplate_->LocalPosition());
    view->sceneObject->SetLocalScale(engine::Vec3(1));
  } else {
    view = &MakeView();
  }
  view->sceneObject->SetActive(true);
  // Without this, a reused view that was once cut short would be passed over in the search for the
  // oldest.
  view->Reset();
  visibleViews_.push_back(view);
  return *view;
}

// The new view is inactive and in neither the pool nor the visible list; the caller puts it into
// one. Its address holds while `views_` grows, which the bare pointers rely on.
BroadcastMessageView& BroadcastMessagePresenter::MakeView() {
  engine::SceneObject& object =
      engine::Instantiate(*messageViewTemplate_, messageViewTemplate_->Parent());
  object.SetActive(false);
  return *views_.emplace_back(
      std::make_unique<BroadcastMessageView>(*object.GetComponent<engine::Text>()));
}

void BroadcastMessagePresenter::ReturnView(BroadcastMessageView& view) {
  view.sceneObject->SetActive(false);
  // Views come back at the end and are taken from the front, so they are used in turn.
  poolViews_.push_back(&view);
  std::erase(visibleViews_, &view);
}

}  // namespace zavudu
