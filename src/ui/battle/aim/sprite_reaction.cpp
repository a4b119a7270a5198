/*
 * Turns trigger values into changes of a sprite's transform, visibility or fill. The factory picks
 * the auto-aim variant for the rows it supports and the regular one for the rest; both start from
 * the base's saved transform and parsed row vector. A regular reaction passes its number through
 * the reverse and ease steps to one handler chosen at construction. The auto-aim move publishes
 * its progress in the shared AutoAiming object, and the auto-aim turn reads it from there.
 */
#include "ui/battle/aim/sprite_reaction.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "core/context/context.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/vector3_utils.h"
#include "gameplay/aiming/auto_aiming.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/tweens/tween_presets.h"

namespace zavudu {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

engine::Vec3 Turn(engine::Vec3 v, float degrees) {
  const float a = glm::radians(degrees);
  return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), 0};
}

}  // namespace

SpriteReaction::SpriteReaction(const SpriteReactionEntry& row, engine::UiImage& image,
                               float copyAngle)
    : entry_(row), image_(image), transform_(image.Object()), repeatAngle_(copyAngle) {
  initial_ = TransformData::GetLocal(image.Object());
  // A value of fewer than three numbers keeps those it has ("1;2" is (1, 2, 0)).
  Vector3Utils::TryParse(row.Value, staticVector_);
  if (row.Ease != 0) ease_ = EaseUtils::GetEase(row.Ease);
}

SpriteReaction::~SpriteReaction() = default;

int SpriteReaction::CompareTo(const SpriteReaction& other) const {
  return entry_.CompareTo(other.entry_);
}

int32_t SpriteReaction::GetValueType() const {
  switch (entry_.Reaction) {
    case Reaction::SPIN:
    case Reaction::ROTATE_PIVOT: return ValueType::ROTATION;
    case Reaction::SCALE:
    case Reaction::PING_PONG_SCALE: return ValueType::SCALE;
    case Reaction::MOVE_AROUND_CENTER:
    case Reaction::MOVE: return ValueType::POSITION;
    case Reaction::SET_ACTIVE: return ValueType::SET_ACTIVE;
    case Reaction::FILL: return ValueType::FILL;
    default: return 0;
  }
}

// For a relative row, Move then interpolates from the position saved here; other rows keep the one
// from construction.
void SpriteReaction::TrySaveTransform() {
  if (entry_.Relative && transform_) initial_ = TransformData::GetLocal(*transform_);
}

SpriteReactionRegular::SpriteReactionRegular(const SpriteReactionEntry& row, engine::UiImage& image,
                                             float copyAngle)
    : SpriteReaction(row, image, copyAngle) {
  switch (row.Reaction) {
    case Reaction::SPIN:
      handler_ = &SpriteReactionRegular::Spin;
      // A spin adds rotation at each call, so it has to run even while its value stands still.
      checkChange_ = false;
      break;
    case Reaction::SCALE: handler_ = &SpriteReactionRegular::Scale; break;
    case Reaction::MOVE_AROUND_CENTER: handler_ = &SpriteReactionRegular::MoveAroundCenter; break;
    case Reaction::MOVE:
      handler_ = &SpriteReactionRegular::Move;
      // Copy 0 takes the row's target as it stands; for a copy turned by 90, "10;0" becomes (0,
      // 10). The orbit needs no such step because its saved position is already turned.
      staticVector_ = Turn(staticVector_, repeatAngle_);
      break;
    case Reaction::SET_ACTIVE: handler_ = &SpriteReactionRegular::SetActive; break;
    case Reaction::PING_PONG_SCALE: handler_ = &SpriteReactionRegular::PingPongScale; break;
    case Reaction::FILL: {
      handler_ = &SpriteReactionRegular::Fill;
      const engine::Vec2 size = engine::RectTransform::Of(image.Object()).Size();
      image.SetFillFrom(size.x >= size.y ? engine::FillFrom::Left : engine::FillFrom::Bottom);
      break;
    }
    case Reaction::ROTATE_PIVOT: handler_ = &SpriteReactionRegular::RotatePivot; break;
    default: break;
  }
}

