#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "meta/items/item_window_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/chests/ui_three_chests_item.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

/// Taps `button` when a finger reaches it; true when it did.
bool TapIfReached(const engine::Control* button) {
  if (!button || !engine::TouchPointOf(*button)) return false;
  engine::testing::Tap(*button);
  return true;
}

/// Every button that ends a stage's last result: a free chest, the chests' "no thanks", the
/// claim and the next stage's button, each tapped where a finger reaches it.
void AnswerTheStagesEnd() {
  const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
  if (!result) return;
  if (result->chests && result->chests->Object().ActiveInHierarchy()) {
    for (const Ref<UIThreeChestsItemHierarchy>& chest : result->chests->items)
      if (chest && chest->freeButton) TapIfReached(chest->freeButton->Button.Get());
    if (result->chests->declineButton) TapIfReached(result->chests->declineButton->Button.Get());
  }
  if (result->nextStageButton) TapIfReached(result->nextStageButton->Button.Get());
}

bool LevelStartShown() {
  const auto panel = engine::FindComponent<UILevelStartWidgetsHierarchy>();
  return panel && panel->Object().ActiveInHierarchy();
}

using StageStartTest = GameTest;

// The stage after a won stage, played on from its end through the map, its offers and the hero's
// screen, opens its first wave on the stage's panel and hint, as a first wave does.
TEST_F(StageStartTest, TheStagePlayedOnFromTheLastOneOpensOnItsPanel) {
  StartAndPlay();
  PlayOnFrom(7);
  const auto level = [this] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene ? scene->levelArgs.globalLevelIndex : -1;
  };
  ASSERT_EQ(level(), 7) << "the second stage's boss wave";
  int frame = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (level() == 7 && Playing() && ++frame % 30 == 0)
          Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
        if (engine::Control* claim = ResultClaim()) engine::testing::Tap(*claim);
        AnswerTheStagesEnd();
        if (const auto item = engine::FindComponent<UIItemWindowHierarchy>())
          TapIfReached(item->closeButton.Get());
        if (const auto map = engine::FindComponent<UIChaptersMapHierarchy>())
          if (map->playButton) TapIfReached(map->playButton->Button.Get());
        PassTheScreensBefore();
        return level() == 8 && Playing();
      },
      7200));
  StepSeconds(1);
  SaveShot("stage-3-played-on");
  ASSERT_TRUE(LevelStartShown()) << "the first wave's panel and hint";
  // Its pistols fire by themselves on a bandit, and not on a release: the hint names them and says
  // so.
  EXPECT_EQ(engine::FindComponent<UILevelStartWidgetsHierarchy>()->tapAimLabel->GetText(),
            "In hand: Twin pistols\nDrag to look, hold to aim at a bandit\nThese pistols fire on "
            "their own");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
