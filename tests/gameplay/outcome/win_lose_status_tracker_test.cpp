/*
 * Checks how a level is decided: hits go out as damage request events, the tracker follows the
 * objectives, and the result is read from the variables of the game-state tree. Start must come
 * before the first hit, because it hands over the enemies, creates the tracker and announces the
 * player. The tests cover winning, losing, continuing after a death and the place that a dead
 * enemy frees.
 */
#include "gameplay/outcome/win_lose_status_tracker.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_fixture.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/register_states.h"

namespace zavudu::testing {
namespace {

/// A level with enemies, the player's mob and a game-state tree that only holds the variables.
class WinLoseStatusTrackerTest : public MobTest {
 protected:
  WinLoseStatusTrackerTest() {
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                            engine::Get<engine::BehaviourCatalog>());
    // The tree's file has to exist before the state manager is requested, as the variables the
    // tests read are declared there. The long wait keeps the tree from finishing during a test.
    WriteResource("ZavuduGameStates.tree.json", R"({
      "variables": {"progress": {"type": "LevelProgress", "value": "Play"},
                    "levelType": {"type": "GameStateEnum", "value": "Campaign"},
                    "endType": {"type": "EndScreenType", "value": "WinCampaign"},
                    "hasAmmo": {"type": "bool", "value": true}},
      "type": "Wait", "seconds": 1000})");
    states_ = level_->GetSharedObject<GameStateManager>();
    player_ = std::make_unique<PlayerMobController>(level_, MobSpawnData{});
    level_->GetSharedObject<PlayerMobHolder>()->Mob = player_.get();
    // The event carries its data in a static member, so the handler copies the pointer while the
    // event is being raised.
    level_->events.Subscribe<PlayerHealthEvent>(this,
                                                [this] { health_ = PlayerHealthEvent::health; });
  }
  // The controller is disposed while it still exists; the unique_ptr frees it only after this
  // body.
  ~WinLoseStatusTrackerTest() override { player_->Dispose(); }

  /// Hands the enemies to the mobs manager and lets the player's mob "load".
  void Start(std::vector<std::unique_ptr<MobController>> mobs) {
    for (const auto& mob : mobs) enemies_.push_back(mob.get());
    manager_->MobsLoadedHandler(std::move(mobs));
    // The tracker is created after the enemies are handed over and before the player's event, so
    // it is there to hear that event.
    tracker_ = level_->GetSharedObject<WinLoseStatusTracker>();
    level_->events.Invoke<PlayerLoadedEvent>();
  }
  void Hit(MobController& target, float damage, MobController* source = nullptr) {
    auto stats = std::make_shared<StatsHolder>(permanent_->content);
    stats->AddInitialValue(GameStats::Damage, damage);
    // Invoke takes no arguments, so the request has to be filled in beforehand. Each hit gets a
    // new stats holder, which keeps one hit's damage from adding to the next.
    RequestMobDamageEvent::args = {.targetMob = &target, .sourceMob = source, .sourceStats = stats};
    level_->events.Invoke<RequestMobDamageEvent>();
  }

  Ref<MobsManager> manager_ = level_->GetSharedObject<MobsManager>();
  Ref<GameStateManager> states_;
  Ref<WinLoseStatusTracker> tracker_;
  std::unique_ptr<PlayerMobController> player_;
  std::vector<Ref<MobController>> enemies_;
  std::shared_ptr<StatModel> health_;
};

