/*
 * Queues a level's enemies by wave and delay and loads them against a spawn clock.
 * MobsLoadedHandler takes ownership and builds the sorted queue; TrySpawnMobs stamps a wave's mobs
 * with the moment they are due; SpawnUpdate advances the clock each frame and loads from the front
 * of the queue. That update is subscribed by a detection event or by ResetQueue. loadedMobs_ ties
 * loading to deaths: AllowAddOneMob raises it and MobKilled lowers it.
 */
#include "gameplay/mobs/mobs_manager.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/time/engine_events.h"
#include "engine/behaviour/variables.h"
#include "engine/loop/random.h"
#include "foundation/text/tabbed_string_builder.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/game_state_variables.h"
#include "gameplay/states/level_events.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/battle_ids.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

void MobsManager::Initialize() {
  playerMobHolder_ = GetSharedObject<PlayerMobHolder>();
  if (const auto content = context->FindContent())
    if (const auto settings = content->GetSettings<ZavuduSharedSettingsEntry>())
      maxEnemyPerScene = settings->MaxEnemyPerScene;
  // The trees' globals outlive the level, and the enemies of a wave that follows a won one know
  // where the player is; they learn it as the wave's play starts, so that nothing of theirs, the
  // boss's stay least of all, runs during the screens and the countdown before it. A stage's or a
  // contract's first wave starts unseen, on its panel, whatever the wave before it.
  const Ref<LevelsProvider> levels = TryGetSharedObject<LevelsProvider>();
  carriedDetection_ =
      engine::Get<engine::GlobalVariables>().Value<bool>(GameStateVariables::PlayerDetected) &&
      !(levels && levels->GetActualLevel().levelIndex == 0);
  // Has to follow the read of carriedDetection_, since it clears the same global.
  ForgetPlayer();
  levelStarted_ =
      context->events.Subscribe<LevelStartedGlobalEvent>(this, &MobsManager::HandleLevelStarted);
  detection_ =
      context->events.Subscribe<PlayerDetectedByEnemies>(this, &MobsManager::HandlePlayerDetected);
}

void MobsManager::OnDispose() {
  for (const auto& mob : enemyMobs_) mob->Dispose();
  // The holder owns the player mob; it disposes and retires it with the level's mobs.
  if (playerMobHolder_) playerMobHolder_->DisposeMob();
  spawnUpdate_.Dispose();
  detection_.Dispose();
  levelStarted_.Dispose();
}

PlayerMobController* MobsManager::Player() const {
  return playerMobHolder_ ? playerMobHolder_->Mob.Get() : nullptr;
}

// A mob without a type row counts; only an optional type stays out of the limit and of
// HasMoreWaves.
bool MobsManager::Counted(const MobController& mob) {
  const auto type = mob.MobType();
  return !(type && type->Optional);
}

void MobsManager::MobsLoadedHandler(std::vector<std::unique_ptr<MobController>> mobs) {
  sortedMobs_.clear();
  for (auto& mob : mobs) {
    if (mob->BaseEntry() && mob->BaseEntry()->MobType.Id() == ZavuduContentMobTypes::Hero) {
      mob->Dispose();
      Retire(std::move(mob));
      continue;
    }
    // Heroes are skipped before this, so a hero's wave cannot raise the maximum.
    maxWaves_ = std::max(maxWaves_, mob->SpawnConfig.wave);
    sortedMobs_.push_back(mob.get());
    enemyMobs_.push_back(std::move(mob));
  }
  // Turns the highest wave index into a count: waves 0, 1 and 2 give 3.
  maxWaves_ += 1;
  // TrySpawnHead looks only at the front of the queue, so the mob due first must stand first.
  // Equal wave and delay keep creation order.
  std::stable_sort(sortedMobs_.begin(), sortedMobs_.end(), [](const auto& a, const auto& b) {
    if (a->SpawnConfig.wave != b->SpawnConfig.wave)
      return a->SpawnConfig.wave < b->SpawnConfig.wave;
    return a->SpawnConfig.spawnDelay < b->SpawnConfig.spawnDelay;
  });
  // Refusals are read here once, so DeferRefused must have been called before for a refused
  // at-start mob to join the queue.
  for (const Ref<MobController>& mob : sortedMobs_)
    if (!mob->SpawnConfig.SpawnAtStart() || Refused(*mob)) spawnMobs_.push_back(mob);
}

