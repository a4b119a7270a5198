/*
 * Starts the real game, then wires a child context by hand as a level and checks three things:
 * which services it gets, where its settings land, and that its UI goes when the context is
 * disposed.
 */
#include "app/level_wiring.h"

#include "animation/effects/collision_fx_controller.h"
#include "animation/effects/fx_manager.h"
#include "animation/effects/fx_scene_manager.h"
#include "core/context/context.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "support/app/game_test.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

class LevelWiringTest : public GameTest {
 protected:
  /// Started as the program starts, up to the game-loaded step, with nothing reported.
  void StartAndLoad() {
    StartGame();
    // Waits at most 600 steps for the consent controller to appear in the permanent context, the
    // sign used here that loading is done. ASSERT_TRUE needs a function that returns void, so this
    // helper cannot hand back a result.
    ASSERT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
    // ADD_FAILURE does not stop the loop, so one run lists each report taken.
    for (const ExceptionArgs& report : TakeReports()) {
      ADD_FAILURE() << report.ToString();
    }
  }
};

TEST_F(LevelWiringTest, StartUpBringsTheEffectsAndALevelGetsItsServices) {
  StartAndLoad();
  const Ref<CollisionFxController> hits = Permanent()->shared.TryGet<CollisionFxController>();
  ASSERT_TRUE(hits);
  EXPECT_TRUE(Permanent()->shared.TryGet<FXManager>());

  const Ref<Context> level = Permanent()->CreateChild("Level");
  const std::unique_ptr<ILevelWiring> wiring = MakeLevelWiring(*level);
  ASSERT_TRUE(dynamic_cast<LevelWiring*>(wiring.get()));
  wiring->RegisterServices(*level);
  // Kept until the end of the test, where the same reference must turn false.
  const Ref<UIManager> ui = level->shared.TryGet<UIManager>();
  EXPECT_TRUE(ui);
  EXPECT_TRUE(level->shared.TryGet<PlayerMobHolder>());
  EXPECT_TRUE(level->shared.TryGet<FXSceneManager>());
  EXPECT_TRUE(level->shared.TryGet<LevelSceneController>());
  EXPECT_TRUE(level->shared.TryGet<WinLoseStatusTracker>());
  EXPECT_TRUE(level->shared.TryGet<WindowsManager>());
  EXPECT_TRUE(level->shared.TryGet<ShootingControllersAgregator>());

  LevelArgs args;
  args.maxMob = 3;
  wiring->ApplyLevel(*level, args);
  EXPECT_EQ(level->shared.TryGet<MobsManager>()->maxEnemyPerScene, 3);

  // The call is given the level, but the flag is read on the controller found in the permanent
  // context. Checking both values shows that the flag follows the argument, whatever it was at
  // first.
  wiring->SetCollisionEffects(*level, true);
  EXPECT_TRUE(hits->CollisionsEnabled);
  wiring->SetCollisionEffects(*level, false);
  EXPECT_FALSE(hits->CollisionsEnabled);

  // The reference is tested one step after the disposal, not straight after it.
  level->Dispose();
  Step();
  EXPECT_FALSE(ui);
}

}  // namespace
}  // namespace zavudu::testing