SpriteReactionRegular::~SpriteReactionRegular() = default;

bool SpriteReactionRegular::TryHandle(engine::Vec3 value) {
  // The raw value is compared, before reverse and ease. lastValue_ starts at minus infinity, so
  // the first finite value is handled.
  if (!handler_ || !transform_ || (checkChange_ && value.x == lastValue_)) return false;
  lastValue_ = value.x;
  float t = entry_.Reverse ? 1 - value.x : value.x;
  if (ease_) t = engine::Evaluate(*ease_, t);
  (this->*handler_)(t);
  return true;
}

// The value is only a switch at 0.5. Duration is a rate here, not a time: with Duration 10 and a
// frame of 0.02 s, velocity_ changes by at most 0.2 per call, so the spin builds up and runs down
// gradually.
void SpriteReactionRegular::Spin(float t) {
  const engine::Vec3 target = t > 0.5f ? staticVector_ : engine::Vec3(0);
  velocity_ = engine::MoveTowards(velocity_, target, entry_.Duration * engine::time::Delta());
  transform_->SetLocalRotation(transform_->LocalRotation() * engine::FromEuler(-velocity_));
}

void SpriteReactionRegular::Scale(float t) {
  const engine::Vec3 one(1);
  // The row's vector is the scale at 0, and 1 restores full size: from 2, a t of 0.25 gives 1.75.
  transform_->SetLocalScale(staticVector_ + (one - staticVector_) * t);
}

void SpriteReactionRegular::MoveAroundCenter(float t) {
  float angle = Lerp(0, staticVector_.z, t);
  // The smoothing goes on from the angle the orbit reached last; the sprite's own turn is no part
  // of it.
  if (entry_.Duration > 0)
    angle =
        engine::SmoothDamp(orbitAngle_, angle, velocity_.z, entry_.Duration, engine::time::Delta());
  orbitAngle_ = angle;
  const engine::Vec3 p0 = initial_.position;
  // Turned from the saved position rather than the current one, so calls do not add up: an angle
  // of 90 takes (10, 0) to (0, 10) however often it is applied.
  transform_->SetLocalPosition(Turn(p0, angle));
}

// At 0 the target is the saved position, at 1 the row's: from x 10 to 30, a t of 0.25 aims at 15.
// velocity_ carries the smoothing over from call to call.
void SpriteReactionRegular::Move(float t) {
  const engine::Vec3 p0 = initial_.position;
  const engine::Vec3 target{Lerp(p0.x, staticVector_.x, t), Lerp(p0.y, staticVector_.y, t),
                            Lerp(p0.z, 0, t)};
  if (entry_.Duration <= 0) return transform_->SetLocalPosition(target);
  transform_->SetLocalPosition(engine::SmoothDamp(transform_->LocalPosition(), target, velocity_,
                                                  entry_.Duration, engine::time::Delta()));
}

void SpriteReactionRegular::SetActive(float t) {
  // A row value of 1 shows the sprite above 0.5 and hides it at 0.5 or below; 0 does the opposite.
  transform_->SetActive(staticVector_.x >= 0.5f ? t > 0.5f : t <= 0.5f);
}

void SpriteReactionRegular::PingPongScale(float t) {
  if (t > 0.5f) {
    // The tween repeats forever, so a second one must not start while the value moves about above
    // 0.5.
    if (!pingPongTween_)
      pingPongTween_ = &engine::tween::Scale(*transform_, staticVector_, entry_.Duration)
                            .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
    return;
  }
  StopPingPong();
}

void SpriteReactionRegular::StopPingPong() {
  if (!pingPongTween_) return;
  engine::tween::Kill(std::exchange(pingPongTween_, nullptr));
  if (transform_) initial_.SetLocal(*transform_);
}

void SpriteReactionRegular::Fill(float t) { image_->SetFillAmount(t); }

