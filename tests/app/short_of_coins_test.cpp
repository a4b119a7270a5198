#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace zavudu::testing {
namespace {

class ShortOfCoinsTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ShortOfCoinsTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  MainUiModel::Tab Tab() { return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(); }

  static UIInventoryScrollItemHierarchy* CardPriced(const std::string& price) {
    for (UIInventoryScrollItemHierarchy* card :
         engine::FindComponents<UIInventoryScrollItemHierarchy>())
      if (card->Object().ActiveInHierarchy() && !card->lockIcon->ActiveSelf() &&
          engine::TouchPointOf(*card->button) && card->price->Object().ActiveInHierarchy() &&
          card->price->Label->GetText() == price)
        return card;
    return nullptr;
  }
};

// "Buy" on the bandana, 150 coins, with 130 opens the shop, where more coins are sold, and a notice
// there says how many are missing. The back key then returns to the armory on the bandana, and the
// next press leaves the armory for the campaign, as it leaves every tab. A shop opened from the tab
// bar over the armory steps back to the armory the same way.
TEST_P(ShortOfCoinsTest, TheShopThatAShortPurchaseOpensSaysWhyAndStepsBackToTheArmory) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(SetCoins(130));
  TapTab(MainUiModel::Tab::Inventory);
  ASSERT_NO_FATAL_FAILURE(TapTheArmoryTab(4));
  UIInventoryScrollItemHierarchy* bandana = CardPriced("150");
  ASSERT_TRUE(bandana) << "the bandana, for 150 coins";
  engine::testing::Tap(*bandana->button);
  StepSeconds(0.3);
  const auto* preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  ASSERT_EQ(preview->title->GetText(), "Bandana");
  engine::testing::Tap(*preview->button->Button);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(StepUntil([&] { return notice->EventGroup->Object().ActiveInHierarchy(); }, 30));
  EXPECT_EQ(notice->EventText->GetText(), "Not enough coins: 20 more needed");
  StepSeconds(0.3);
  SaveShot(Format("short-of-coins-shop-{0}x{1}", GetParam().width, GetParam().height));
  EXPECT_EQ(Tab(), MainUiModel::Tab::Shop);
  EXPECT_EQ(Coins(), 130) << "nothing bought";

  PressBack();
  EXPECT_EQ(Tab(), MainUiModel::Tab::Inventory) << "back where the player came from";
  StepSeconds(0.5);
  SaveShot(Format("short-of-coins-back-{0}x{1}", GetParam().width, GetParam().height));
  EXPECT_EQ(engine::FindComponent<UIInventoryItemPreviewHierarchy>()->title->GetText(), "Bandana");
  PressBack();
  EXPECT_EQ(Tab(), MainUiModel::Tab::Nothing);

  TapTab(MainUiModel::Tab::Inventory);
  TapTab(MainUiModel::Tab::Shop);
  PressBack();
  EXPECT_EQ(Tab(), MainUiModel::Tab::Inventory) << "the tab bar's shop is a tab like the others";
  PressBack();
  EXPECT_EQ(Tab(), MainUiModel::Tab::Nothing);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ShortOfCoinsTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
