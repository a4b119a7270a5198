/*
 * Follows a level through events until one of its endings comes about. Loading the player triggers
 * the collection of exit, bosses and objectives; from then on objective callbacks can lead to a
 * win, damage events to a death and the frame update to a boss exit. All of these meet in
 * `Decide`, which ends the watches and writes the outcome, and `Continue` takes a defeat back. A
 * boss's escape in the hero line is also written to local data, so that the defeat outlasts the
 * session.
 */
#include "gameplay/outcome/win_lose_status_tracker.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "animation/views/mob_view_controller.h"
#include "core/storage/local_data.h"
#include "core/time/engine_events.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/aiming/look_at_camera_utils.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "gameplay/stats/stats_holder.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

namespace {

/// A boss nearer than this to the exit has escaped.
constexpr float kExitDistance = 1.0f;
/// Local data: the id of the hero line's chapter level whose boss got away, until the hero plays
/// on or the stage is given up; 0 for none.
constexpr char kEscapedBossLevel[] = "escapedBossLevel";
/// The game-state tree's flag: the level opened on the defeat that the game was closed on.
constexpr char kReopened[] = "reopened";

/// The chapter level's id in a wave of the hero line, else 0.
int32_t HeroLineLevelIdOf(const LevelArgs& level) {
  return IsHeroLineLevel(level) && level.chapterLevel ? level.chapterLevel.Id() : 0;
}

bool BossEscapedIn(int32_t heroLineLevel) {
  // The test for 0 matters: 0 is also the stored value for no escape, so without it every level
  // outside the hero line would count as one whose boss got away.
  return heroLineLevel != 0 &&
         LocalData::GetValueSafe<int32_t>(kEscapedBossLevel, 0) == heroLineLevel;
}

RowRef<MobTypesEntry> BaseMobType(const MobController& mob) {
  // Null for a mob without a base row, so callers test the result before reading its flags.
  return mob.BaseEntry() ? mob.BaseEntry()->MobType.Entry() : nullptr;
}

}  // namespace

void WinLoseStatusTracker::Initialize() {
  mobsManager_ = GetSharedObject<MobsManager>();
  mobsDamageManager_ = GetSharedObject<MobsDamageManager>();
  gameStates_ = GetSharedObject<GameStateManager>();
  levelSceneController_ = GetSharedObject<LevelSceneController>();
  aimingController_ = GetSharedObject<PlayerAimingController>();
  // Kept in a field of its own, unlike the load subscription below, because `Decide` ends it while
  // the service lives on.
  bossWatch_ = context->events.Subscribe<EngineUpdateEvent>(this, &Self::CheckBossExit);
  SubscribeDeathCheck();
  AddDisposable(context->events.Subscribe<PlayerLoadedEvent>(this, &Self::CollectObjectives));
}

void WinLoseStatusTracker::OnDispose() {
  bossWatch_.Dispose();
  deathCheck_.Dispose();
  if (lastCamera_) lastCamera_->Dispose();
}

void WinLoseStatusTracker::SubscribeDeathCheck() {
  // Ends the old subscription first, since `Continue` can also be called while it still runs, as
  // from the developer console.
  deathCheck_.Dispose();
  deathCheck_ = context->events.Subscribe<MobWasDamagedEvent>(this, &Self::CheckDeath);
}