// Without smoothing the turn is added to the saved rotation: "0;0;90" at 0.5 over a start of 10
// degrees gives 55.
void SpriteReactionRegular::RotatePivot(float t) {
  engine::Vec3 angles = staticVector_ * t;
  if (entry_.Duration > 0)
    angles = engine::SmoothDamp(transform_->LocalEuler(), angles, velocity_, entry_.Duration,
                                engine::time::Delta());
  transform_->SetLocalEuler(angles + engine::ToEuler(initial_.rotation));
}

void SpriteReactionRegular::Reset(bool) { StopPingPong(); }

void SpriteReactionRegular::OnDispose() {
  engine::tween::Kill(std::exchange(pingPongTween_, nullptr));
}

SpriteReactionAutoAim::SpriteReactionAutoAim(Context& context, const SpriteReactionEntry& row,
                                             engine::UiImage& image, float copyAngle)
    : SpriteReaction(row, image, copyAngle),
      autoAiming_(context.GetSharedObject<AutoAiming>()),
      canvasHolder_(context.TryGetSharedObject<CanvasHolder>()) {}

bool SpriteReactionAutoAim::Support(const SpriteReactionEntry& row) {
  return row.Trigger == Trigger::AUTO_AIM &&
         (row.Reaction == Reaction::MOVE || row.Reaction == Reaction::ROTATE_PIVOT);
}

// There is no check for an unchanged value: the marker may still be gliding toward a target that
// stands still.
bool SpriteReactionAutoAim::TryHandle(engine::Vec3 value) {
  if (!transform_ || !autoAiming_) return false;
  if (entry_.Reaction == Reaction::MOVE)
    Move({value.x, value.y});
  else
    RotatePivot();
  return true;
}

float SpriteReactionAutoAim::CanvasScale() const {
  // The game's canvas, or else the one the scope is drawn on.
  const engine::Canvas* canvas = canvasHolder_ && canvasHolder_->canvas
                                     ? canvasHolder_->canvas.Get()
                                     : (transform_ ? engine::Canvas::Of(*transform_) : nullptr);
  return canvas ? canvas->ScaleFactor() : 1;
}

void SpriteReactionAutoAim::Move(engine::Vec2 target) {
  const float step = entry_.Duration * engine::time::Delta() * autoAiming_->insideRadius;
  const engine::Vec2 d = target - smoothPosition_;
  const float distance = glm::length(d);
  // Landing on the target within one step also avoids dividing by a zero distance.
  smoothPosition_ = distance <= step ? target : smoothPosition_ + d / distance * step;
  const float goal = glm::dot(target, target);
  // Squared lengths are compared, so halfway out reads as 0.25: (15, 20) against (30, 40) is 625 /
  // 2500. A target at the centre gives 0 instead of a division by zero.
  autoAiming_->progress =
      goal == 0 ? 0 : std::min(1.0f, glm::dot(smoothPosition_, smoothPosition_) / goal);
  const engine::Vec2 local = smoothPosition_ / CanvasScale();
  transform_->SetLocalPosition({local.x, local.y, 0});
}

void SpriteReactionAutoAim::RotatePivot() {
  // InteractiveSprite visits kinds in ascending order, POSITION before ROTATION, so a move on the
  // same trigger updates progress before this reads it.
  transform_->SetLocalEuler(staticVector_ * std::clamp(autoAiming_->progress, 0.0f, 1.0f));
}

void SpriteReactionAutoAim::Reset(bool) {
  if (transform_) initial_.SetLocal(*transform_);
}

std::unique_ptr<SpriteReaction> SpriteReactionFactory::Get(Context& context,
                                                           const SpriteReactionEntry& row,
                                                           engine::UiImage& image,
                                                           float copyAngle) {
  if (SpriteReactionAutoAim::Support(row))
    return std::make_unique<SpriteReactionAutoAim>(context, row, image, copyAngle);
  return std::make_unique<SpriteReactionRegular>(row, image, copyAngle);
}

}  // namespace zavudu
