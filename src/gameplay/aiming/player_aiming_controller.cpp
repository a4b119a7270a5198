/*
 * Joins the player's wish to aim and the game's permission into one state, and raises an event
 * when that state changes. Lowering the scope is refused while the lock after a shot runs, and is
 * tried again later. Each engine update moves the zoom progress first, then looks for a lifted
 * finger, then counts the lock down, so a release held back by the lock is acted on in the frame
 * after it ends.
 */
#include "gameplay/aiming/player_aiming_controller.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/input/input_model.h"
#include "core/time/engine_events.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/mobs/zavudu_developer_settings.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

void PlayerAimingController::Initialize() {
  allowAiming_ = true;
  inputModel_ = GetSharedObject<InputModel>();
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &PlayerAimingController::EngineUpdate));
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  const RowRef<ZavuduSharedSettingsEntry> settings =
      content->GetSettings<ZavuduSharedSettingsEntry>();
  if (!settings) return;
  if (!settings->CameraPlayerAnchor.empty()) PlaceHeroAnchor(settings->CameraPlayerAnchor);
  aimingOutDuration = settings->AimOverDuration;
}

/// "x;y;z"; a zero or unreadable vector changes nothing.
void PlayerAimingController::PlaceHeroAnchor(const std::string& anchor) {
  // All three numbers are read before the anchor is touched, so "1;2;x" leaves it where it was
  // instead of moving it halfway.
  const std::vector<std::string> parts = Split(anchor, ';');
  if (parts.size() != 3) return;
  engine::Vec3 position;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<float> value = TryParseFloat(parts[axis]);
    if (!value) return;
    position[axis] = *value;
  }
  if (position == engine::Vec3(0)) return;
  if (engine::SceneObject* hero = engine::FindObject("HeroAnchor"))
    hero->SetLocalPosition(position);
}

bool PlayerAimingController::FingerState() const {
  return inputModel_ && inputModel_->GetPressedTouch() != nullptr;
}

void PlayerAimingController::SetUserAiming(bool aiming) {
  // The wish stays true here, and the check for a lifted finger clears it once the lock is over.
  if (!aiming && lockAimDuration > 0) return;
  userAiming_ = aiming;
  UpdateAiming();
}

void PlayerAimingController::SetAllowAiming(bool allow) {
  allowAiming_ = allow;
  UpdateAiming();
}

// Can be called after any change of the flags: it does nothing when the state already agrees with
// them.
void PlayerAimingController::UpdateAiming() {
  if (!userAiming_ || !allowAiming_) {
    if (isAiming_) DropAim();
    return;
  }
  if (isAiming_) return;
  // Set before the event goes out, so that the next check for a lifted finger is skipped even if
  // no touch is seen as pressed yet.
  sleep_ = true;
  SetAiming(true);
}

void PlayerAimingController::DropAim() {
  // The aim stays on after a refusal, which is what lets the end of the lock try again.
  if (lockAimDuration > 0 || ZavuduDeveloperSettings::lockAim) return;
  sleep_ = false;
  SetAiming(false);
}

void PlayerAimingController::SetAiming(bool aiming) {
  isAiming_ = aiming;
  // The shared flag is written before the event, since listeners read the new state from it.
  AimChangedEvent::isAiming = aiming;
  context->InvokeEvent<AimChangedEvent>(false, false);
}

void PlayerAimingController::EngineUpdate() {
  const float deltaTime = EngineEventInfo::deltaTime;
  StepProgress(deltaTime);
  if (Disposed()) return;
  DropOnRelease();
  StepLock(deltaTime);
}

void PlayerAimingController::StepProgress(float deltaTime) {
  // A negative zoom-out time means "as long as zooming in", whatever gun set that since.
  const float outDuration = aimingOutDuration < 0 ? aimingDuration : aimingOutDuration;
  const float duration = isAiming_ ? aimingDuration : outDuration;
  // A duration of 0.5 and a frame of 0.1 give a step of 0.2, so a full zoom takes five frames; a
  // duration of zero or less finishes it in one.
  const float step = duration > 0 ? deltaTime / duration : 1;
  const float goal = isAiming_ ? 1.0f : 0.0f;
  // The limits stop the last step at exactly 0 or 1.
  progress_ =
      progress_ < goal ? std::min(goal, progress_ + step) : std::max(goal, progress_ - step);
}

void PlayerAimingController::DropOnRelease() {
  if (sleep_) {
    sleep_ = false;
    return;
  }
  if (userAiming_ && !FingerState() && lockAimDuration <= 0) {
    userAiming_ = false;
    UpdateAiming();
  }
}

void PlayerAimingController::StepLock(float deltaTime) {
  const bool wasLocked = lockAimDuration > 0;
  lockAimDuration -= deltaTime;
  // Catches the one frame in which the lock runs out: 0.25 with frames of 0.1 ends on the third.
  // If permission was withdrawn meanwhile, the aim drops now. The counter goes on below zero, so
  // it is compared with zero by sign, not equality.
  if (wasLocked && lockAimDuration <= 0 && isAiming_) UpdateAiming();
}

}  // namespace zavudu
