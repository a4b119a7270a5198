#include "animation/requests/animator_states_controller.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "devtools/levels/debug_level_ui_controller.h"
#include "devtools/mobs/mob_debug_loader.h"
#include "devtools/starting/starting_characters_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// The real game's developer tools, which builds for players leave out.
class DeveloperToolsTest : public GameTest {
 protected:
  /// The animation controllers of the enemies in the level in play.
  std::vector<AnimatorStatesController*> EnemyAnimations() {
    std::vector<AnimatorStatesController*> controllers;
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    if (!mobs) return controllers;
    for (const auto& mob : mobs->EnemyMobs()) {
      MobView* view = mob->ViewController ? mob->ViewController->View() : nullptr;
      if (view && view->animatorController) controllers.push_back(view->animatorController.get());
    }
    return controllers;
  }

  static UIShootingHierarchy& ShootingScreen() {
    return *engine::FindComponent<UIShootingHierarchy>(engine::Inactive::Include);
  }
};

// Offline the admin service cannot be asked: each try is reported and the next one runs. A
// retail build has no such tool.
TEST_F(DeveloperToolsTest, CreatingAStartingCharacterOfflineIsReportedEachTime) {
  StartAndPlay();
  if (CompileConstants::RETAIL) {
    EXPECT_FALSE(Root().shared.TryGet<StartingCharactersController>());
    return;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    StartingCharacters::Create("offline");
    Step();
    EXPECT_FALSE(TakeReports().empty());
  }
  EXPECT_TRUE(Playing());
}

// The shooting screen's level buttons work before the console has ever been opened. A release
// build hides them.
TEST_F(DeveloperToolsTest, TheShootingScreensLevelButtonsMoveBetweenLevelsFromTheFirstPress) {
  StartAndPlay();
  ASSERT_EQ(LevelNumber(), 0);
  EXPECT_FALSE(Root().shared.TryGet<DebugLevelUiController>());
  if (CompileConstants::RELEASE) {
    EXPECT_FALSE(engine::TouchPointOf(*ShootingScreen().nextLevel));
    EXPECT_FALSE(engine::TouchPointOf(*ShootingScreen().prevLevel));
    return;
  }

  engine::testing::Tap(*ShootingScreen().nextLevel);
  ASSERT_TRUE(PlayUntil([this] { return LevelNumber() == 1; }));
  EXPECT_TRUE(Root().shared.TryGet<DebugLevelUiController>());

  engine::testing::Tap(*ShootingScreen().prevLevel);
  EXPECT_TRUE(PlayUntil([this] { return LevelNumber() == 0; }));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The console's clip player, made in the root context as the console makes it, reaches the
// enemies of the level below.
TEST_F(DeveloperToolsTest, PlayMobClipHasTheEnemiesOfTheLevelPlayTheClip) {
  StartAndPlay();
  ASSERT_TRUE(StepUntil([this] { return !EnemyAnimations().empty(); }));
  std::vector<std::string> started;
  for (AnimatorStatesController* controller : EnemyAnimations()) {
    controller->AnimationStarted.Subscribe(
        this, [&started](const AnimationArgs& args) { started.push_back(args.stateName); });
  }

  Root().GetSharedObject<MobDebugLoader>()->PlayMobClip("hit");
  EXPECT_EQ(std::ranges::count(started, "hit"), std::ssize(EnemyAnimations()));
  started.clear();
  Root().GetSharedObject<MobDebugLoader>()->PlayMobClip("no such clip");
  EXPECT_EQ(std::ranges::count(started, "no such clip"), 0);
  Step();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