void WinLoseStatusTracker::CollectObjectives() {
  exitPoint = nullptr;
  // With several exits on the map, the last one in the list is used.
  for (const Ref<MapPoint>& point : levelSceneController_->MapPoints)
    if (point && point->PointType == MapPointType::Exit) exitPoint = &point->Object();
  bosses.clear();
  // Optional bosses are listed as well, though the loop below makes no objective of them: such a
  // boss can lose the level by escaping but is not needed for the win.
  for (const auto& mob : mobsManager_->EnemyMobs()) {
    const auto type = BaseMobType(*mob);
    if (type && type->LevelBoss) bosses.push_back(mob.get());
  }
  bool opposed = false;
  for (const auto& mob : mobsManager_->EnemyMobs()) {
    const auto type = BaseMobType(*mob);
    if (!type || type->Optional) continue;
    AddObjective(*mob);
    // Neutral targets count for the win, but the player joins the objectives only if at least one
    // required target is not neutral.
    opposed = opposed || mob->Side() != MobSide::Neutral;
  }
  PlayerMobController* player = mobsManager_->Player();
  if (opposed && player) AddObjective(*player);
  // A hero that fell in an earlier session comes back to its defeat screen, not to a new life; so
  // does one whose boss got away, and not to a new try at the boss.
  if (player && player->IsDead()) return Reopen(false);
  // Comes after the test for a dead player, so a wave with both on record reopens as a death, not
  // as a boss exit.
  if (BossEscapedIn(HeroLineLevelId())) Reopen(true);
}

void WinLoseStatusTracker::Reopen(bool boss) {
  // Set before `Decide` writes progress and end type, so that code reacting to those already finds
  // `Reopened()` true.
  gameStates_->SetBool(kReopened, true);
  Decide(false, boss);
}

bool WinLoseStatusTracker::OpensOnItsDefeat(const LevelArgs& level,
                                            const ISharedModelManager& models) {
  const int32_t heroLineLevel = HeroLineLevelIdOf(level);
  if (heroLineLevel == 0) return false;
  if (BossEscapedIn(heroLineLevel)) return true;
  // An escape needs no hero, but a fall does: without a campaign node, a selected hero above 0 or
  // a stored model for him the answer is false, and his health must be exactly 0.
  const auto campaign = models.GetNode<ZavuduCampaignSharedModel>();
  const int32_t hero = campaign ? campaign->SelectedHero() : 0;
  const auto model = hero > 0 ? models.GetNode<ZavuduMobSharedModel>(hero) : nullptr;
  return model && model->Hp() == 0;
}

bool WinLoseStatusTracker::Reopened() const { return gameStates_->GetBool(kReopened); }

int32_t WinLoseStatusTracker::HeroLineLevelId() const {
  return HeroLineLevelIdOf(levelSceneController_->levelArgs);
}

void WinLoseStatusTracker::ForgetEscapedBoss() {
  if (LocalData::GetValueSafe<int32_t>(kEscapedBossLevel, 0) != 0)
    LocalData::SetValue<int32_t>(kEscapedBossLevel, 0);
}

void WinLoseStatusTracker::AddObjective(ILevelObjective& objective) {
  objectives.push_back(&objective);
  objective.SetObjectiveDoneChanged({this, &Self::HandleObjectiveDone});
}

void WinLoseStatusTracker::HandleObjectiveDone() {
  // Raised before the check, so that listeners hear of the last objective too before the level
  // ends.
  ObjectivesUpdated.SafeInvoke();
  // A single unfinished target stops the win. The player's own objective is passed over, and so is
  // an empty reference, which therefore counts as done.
  for (const Ref<ILevelObjective>& objective : objectives)
    if (objective && objective->Side() != MobSide::Player && !objective->ObjectiveDone()) return;
  Decide(true, false);
}

void WinLoseStatusTracker::CheckBossExit() {
  if (!exitPoint || bosses.empty()) return;
  // `CheckDeath` takes killed bosses off this list, so a body lying near the exit does not lose
  // the level. One that is not loaded or has no instance yet has no position to measure.
  for (const Ref<MobController>& boss : bosses) {
    if (!boss || !boss->IsMobLoaded || !boss->Instance()) continue;
    if (glm::distance(boss->Instance()->Position(), exitPoint->Position()) < kExitDistance)
      return Decide(false, true);
  }
}

std::optional<float> WinLoseStatusTracker::BossSetsOffIn() const {
  for (const Ref<MobController>& boss : bosses) {
    // The first in list order, not the soonest: bosses due in 8 and 3 seconds give 8.
    if (const std::optional<float> left = boss ? SetsOffIn(*boss) : std::nullopt) return left;
  }
  return std::nullopt;
}