// Without a limit nothing is counted, and uncounted mobs pass even when the scene is full. With a
// limit of 3, the third counted mob brings loadedMobs_ to 3 and the fourth is refused.
bool MobsManager::AllowAddOneMob(const MobController& mob) {
  if (maxEnemyPerScene <= 0) return true;
  if (!Counted(mob)) return true;
  if (loadedMobs_ >= maxEnemyPerScene) return false;
  loadedMobs_ += 1;
  return true;
}

void MobsManager::DeferRefused(MobController& mob) { refusedAtStart_.push_back(&mob); }

bool MobsManager::Refused(const MobController& mob) const {
  return std::ranges::any_of(refusedAtStart_, [&](const auto& each) { return each.Get() == &mob; });
}

void MobsManager::MobKilled(const MobController& mob) {
  if (maxEnemyPerScene > 0 && Counted(mob) && loadedMobs_ > 0) loadedMobs_ -= 1;
}

void MobsManager::HandlePlayerDetected() {
  // Ends the subscription first, so a second detection cannot stamp wave 0 again with later
  // moments.
  detection_.Dispose();
  SubscribeSpawnUpdate();
  TrySpawnMobs(0, false);
}

void MobsManager::SubscribeSpawnUpdate() {
  // One subscription at a time: a second would advance the clock twice a frame.
  spawnUpdate_.Dispose();
  spawnUpdate_ = context->events.Subscribe<EngineUpdateEvent>(this, &MobsManager::SpawnUpdate);
}

void MobsManager::TrySpawnMobs(int32_t wave, bool force) {
  // Before any mobs are taken over maxWaves_ is 0, and the modulo would divide by zero.
  currentWave_ = maxWaves_ == 0 ? wave : wave % maxWaves_;
  for (const auto& mob : enemyMobs_) {
    if (mob->SpawnConfig.wave != wave) continue;
    // Mobs that came with the scene get no moment, unless the limit refused them or `force` is
    // set.
    if (wave == 0 && !force && mob->SpawnConfig.SpawnAtStart() && !Refused(*mob)) continue;
    // Delays count from this call: with the clock at 12, a delay of 3 makes the mob due at 15.
    mob->spawnMoment = spawnTime_ + mob->SpawnConfig.spawnDelay;
  }
}

void MobsManager::SpawnUpdate() {
  // At exactly the limit the clock still runs and AllowAddOneMob does the refusing; above it the
  // clock stands still too.
  if (maxEnemyPerScene > 0 && loadedMobs_ > maxEnemyPerScene) return;
  if (spawnMobs_.empty()) {
    spawnUpdate_.Dispose();
    return;
  }
  const float step = EngineEventInfo::deltaTime;
  spawnTime_ += ZavuduDeveloperSettings::fastSpawn ? step * 11 : step;
  while (!spawnMobs_.empty() && TrySpawnHead()) {
  }
}

// Only the front mob is examined, so one that is not due yet, or that the limit refuses, holds
// back those behind it, uncounted ones included.
bool MobsManager::TrySpawnHead() {
  const Ref<MobController> head = spawnMobs_.front();
  if (!head || head->IsDead()) {
    spawnMobs_.pop_front();
    return true;
  }
  if (head->SpawnConfig.wave > currentWave_ || !head->spawnMoment) return false;
  if (*head->spawnMoment > spawnTime_) return false;
  // Already in the scene: it leaves the queue without being counted a second time.
  if (head->Instance()) {
    spawnMobs_.pop_front();
    return true;
  }
  // Must stay the last check, because success raises loadedMobs_: asked earlier, it would count a
  // mob that is then not loaded.
  if (!AllowAddOneMob(*head)) return false;
  spawnMobs_.pop_front();
  head->spawnMoment.reset();
  std::erase(refusedAtStart_, head);
  head->Load();
  head->PlayFx(MobGraphicsMoments::Spawn);
  return true;
}

