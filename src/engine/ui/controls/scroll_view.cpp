/*
 * Moves the content by a single measure, its offset from the viewport's left and bottom, which is
 * read back from the transforms and not stored. Drags, the wheel and callers set that offset; late
 * in the frame the view either measures the finger's speed or lets the content glide or spring
 * with it. Any change since the last frame, whatever caused it, then raises ValueChanged. Layouts
 * are settled before sizes are read there.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/loop/time.h"
#include "engine/math/scalar.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/layouts.h"

namespace engine {
namespace {

// Lengths are layout units.
constexpr float kWheelStep = 160;
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpeedKeptEachSecond = 0.135f;
// Decay alone never reaches zero, so without this floor IsScrolling would stay true long after the
// content seems still.
constexpr float kRestSpeed = 8;
/// Less than this is rounding.
constexpr float kSlack = 0.05f;

/// How far the content follows a finger that is `beyond` its end.
float Stretch(float beyond, float viewSize) {
  const float pull = std::abs(beyond) * 0.55f;
  // The result nears viewSize but never reaches it: 100 beyond in a view of 500 gives 500 * 55 /
  // 555.05, about 49.5. The slack keeps the divisor above 0 for an empty view.
  return std::copysign(viewSize * pull / (pull + viewSize + kSlack), beyond);
}

}  // namespace

void ScrollView::Fields(FieldList& fields) {
  Control::Fields(fields);
  fields.Require("content", content_);
  fields.Add("direction", direction_);
  fields.Add("elastic", elastic_);
}

Vec2 ScrollView::NormalizedPosition() const {
  Get<Layouts>().Settle();
  const Vec2 range = Range();
  const Vec2 offset = Offset();
  return {range.x > kSlack ? offset.x / range.x : 0, range.y > kSlack ? offset.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  IsActiveAndEnabled() ? Get<Layouts>().Settle() : RebuildLayout(Object());
  StopMovement();
  SetOffset(position * Range());
}

Vec2 ScrollView::Excess() const {
  // Negative where the content is smaller than the viewport; Range cuts that off, while Offset
  // uses it as spare room.
  return content_->Size() * Vec2(content_->Object().LocalScale()) - Viewport().Size();
}

Vec2 ScrollView::Offset() const {
  const SceneObject& content = content_->Object();
  const Vec2 contentMin =
      Vec2(content.LocalPosition()) + content_->LocalRect().Min() * Vec2(content.LocalScale());
  const Vec2 spare = glm::max(-Excess(), Vec2());
  // A viewport starting at -250 and content starting at -550 give 300. With 200 to spare and a
  // pivot of 1, the offset is 0 when the content starts at -50, against the far edge.
  return Viewport().LocalRect().Min() + spare * content_->Pivot() - contentMin;
}

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 change = offset - Offset();
  const Vec3 move(Horizontal() ? change.x : 0, Vertical() ? change.y : 0, 0);
  if (move != Vec3())
    content_->Object().SetLocalPosition(content_->Object().LocalPosition() - move);
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
  return Viewport().Object().InverseTransformPoint(Vec3(screenPoint, 0));
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
  // The larger movement decides the axis, and a tie counts as vertical. A vertical view thus
  // declines a drag of (30, 10).
  const Vec2 move = glm::abs(event.position - event.pressPosition);
  return content_ && !dragging_ && IsUsable() && Scrolls(move.x > move.y ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  tween::KillAllOf(*this);
  dragging_ = true;
  // The grip uses the finger's place before its latest move, so that move is not lost.
  grip_ = Offset() + InViewport(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Offset 300 with the finger at 100 makes a grip of 400; a finger at 60 then wants 340. Nothing
  // is accumulated, so the content stays under the finger.
  const Vec2 wanted = grip_ - InViewport(event.position);
  Vec2 offset = glm::clamp(wanted, Vec2(), Range());
  for (int axis = 0; elastic_ && axis < 2; ++axis) {
    offset[axis] += Stretch(wanted[axis] - offset[axis], Viewport().Size()[axis]);
  }
  SetOffset(offset);
}

bool ScrollView::OnWheel(float notches) {
  if (!content_ || !IsUsable()) return false;
  tween::KillAllOf(*this);
  StopMovement();
  // A view that scrolls both ways takes the wheel vertically. Positive notches lead to the top or
  // left.
  const Vec2 step = (Vertical() ? Vec2(0, 1) : Vec2(-1, 0)) * notches * kWheelStep;
  SetOffset(glm::clamp(Offset() + step, Vec2(), Range()));
  return true;
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(time::UnscaledDelta(), time::kMaxDelta);
  if (!content_ || seconds <= 0) return;
  Get<Layouts>().Settle();
  if (dragging_) {
    // At 60 frames a second this goes a quarter of the way to the measured speed, so one uneven
    // frame does not set the glide, and a finger held still lets it fade.
    velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / seconds, seconds * 15);
  } else {
    Glide(seconds);
  }
  const Vec2 offset = Offset();
  if (std::exchange(lastOffset_, offset) != offset) ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
  const Vec2 range = Range();
  const Vec2 before = Offset();
  Vec2 offset = before;
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity_[axis];
    const float end = Clamp(offset[axis], 0.0f, range[axis]);
    if (!Scrolls(axis)) {
      speed = 0;
    } else if (std::abs(offset[axis] - end) > kSlack) {
      // SmoothDamp also updates the speed, so a fast glide carries on past the end before it is
      // drawn back.
      offset[axis] = SmoothDamp(offset[axis], end, speed, kSpringSeconds, seconds);
    } else {
      // Raising to the power of the frame time makes the decay independent of frame rate: 1000
      // falls to 135 after one second.
      speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::pow(kSpeedKeptEachSecond, seconds);
      offset[axis] += speed * seconds;
    }
  }
  if (offset != before) SetOffset(elastic_ ? offset : glm::clamp(offset, Vec2(), range));
}

void ScrollView::OnDisable() {
  // A flag left set would make TakesDrag refuse the next drag.
  dragging_ = false;
  StopMovement();
}

}  // namespace engine
