/*
 * Tasks that take time or act on the tree's object. `Wait` and `PlayState` fix an end time in
 * `OnStart` and compare the clock with it on each update, while `FaceTarget` keeps no state and
 * works from the present positions every tick.
 */
#include "engine/behaviour/tasks/scene_tasks.h"

#include <algorithm>

#include "engine/animator/animator.h"
#include "engine/animator/state_player.h"
#include "engine/loop/random.h"
#include "engine/loop/time.h"

namespace engine::tasks {
namespace {

constexpr float kFacingToleranceDegrees = 1;

TaskStatus RunningUntil(bool done) { return done ? TaskStatus::Success : TaskStatus::Running; }

}  // namespace

void Wait::Fields(FieldList& fields) {
  fields.Require("seconds", seconds_);
  fields.Add("maxSeconds", maxSeconds_);
  fields.Add("unscaled", unscaled_);
  fields.Add("left", left_);
}

void Wait::OnStart() {
  // Read once per start, so later changes to the variables do not move the end. With 2 and 5 the
  // wait is random between them; with 2 and 1 it is exactly 2.
  const float least = seconds_.Value();
  const float most = maxSeconds_.Value();
  endsAt_ = Now() + (most > least ? Random().Range(least, most) : least);
  left_.SetValue(static_cast<float>(endsAt_ - Now()));
}

TaskStatus Wait::OnUpdate() {
  const double left = std::max(0.0, endsAt_ - Now());
  left_.SetValue(static_cast<float>(left));
  // The exact comparison works because `max` clamps every overdue time to 0.
  return RunningUntil(left == 0);
}

double Wait::Now() const { return unscaled_ ? time::UnscaledNow() : time::Now(); }

void FaceTarget::Fields(FieldList& fields) {
  fields.Require("target", target_);
  fields.Add("speed", degreesPerSecond_);
}

TaskStatus FaceTarget::OnUpdate() {
  if (!target_.Value()) return TaskStatus::Failure;
  // The height difference is removed, so the object turns without tilting towards a higher or
  // lower target.
  const Vec3 way =
      Normalized(ProjectOnPlane(target_.Value()->Position() - Object().Position(), kUp));
  // The target is straight above or below, or in the same place: there is no direction to turn to.
  if (way == Vec3(0)) return TaskStatus::Success;
  const Quat facing = LookRotation(way);
  // At the default 360 degrees per second, a frame of 0.02 seconds turns by at most 7.2 degrees.
  const float turn = degreesPerSecond_.Value() * time::Delta();
  Object().SetRotation(RotateTowards(Object().Rotation(), facing, turn));
  return RunningUntil(Angle(Object().Rotation(), facing) <= kFacingToleranceDegrees);
}

void PlayState::Fields(FieldList& fields) {
  fields.Require("state", state_);
  fields.Add("fade", fade_);
  fields.Add("wait", wait_);
  fields.Add("hold", hold_);
}

void PlayState::OnStart() {
  std::optional<float> seconds;
  // A state player takes precedence even when it cannot play the state; the animator is tried only
  // when there is no player.
  if (auto* player = Object().GetComponent<IStatePlayer>()) {
    seconds = player->PlayState(state_.Value(), fade_.Value(), hold_);
  } else if (auto* animator = Object().GetComponentInChildren<Animator>()) {
    if (animator->CrossFadeSeconds(state_.Value(), fade_.Value()))
      seconds = animator->StateSeconds();
  }
  // `OnStart` cannot return a status, so an empty end time carries the failure to `OnUpdate`.
  endsAt_ = seconds ? std::optional(time::Now() + *seconds) : std::nullopt;
}

TaskStatus PlayState::OnUpdate() {
  // Without `wait_` it succeeds on the tick that started the state, which goes on playing.
  return endsAt_ ? RunningUntil(!wait_ || time::Now() >= *endsAt_) : TaskStatus::Failure;
}

}  // namespace engine::tasks
