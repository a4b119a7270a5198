#include <cstdlib>

#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// The real game's tab bar, as a fresh player meets it on a small phone's screen.
class MainMenuTabsTest : public GameTest {
 protected:
  MainMenuTabsTest() { display_.SetDrawing(false); }

  /// The shown bar's button of `tab`, when a finger reaches it.
  static UIMainMenuButtonHierarchy* Button(MainUiModel::Tab tab) {
    for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
      for (const auto& each : bar->buttons)
        if (each->tab == tab && each->button && engine::TouchPointOf(*each->button))
          return each.Get();
    return nullptr;
  }

  /// The tab's name, drawn beside its lock.
  static std::string LockedName(UIMainMenuButtonHierarchy& button) {
    engine::SceneObject* name = button.lockIcon->Object().Find("Name");
    const engine::Text* text = name ? name->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "";
  }

  MainUiModel::Tab CurrentTab() {
    return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get();
  }

  /// Plays the level to its end screen with the console's kill of every enemy.
  [[nodiscard]] bool WinTheLevel() {
    const auto states = Permanent()->GetSharedObject<GameStateManager>();
    int frame = 0;
    return PlayUntil([&] {
      if (Playing() && ++frame % 30 == 0)
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
      return states->GetProgress() == LevelProgress::EndScreen;
    });
  }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME.png.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    engine::WriteFileAtomically(Format("{0}/{1}.png", folder, name), display_.Capture().ToPng());
  }

  engine::OffscreenDisplay display_{{360, 640}};
};

// A locked tab shows its own name with a lock, and under it the stage that opens it; a tap only
// says so. Once that stage is won the tab is drawn open with its name, and opens.
TEST_F(MainMenuTabsTest, ALockedTabNamesItselfAndTheStageThatOpensIt) {
  StartAndPlay();
  UIMainMenuButtonHierarchy* armory = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (armory = Button(MainUiModel::Tab::Inventory)); }, 600));
  ASSERT_TRUE(armory->lockIcon->Object().ActiveSelf()) << "a fresh player's armory is locked";
  EXPECT_EQ(LockedName(*armory), "Armory");
  EXPECT_EQ(armory->label->GetText(), "Stage 1-1");
  engine::testing::Tap(*armory->button);
  StepSeconds(0.15);
  Shot("tabs-locked");
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Nothing) << "a locked tab does not open";

  ASSERT_TRUE(WinTheLevel());
  engine::Control* claim = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (claim = ResultClaim()); }, 600));
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] {
    armory = Button(MainUiModel::Tab::Inventory);
    return Playing() && armory && !armory->lockIcon->Object().ActiveSelf();
  })) << "the armory opens once the first stage is won";
  EXPECT_EQ(armory->label->GetText(), "Armory");
  engine::testing::Tap(*armory->button);
  StepSeconds(0.5);
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
  Shot("tabs-armory");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The bar stands under a wave until its first aim; once the fight is on no tab can take the player
// out of it, and the bar is back for the next wave.
TEST_F(MainMenuTabsTest, TheTabBarLeavesAWaveOnceItsFightIsOnAndComesBackForTheNext) {
  StartAndPlay();
  ASSERT_TRUE(StepUntil([&] { return Button(MainUiModel::Tab::Nothing); }, 600))
      << "the bar shows at the level's start";
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120));
  input.ReleaseTouch(0);
  ASSERT_TRUE(StepUntil([&] { return !aiming->IsAiming(); }, 120));
  StepSeconds(0.5);
  Shot("tabs-fight");
  EXPECT_FALSE(Button(MainUiModel::Tab::Nothing)) << "the bar is hidden between shots";

  ASSERT_TRUE(WinTheLevel());
  engine::Control* claim = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (claim = ResultClaim()); }, 600));
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Playing() && Button(MainUiModel::Tab::Nothing); }))
      << "the bar is back for the next wave";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
