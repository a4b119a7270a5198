/*
 * Runs the moments of a level as tree tasks: aiming, reloading, timed waits, kill counting and
 * one-shot orders to the level's services. A waiting task sets Running in Start and succeeds once
 * an event, a timer or a poll meets its condition. The aiming and reloading states borrow the
 * player-state HUD layer, and on ending clear it and put the shooting HUD back on the game-mode
 * layer.
 */
#include "gameplay/states/flow_states.h"

#include "assets/audio/audio_manager.h"
#include "assets/audio/sound_args.h"
#include "content/store/content.h"
#include "core/time/engine_timer_manager.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/game_states_utils.h"
#include "gameplay/states/level_events.h"
#include "model/levels/level_args.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

ContentLink<HudStateEntry> ShootingHudState(const Context& context) {
  const std::shared_ptr<Content> content = context.FindContent();
  const Ref<LevelSceneController> scene = context.TryGetSharedObject<LevelSceneController>();
  if (!content || !scene) return {};
  // The level type's number is also the id of its content row.
  const auto state = content->Get<GameStateEntry>(static_cast<int32_t>(scene->levelArgs.type));
  if (!state) return {};
  const auto hud = GetHudFromGameState(context, *state, GameStateMoment::Playing);
  return hud ? hud->HudState : ContentLink<HudStateEntry>();
}

void ShootingAimGameState::Start() {
  active_ = true;
  status_ = engine::TaskStatus::Running;
  uiManager_ = context_->GetSharedObject<UIManager>();
  const auto weapon = context_->GetSharedObject<LevelSceneController>()->GetWeapon();
  // A level without a weapon leaves the layer as it was, and the task still waits.
  if (weapon) uiManager_->UpdateHud(weapon->HudState, HudLayer::ByPlayerState);
  aimChanged_ = context_->events.Subscribe<AimChangedEvent>(this, &ShootingAimGameState::Finish);
}

// Reached from the aim event and from OnEnd; the exchange lets only the first call through. After
// the event has finished the task, the call from OnEnd returns at once and the HUD is not set
// twice.
void ShootingAimGameState::Finish() {
  // Stopped with the game, the level's context may be gone already.
  if (!std::exchange(active_, false) || !context_) return;
  const Ref<ShootingController> shooting = context_->TryGetSharedObject<ShootingController>();
  // Without a shooting controller the tree is told that there is no ammo.
  context_->GetSharedObject<GameStateManager>()->SetAmmo(shooting && shooting->Gun().HasAmmo());
  uiManager_->Clear(HudLayer::ByPlayerState);
  uiManager_->UpdateHud(ShootingHudState(*context_), HudLayer::ByGameMode);
  status_ = engine::TaskStatus::Success;
}

void ShootingAimGameState::OnEnd() {
  Finish();
  aimChanged_.Dispose();
}

void WeaponReloadingGameState::Start() {
  status_ = engine::TaskStatus::Running;
  const Ref<ShootingController> shooting = context_->GetSharedObject<ShootingController>();
  shooting->Gun().StartReloading();
  shooting->PlayReload();
  context_->GetSharedObject<UIManager>()->UpdateHud(
      static_cast<int32_t>(HudStateEnum::WeaponReloading), HudLayer::ByPlayerState);
}

engine::TaskStatus WeaponReloadingGameState::OnUpdate() {
  const Ref<ShootingController> shooting = context_->TryGetSharedObject<ShootingController>();
  // Polled on each update in place of status_: a progress of 0.6 keeps waiting, 1 ends. A missing
  // controller counts as done, so the task cannot wait forever.
  const bool done = !shooting || shooting->Gun().ReloadProgress() >= 1;
  return done ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}

// Runs for a finished reload and for one cut short, so aiming is allowed again either way.
// Services are only looked up here, never created, since the level may be closing.
void WeaponReloadingGameState::OnEnd() {
  if (!context_) return;
  if (const auto aiming = context_->TryGetSharedObject<PlayerAimingController>()) {
    aiming->SetAllowAiming(true);
  }
  if (const auto ui = context_->TryGetSharedObject<UIManager>()) {
    ui->Clear(HudLayer::ByPlayerState);
    ui->UpdateHud(ShootingHudState(*context_), HudLayer::ByGameMode);
  }
}

void SlowMotionGameState::Start() {
  status_ = engine::TaskStatus::Running;
  timer_ = context_->GetSharedObject<EngineTimerManager>()->SetTimer(duration_.Value());
  timer_->Subscribe(this, [this] { status_ = engine::TaskStatus::Success; });
}

void SlowMotionGameState::OnEnd() {
  // Keeps the timer from calling back into a task that the tree ended early.
  if (timer_) timer_->Stop();
}

void KillCounterGameState::Start() {
  status_ = engine::TaskStatus::Running;
  damaged_ =
      context_->events.Subscribe<MobWasDamagedEvent>(this, &KillCounterGameState::HandleMobDamaged);
}

void KillCounterGameState::HandleMobDamaged() {
  const Ref<MobController>& target = MobWasDamagedEvent::args.targetMob;
  // The event comes for damage of every kind; only a hit that leaves its target dead goes on.
  if (!target || !target->IsDead() || target->IsHero()) return;
  const RowRef<MobTypesEntry> type = target->MobType();
  // A mob without a type row counts as required.
  if (type && type->Optional) return;
  // With a target of 3, the third counted death ends the wait. Started again with the count at 3,
  // the task needs one more death, which makes it 4.
  if (++counter_ >= targetKills_.Value()) status_ = engine::TaskStatus::Success;
}

// Deaths while the task is not running are not counted.
void KillCounterGameState::OnEnd() { damaged_.Dispose(); }

// Leaves status_ at Success, so the tree moves on without waiting for the wave to be beaten.
void SpawnNextWaveGameState::Start() { context_->GetSharedObject<MobsManager>()->SpawnNextWave(); }

void StopMobs::Start() { context_->GetSharedObject<MobsManager>()->StopMobs(); }

void SetHudState::Start() {
  context_->GetSharedObject<UIManager>()->UpdateHud(hudState_.Value(), HudLayer::ByBehaviourState);
}

void SetAllowAimTask::Start() {
  context_->GetSharedObject<PlayerAimingController>()->SetAllowAiming(allow_.Value());
}

void ContractsSelectionGameState::Start() {
  context_->InvokeEventInParents<ContractsSelectedGlobalEvent>();
  const SoundArgs music(ZavuduGameMainMusic::MusicMenuMain);
  context_->GetSharedObject<AudioManager>()->PlayMusic(music, 1);
}

}  // namespace zavudu
