#include "ui/framework/system/broadcast_message_animator.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/ui_tweens.h"
#include "ui/framework/system/broadcast_message_view.h"
#include "ui/framework/system/notice_places.h"

namespace zavudu {

using engine::Ease;
namespace tween = engine::tween;

namespace {

/// Between a notice's plate and the screen's sides.
constexpr float kEdgePixels = 8;

}  // namespace

BroadcastMessageAnimator::BroadcastMessageAnimator(UIBroadcastHierarchy& hierarchy)
    : hierarchy_(hierarchy), originalTextPos_(hierarchy.EventRect->Object().Position()) {}

void BroadcastMessageAnimator::AnimatePopup(BroadcastMessageView& view, float duration,
                                            Delegate<void(BroadcastMessageView&)> done) {
  engine::SceneObject& object = *view.sceneObject;
  engine::Text& text = *view.messageText;
  object.SetAsLastSibling();
  engine::Sequence& sequence = tween::NewSequence(view);
  sequence.Append(tween::LocalMove(object, {0, 100, 0}, 0.4f).SetRelative().SetEase(Ease::OutSine));
  sequence.Append(
      tween::LocalMove(object, {0, 400, 0}, duration - 0.4f).SetRelative().SetEase(Ease::Linear));
  object.SetLocalScale(engine::Vec3(0.9f));
  sequence.Insert(0,
                  tween::Scale(object, 1.0f, std::min(duration / 2, 0.2f)).SetEase(Ease::OutQuad));
  sequence.Insert(
      std::min(duration / 2, 0.2f),
      tween::Scale(object, 0.9f, std::min(duration / 2, 0.4f)).SetEase(Ease::InOutQuad));
  sequence.Insert(duration / 2, tween::Fade(text, 0, duration / 2).SetEase(Ease::Linear));
  sequence.Insert(duration / 2, tween::To(
                                    text, [&text] { return text.OutlineColor().a; },
                                    [&text](float alpha) {
                                      text.SetOutlineColor(text.OutlineColor().WithAlpha(alpha));
                                    },
                                    0.0f, duration / 2)
                                    .SetEase(Ease::Linear));
  sequence.AppendCallback({&view, [&view, done] { done(view); }});
  view.movingSequence = sequence;
}

void BroadcastMessageAnimator::AnimateInfo(std::optional<engine::Vec2> position,
                                           std::optional<engine::Vec2> move,
                                           std::optional<float> duration) {
  KillText();
  UIBroadcastHierarchy& view = *hierarchy_;
  FitBackground();
  const float height = static_cast<float>(engine::Engine::Current().Screen().height);
  const engine::Vec3 by = move ? engine::Vec3(*move, 0) : engine::Vec3(0, 0.045f * height, 0);
  const engine::Vec3 from = position ? OnScreen(engine::Vec3(*position, 0)) : FreePlace(by);
  const float seconds = duration.value_or(INFO_TEXT_DURATION);
  view.EventGroup->SetAlpha(0);
  engine::SceneObject& rect = view.EventRect->Object();
  rect.SetLocalScale(engine::Vec3(INFO_MIN_SCALE));
  rect.SetActive(true);
  rect.SetPosition(from);

  engine::Sequence& sequence = tween::NewSequence(*this);
  sequence.Append(tween::Move(rect, from + by, seconds).SetEase(view.EventFloatCurve));
  sequence.Insert(0, tween::Scale(rect, 1.0f, 0.15f));
  sequence.Insert(0, tween::Fade(*view.EventGroup, 1, 0.05f));
  sequence.Insert(0.65 * seconds, tween::Fade(*view.EventGroup, 0, 0.35f * seconds));
  sequence.AppendCallback({&rect, [&rect] { rect.SetActive(false); }});
  sequence.SetUnscaled();
  textTween_ = sequence;
}

void BroadcastMessageAnimator::AnimateEvent() {
  KillText();
  FitBackground();
  engine::Text& text = *hierarchy_->EventText;
  engine::SceneObject& object = text.Object();
  text.SetAlpha(0);
  object.SetLocalScale(engine::Vec3(EVENT_MIN_SCALE));
  object.SetActive(true);

  engine::Sequence& sequence = tween::NewSequence(*this);
  sequence.Insert(0.225, tween::Scale(object, EVENT_MAX_SCALE, EVENT_TEXT_DURATION)
                             .SetEase(hierarchy_->EventTextCurve));
  sequence.Insert(0.225, tween::Fade(text, 1, 0.3f));
  sequence.Insert(1.46625, tween::Fade(text, 0, 0.25875f));
  sequence.InsertCallback(1.725, {&object, [&object] { object.SetActive(false); }});
  textTween_ = sequence;
}

void BroadcastMessageAnimator::KillText() {
  if (textTween_) textTween_->Kill();
}

engine::Vec3 BroadcastMessageAnimator::FreePlace(engine::Vec3 rise) {
  const auto* places = hierarchy_->Object().GetComponent<UINoticePlaces>();
  if (!places || !hierarchy_->Background) return originalTextPos_;
  return FreeNoticePlace(*places, hierarchy_->EventRect->Object(), *hierarchy_->Background, rise)
      .value_or(originalTextPos_);
}

engine::Vec3 BroadcastMessageAnimator::OnScreen(engine::Vec3 position) {
  if (!hierarchy_->Background) return position;
  const auto width = static_cast<float>(engine::Engine::Current().Screen().width);
  return SidewaysOnScreen(hierarchy_->EventRect->Object(), *hierarchy_->Background, position, width,
                          kEdgePixels);
}

void BroadcastMessageAnimator::FitBackground() {
  engine::Text& text = *hierarchy_->EventText;
  engine::RebuildLayout(text.Object());
  if (hierarchy_->Background)
    hierarchy_->Background->SetWidth(std::max(0.0f, text.PreferredWidth() - BACKGROUND_GAP));
}

}  // namespace zavudu
