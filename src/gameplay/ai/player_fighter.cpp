/*
 * Ties the player's fighter to aiming: while the player aims, the camera gives the position, and
 * not aiming counts as cover. The fighter owns a team of one, which holds the safe time after a
 * hit. Aim and detection events both end in UpdateSafeTimer, which lets that time run down or
 * freezes it.
 */
#include "gameplay/ai/player_fighter.h"

#include "core/context/context.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {
namespace {

/// The player's safe time under the developer switch `noSafeTime`.
constexpr float kNoSafeTime = 0.1f;

}  // namespace

PlayerFighter::~PlayerFighter() {
  // The team is made in OnInit, so a fighter that was never initialised has nothing to dispose of.
  if (!ownTeam_) return;
  ownTeam_->Dispose();
  Retire(std::move(ownTeam_));
}

void PlayerFighter::OnInit() {
  aimingController_ = context_->GetSharedObject<PlayerAimingController>();
  detection_ =
      context_->events.Subscribe<PlayerDetectedByEnemies>(this, &PlayerFighter::PlayerDetected);
  aim_ = context_->events.Subscribe<AimChangedEvent>(this, &PlayerFighter::UpdateSafeTimer);
  ownTeam_ = std::make_unique<FightersTeam>();
  ownTeam_->side = MobSide::Player;
  const Ref<LevelSceneController> scene = context_->GetSharedObject<LevelSceneController>();
  if (const RowRef<LevelSceneEntry> row = scene->SceneEntry())
    ownTeam_->safeDuration = row->SafeTime;
  if (ZavuduDeveloperSettings::noSafeTime) ownTeam_->safeDuration = kNoSafeTime;
  ownTeam_->safeTimerEnabled = false;
  ownTeam_->Init(context_);
  ownTeam_->mobs.emplace_back(this);
  team = ownTeam_.get();
}

bool PlayerFighter::InCover() const { return !aimingController_ || !aimingController_->IsAiming(); }

engine::Vec3 PlayerFighter::GetPosition() const {
  const bool aiming = aimingController_ && aimingController_->IsAiming();
  // With alwaysAiming the camera position holds even in cover. Without a main camera the view
  // decides.
  if (aiming || alwaysAiming) {
    const Ref<LevelSceneController> scene = context_->GetSharedObject<LevelSceneController>();
    if (scene->MainVirtualCamera) return scene->MainVirtualCamera->Object().Position();
  }
  if (engine::SceneObject* view = Mob().Instance()) return view->Position() + engine::kUp;
  return Fighter::GetPosition();
}

void PlayerFighter::PlayerDetected() {
  playerDetected_ = true;
  UpdateSafeTimer();
}

// The countdown is frozen, not cleared: with 3 seconds of safe time, a hit, 1 second of aiming and
// then cover leave 2 seconds for the next aim.
void PlayerFighter::UpdateSafeTimer() {
  ownTeam_->safeTimerEnabled = AimChangedEvent::isAiming && playerDetected_;
}

}  // namespace zavudu