std::optional<float> WinLoseStatusTracker::SetsOffIn(const MobController& boss) {
  const engine::SceneObject* rig = boss.IsDead() ? nullptr : boss.Instance();
  const MobHierarchy* hierarchy = rig ? rig->GetComponent<MobHierarchy>() : nullptr;
  if (!hierarchy || !hierarchy->ai || !hierarchy->ai->IsLeaving()) return std::nullopt;
  return hierarchy->ai->SetsOffIn();
}

void WinLoseStatusTracker::CheckDeath() {
  PlayerMobController* player = mobsManager_->Player();
  // The player is tested first, whoever was hit. If he is dead, the defeat is decided and a kill
  // from the same event is not passed on.
  if (player && player->IsDead()) return Decide(false, false);
  const Ref<MobController>& damaged = MobWasDamagedEvent::args.targetMob;
  if (!damaged || !damaged->IsDead()) return;
  mobsManager_->MobKilled(*damaged);
  std::erase(bosses, damaged);
}

void WinLoseStatusTracker::Decide(bool win, bool boss) {
  // Both watches end before anything else, so that later damage or a boss at the exit cannot
  // decide the level again.
  bossWatch_.Dispose();
  deathCheck_.Dispose();
  BossExit = boss;
  // The level's id is stored rather than a plain flag, so the record applies to this wave alone.
  if (boss && HeroLineLevelId() != 0)
    LocalData::SetValue<int32_t>(kEscapedBossLevel, HeroLineLevelId());
  aimingController_->SetAllowAiming(false);
  aimingController_->UpdateAiming();
  gameStates_->SetProgress(LevelProgress::EndScreen);
  if (win)
    gameStates_->SetEnd(gameStates_->GetLevelType() == GameStateEnum::Contract
                            ? EndScreenType::WinContract
                            : EndScreenType::WinCampaign);
  else
    gameStates_->SetEnd(boss ? EndScreenType::BossExit : EndScreenType::Die);
  // The player watches the boss get away until he continues or the level ends.
  if (boss && exitPoint) {
    // Registered for disposal and also kept in `lastCamera_`, which lets `Continue` end the view
    // early.
    lastCamera_ = AddDisposable(LookAtCameraUtils::LookAt(exitPoint.Get(), *context, 0, false));
  }
  mobsDamageManager_->levelFinished = true;
}

void WinLoseStatusTracker::Continue(bool resetPlayer) {
  // Only a wave of the hero line keeps an escape.
  if (HeroLineLevelId() != 0) ForgetEscapedBoss();
  // Only the death check is taken up again. The boss watch stays off, as the exit is removed below
  // and there is nothing left to reach.
  SubscribeDeathCheck();
  PlayerMobController* player = mobsManager_->Player();
  // Without a view the reset is skipped, but the health below is still restored.
  if (player && resetPlayer && player->ViewController) {
    player->ViewController->Reload();
    player->PutOnSpawnPoint();
  }
  if (player) {
    const auto hp = player->Health();
    hp->SetValue(hp->InitialValue());
    // The event carries its data in static fields, so they are filled before it is raised. The
    // change is given as 0 although the health may have jumped.
    PlayerHealthEvent::change = 0;
    PlayerHealthEvent::health = hp;
    context->InvokeEventInChildren<PlayerHealthEvent>();
  }
  if (exitPoint) exitPoint->Destroy();
  exitPoint = nullptr;
  if (lastCamera_) lastCamera_->Dispose();
  lastCamera_ = nullptr;
  // Played on, the wave's next defeat is a new one, shown and reported as it comes.
  gameStates_->SetBool(kReopened, false);
  gameStates_->SetProgress(LevelProgress::Play);
  aimingController_->SetAllowAiming(true);
  aimingController_->UpdateAiming();
  // A context without a UI manager is accepted; there is then no layer to clear.
  if (auto ui = TryGetSharedObject<UIManager>()) ui->Clear(HudLayer::ByBehaviourState);
  mobsDamageManager_->levelFinished = false;
}

}  // namespace zavudu
