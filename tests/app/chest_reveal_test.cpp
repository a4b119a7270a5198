#include <string>

#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "meta/items/item_window_views.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

bool Reachable(const Ref<engine::Button>& button) {
  return button && engine::TouchPointOf(*button);
}
bool Reachable(const Ref<UILabeledButton>& button) { return button && Reachable(button->Button); }

class ChestRevealTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ChestRevealTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  int LevelNumber() {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->SceneEntry() && Playing() ? scene->levelArgs.globalLevelIndex : -1;
  }

  static engine::Button* ClaimButton(const UIWaveCompleteHierarchy& result) {
    for (const Ref<UILabeledButton>& button : {result.claimButton, result.claimAdditionalButton})
      if (Reachable(button)) return button->Button.Get();
    return nullptr;
  }

  static bool AnyFreeChest(const UIWaveCompleteHierarchy& result) {
    if (!result.chests) return false;
    for (const auto& chest : result.chests->items)
      if (chest && Reachable(chest->freeButton)) return true;
    return false;
  }

  UIWaveCompleteHierarchy& WinLevel(int level) {
    EXPECT_TRUE(PlayUntil([&] {
      const auto item = engine::FindComponent<UIItemWindowHierarchy>();
      if (item && Reachable(item->closeButton)) engine::testing::Tap(*item->closeButton);
      return LevelNumber() == level;
    }));
    const auto windows = [this] { return Root().TryFindServiceDebug<WindowsManager>(); };
    UIWaveCompleteHierarchy* result = nullptr;
    int frame = 0;
    EXPECT_TRUE(StepUntil([&] {
      if (windows() && windows()->CurrentWindow() != 0) windows()->CloseWindow();
      result = engine::FindComponent<UIWaveCompleteHierarchy>();
      if (result && (ClaimButton(*result) || AnyFreeChest(*result))) return true;
      if (Playing() && ++frame % 30 == 0)
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
      return false;
    }));
    return *result;
  }

  UIThreeChestsHierarchy& WinUpToTheChests() {
    StartAndPlay();
    for (int level = 0; level < 3; ++level) engine::testing::Tap(*ClaimButton(WinLevel(level)));
    UIWaveCompleteHierarchy& result = WinLevel(3);
    StepSeconds(2);
    return *result.chests;
  }

  static bool AnAdReachable(const UIThreeChestsHierarchy& chests) {
    for (const auto& chest : chests.items)
      if (Reachable(chest->adButton->Button)) return true;
    return false;
  }
};

// In a window that draws three frames a second, the free chest shows its coins within a second and
// a half, and until it does no other chest's ad takes a tap: an ad started then would hide what
// the chest paid.
TEST_P(ChestRevealTest, TheFreeChestShowsItsPayBeforeAnotherChestTakesATap) {
  UIThreeChestsHierarchy& chests = WinUpToTheChests();
  const auto& chest = chests.items[0];
  clock_.SetFrameSeconds(1.0 / 3);
  engine::testing::Tap(*chest->freeButton->Button);
  int frames = 0;
  for (; frames < 5 && !chest->claimedState->ActiveInHierarchy(); ++frames) {
    EXPECT_FALSE(AnAdReachable(chests)) << "frame " << frames;
    if (frames == 0) SaveShot(Format("chest-opening-{0}x{1}", GetParam().width, GetParam().height));
    Step();
  }
  ASSERT_TRUE(chest->claimedState->ActiveInHierarchy()) << "the chest shows what it paid";
  EXPECT_EQ(chest->count->GetText(), "100");
  Step();
  EXPECT_TRUE(AnAdReachable(chests)) << "then the other chests answer";
  SaveShot(Format("chest-opened-{0}x{1}", GetParam().width, GetParam().height));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ChestRevealTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
