#include <string>
#include <utility>

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "meta/menu/main_ui_model.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kEnergyRefill = 13;
constexpr int32_t kTicketsForGems = 15;
constexpr int32_t kCarbine = 14;

/// The shop tab of the real game, scrolled by a finger.
class ShopScrollTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ShopScrollTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  Ref<UIShopWindow> Shop() {
    const auto ui = Permanent()->TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  }
  engine::ScrollView& Scroll() { return *engine::FindComponent<UIShopHierarchy>()->scroll; }
  float Position() { return Scroll().NormalizedPosition().y; }
  /// The price button of the card of that shop item.
  engine::Button& Buy(int32_t shopItemId) {
    return *Shop()
                ->TryGetItem(shopItemId)
                ->Widget()
                .Hierarchy()
                .Object()
                .Find("Buy")
                ->GetComponent<engine::Button>();
  }
  /// A finger's tap, as a mouse gives it: down for a few frames.
  void TapAsAFinger(const engine::Button& button) {
    const std::optional<engine::Vec2> point = engine::TouchPointOf(button);
    ASSERT_TRUE(point) << button.Object().Path() << " is out of reach";
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *point);
    StepSeconds(0.12f);
    input.ReleaseTouch(0);
  }
  void Shot(const std::string& name) {
    SaveShot(Format("shop-scroll-{0}-{1}x{2}", name, GetParam().width, GetParam().height));
  }
};

// Scrolled down by a finger, the shop stays where the finger left it after a tap on a lower card,
// whether the player cannot pay it (gems, which no card sells) or can, once its coins have flown,
// and after a weapon's purchase, whose card then goes. (Short of coins, the shop turns on its own
// to the card that sells them, as the shop screens' test holds.)
TEST_P(ShopScrollTest, AShopScrolledDownStaysThereAfterATapOnALowerCard) {
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  ASSERT_NO_FATAL_FAILURE(SetCoins(500));
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_TRUE(Shop() && Shop()->IsActive());
  const engine::Rect view = engine::RectTransform::Of(Scroll().Object()).WorldRect();
  const engine::Vec2 from{view.Center().x, view.y + view.height * 0.3f};
  engine::testing::Drag(from, from + engine::Vec2(0, view.height * 0.25f), 20);
  // Until the fling has died away.
  float last = -1;
  ASSERT_TRUE(StepUntil([&] { return std::exchange(last, Position()) == last; }, 600));
  const float scrolled = Position();
  ASSERT_LT(scrolled, 0.9f) << "the drag scrolled the shop down";
  Shot("scrolled");

  TapAsAFinger(Buy(kTicketsForGems));
  StepSeconds(1);
  Shot("after-the-gems");
  EXPECT_NEAR(Position(), scrolled, 0.01f) << "after a tap on a card that the player cannot pay";

  TapAsAFinger(Buy(kEnergyRefill));
  StepSeconds(3);
  EXPECT_EQ(Coins(), 300) << "the refill is bought";
  Shot("after-the-refill");
  EXPECT_NEAR(Position(), scrolled, 0.01f) << "after a purchase, once its coins have flown";

  TapAsAFinger(Buy(kCarbine));
  StepSeconds(3);
  EXPECT_EQ(Coins(), 0) << "the carbine is bought";
  Shot("after-the-carbine");
  EXPECT_NEAR(Position(), scrolled, 0.01f) << "after a weapon's purchase";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopScrollTest,
                         ::testing::Values(engine::ScreenSize{360, 640},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