TEST_F(WinLoseStatusTrackerTest, KillingEveryTargetWinsAndStopsDamage) {
  std::vector<std::unique_ptr<MobController>> mobs;
  mobs.push_back(MakeEnemy(1));
  mobs.push_back(MakeEnemy(4));  // optional: not a target
  mobs.push_back(MakeEnemy(1));
  Start(std::move(mobs));
  ASSERT_EQ(tracker_->objectives.size(), 3u);  // two enemies, then the player
  // The list holds pointers to the ILevelObjective base, so the player is cast to that type before
  // the addresses are compared.
  EXPECT_EQ(tracker_->objectives.back().Get(), static_cast<ILevelObjective*>(player_.get()));
  int updates = 0;
  auto heard = tracker_->ObjectivesUpdated.Subscribe(this, [&] { ++updates; });
  Hit(*enemies_[0], 10);
  EXPECT_EQ(states_->GetProgress(), LevelProgress::Play);
  Hit(*enemies_[2], 10);
  // One update per killed target. After the first kill a target is still alive and play goes on;
  // the second decides the level although the optional enemy lives.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(states_->GetProgress(), LevelProgress::EndScreen);
  EXPECT_EQ(states_->GetEnd(), EndScreenType::WinCampaign);
  Hit(*enemies_[1], 10);
  EXPECT_FALSE(enemies_[1]->IsDead()) << "the decided level takes no damage";
}

TEST_F(WinLoseStatusTrackerTest, NeutralTargetsLeaveThePlayerOut) {
  std::vector<std::unique_ptr<MobController>> mobs;
  mobs.push_back(MakeEnemy(1, MobSide::Neutral));
  Start(std::move(mobs));
  // The neutral mob is the only objective; with it the player is not added as he is beside
  // enemies.
  EXPECT_EQ(tracker_->objectives.size(), 1u);
}

TEST_F(WinLoseStatusTrackerTest, ThePlayersDeathLosesAndContinuingRestoresHim) {
  std::vector<std::unique_ptr<MobController>> mobs;
  mobs.push_back(MakeEnemy(1));
  Start(std::move(mobs));
  // With 20 health the first hit of 15 leaves 5 and the second one kills.
  player_->Health()->SetInitialValue(20);
  Hit(*player_, 15, enemies_[0].Get());
  EXPECT_EQ(states_->GetProgress(), LevelProgress::Play);
  Hit(*player_, 15, enemies_[0].Get());
  EXPECT_TRUE(player_->IsDead());
  EXPECT_EQ(states_->GetProgress(), LevelProgress::EndScreen);
  // The tree starts with WinCampaign as its end type, so Die must have been set by this death.
  EXPECT_EQ(states_->GetEnd(), EndScreenType::Die);
  EXPECT_FALSE(tracker_->BossExit);

  // Cleared so that the comparison below can only be met by an event raised while continuing.
  health_ = nullptr;
  tracker_->Continue(false);  // the scene has no exit: nothing to destroy
  EXPECT_EQ(Hp(*player_), 20);
  EXPECT_EQ(health_, player_->Health()) << "the event carries the player's own health";
  EXPECT_EQ(states_->GetProgress(), LevelProgress::Play);
  Hit(*player_, 5, enemies_[0].Get());
  EXPECT_EQ(Hp(*player_), 15) << "damage is back on";
  // Health is 15 at this point, so a hit of 15 brings it to exactly zero, which counts as death.
  Hit(*player_, 15, enemies_[0].Get());
  EXPECT_EQ(states_->GetEnd(), EndScreenType::Die) << "and so is the death check";
}

TEST_F(WinLoseStatusTrackerTest, ADeadEnemyFreesAPlaceUnderTheLimit) {
  manager_->maxEnemyPerScene = 2;
  std::vector<std::unique_ptr<MobController>> mobs;
  mobs.push_back(MakeEnemy(1));
  mobs.push_back(MakeEnemy(1));
  // Start does not ask the limit for places, so the test does it for both mobs and the count
  // stands at 2.
  for (const auto& mob : mobs) manager_->AllowAddOneMob(*mob);
  Start(std::move(mobs));
  Hit(*enemies_[0], 10);
  // Nothing here calls MobKilled directly: the count falls from 2 to 1 as a result of the damage
  // event alone.
  EXPECT_EQ(manager_->LoadedMobs(), 1);
}

}  // namespace
}  // namespace zavudu::testing
