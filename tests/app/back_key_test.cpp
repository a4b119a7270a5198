#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/shop_item_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kCoinsForAd = 11;

/// The real game in a level, played with the phone's back key: Escape, as the desktop maps it.
class BackKeyTest : public GameTest {
 protected:
  void PressBack() {
    engine::Input& input = engine::Get<engine::Input>();
    input.SetKey(engine::Key::Escape, true);
    Step();
    input.SetKey(engine::Key::Escape, false);
    StepSeconds(0.5);
  }

  bool OptionsShown() {
    const auto window =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement(UiUiElement::GameOptionsWindow);
    return window && window->IsActive();
  }

  bool Aiming() { return Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming(); }
};

// In a battle the key pauses it with the options; again, it closes them and the battle goes on.
// In the scope it only leaves the scope.
TEST_F(BackKeyTest, TheBackKeyPausesTheBattleClosesTheOptionsAndLeavesTheScope) {
  StartAndPlay();
  StepSeconds(1);
  PressBack();
  ASSERT_TRUE(OptionsShown()) << "the battle pauses";
  EXPECT_EQ(engine::time::Scale(), 0);
  PressBack();
  EXPECT_FALSE(OptionsShown());
  EXPECT_EQ(engine::time::Scale(), 1);

  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  engine::Input& input = engine::Get<engine::Input>();
  input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
  ASSERT_TRUE(StepUntil([&] { return Aiming(); }, 120));
  PressBack();
  EXPECT_FALSE(Aiming());
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";
  input.ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A window over the battle closes, and only closes; a tab is left for the battle.
TEST_F(BackKeyTest, TheBackKeyClosesTheTopWindowAndLeavesATab) {
  StartAndPlay();
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(kCoinsForAd));
  StepSeconds(0.7);
  ASSERT_TRUE(offers->SelectedProduct());
  PressBack();
  EXPECT_FALSE(offers->SelectedProduct()) << "the card's window closed";
  EXPECT_FALSE(OptionsShown()) << "one step back at a time";

  Ref<engine::Button> shopTab;
  for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
    for (const auto& button : bar->buttons)
      if (button->tab == MainUiModel::Tab::Shop) shopTab = button->button;
  ASSERT_TRUE(shopTab && engine::TouchPointOf(*shopTab));
  engine::testing::Tap(*shopTab);
  StepSeconds(0.5);
  const auto tab = [this] { return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(); };
  ASSERT_EQ(tab(), MainUiModel::Tab::Shop);
  PressBack();
  EXPECT_EQ(tab(), MainUiModel::Tab::Nothing);
  EXPECT_FALSE(OptionsShown());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