// The first loop finds the current wave unfinished while a required mob is alive and either in the
// scene or stamped. The second looks for living mobs of later waves that are not yet loaded.
bool MobsManager::HasMoreWaves() const {
  for (const auto& mob : enemyMobs_)
    if (Counted(*mob) && !mob->IsDead() && (mob->Instance() || mob->spawnMoment)) return false;
  for (const auto& mob : enemyMobs_)
    if (Counted(*mob) && !mob->IsDead() && !mob->Instance() && mob->SpawnConfig.wave > currentWave_)
      return true;
  return false;
}

// Unlike the first queue, this one takes at-start mobs too. Their moments are cleared, so nothing
// spawns until TrySpawnMobs stamps a wave; spawnTime_ and loadedMobs_ go on from their present
// values.
void MobsManager::ResetQueue(int32_t firstWave) {
  spawnMobs_.clear();
  for (const Ref<MobController>& mob : sortedMobs_) {
    if (!mob || mob->SpawnConfig.wave < firstWave) continue;
    mob->Set(mob->SpawnConfig);
    mob->spawnMoment.reset();
    spawnMobs_.push_back(mob);
  }
  SubscribeSpawnUpdate();
}

void MobsManager::StartMobs() {
  for (const auto& mob : enemyMobs_) mob->Start();
}

void MobsManager::StopMobs() {
  for (const auto& mob : enemyMobs_) mob->Stop();
}

MobController* MobsManager::TryGetMobByInstance(const engine::SceneObject* instance) const {
  // An unloaded mob has no instance either, so a null argument would match it.
  if (!instance) return nullptr;
  for (const auto& mob : enemyMobs_)
    if (mob->Instance() == instance) return mob.get();
  return nullptr;
}

MobController* MobsManager::TryGetMobByConfig(const MobSpawnData* config) const {
  for (const auto& mob : enemyMobs_)
    if (config && mob->configSource == config) return mob.get();
  return nullptr;
}

void MobsManager::DetectPlayer() {
  auto& globals = engine::Get<engine::GlobalVariables>();
  globals.Set(GameStateVariables::PlayerDetected, true);
  PlayerMobController* player = Player();
  globals.Set(GameStateVariables::Player,
              Ref<engine::SceneObject>(player ? player->Instance() : nullptr));
}

// levelStarted_ is used again for the per-frame wait, so OnDispose ends whichever subscription is
// active.
void MobsManager::HandleLevelStarted() {
  levelStarted_.Dispose();
  if (!carriedDetection_) return;
  // A window that opens as the play starts, a weapon to try say, holds the player's hands: the
  // enemies learn where he is once he can look again.
  levelStarted_ = context->events.Subscribe<EngineUpdateEvent>(this, [this] {
    const Ref<GameStateManager> states = TryGetSharedObject<GameStateManager>();
    if (states && !states->AllowLooking()) return;
    DetectPlayer();
    levelStarted_.Dispose();
  });
}

void MobsManager::ForgetPlayer() {
  auto& globals = engine::Get<engine::GlobalVariables>();
  globals.Set(GameStateVariables::PlayerDetected, false);
  globals.Set(GameStateVariables::Player, Ref<engine::SceneObject>());
}

void MobsManager::ReportMobStats() const {
  TabbedStringBuilder builder;
  builder.AppendLine("player:");
  if (PlayerMobController* player = Player(); player && player->StatsHolder)
    player->StatsHolder->Report(builder);
  for (const auto& mob : enemyMobs_) {
    builder.AppendLine((mob->Entry ? mob->Entry->ToString() : std::string()) + ":");
    if (mob->StatsHolder) mob->StatsHolder->Report(builder);
  }
  Log::Info("{0}", builder.ToString());
}

void MobsManager::AddDamageToAll(float value, float random) {
  // Each loaded mob gets its own random draw, so one call can hurt two mobs differently.
  for (const auto& mob : enemyMobs_) {
    if (!mob->Instance()) continue;
    DamageArgs args;
    args.targetMob = mob.get();
    args.damage = value + random * engine::Random().Value();
    mob->TryApplyDamage(args);
  }
}

}  // namespace zavudu
