/*
 * Plays the whole game with SandboxStore put in place of the store that the build registers, and
 * works it by taps. Tapping Buy on the pass's card raises a placeholder view, and its buy or
 * cancel button decides the purchase. The tests then read the outcome from the shared model's
 * subscription record, the purchase-complete window and the journal. The store has to be put in
 * again after each relaunch, before the level is waited for.
 */
#include "shop/store/sandbox_store.h"

#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "engine/files/journal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/time/time_utils.h"
#include "meta/menu/main_ui_model.h"
#include "model/schema/shop_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/store/desktop_store.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

// The sandbox store of development builds in the real game, on the packaged content: the pass is
// offered at its authored price, the placeholder buys or cancels, and the pass runs for a week.

namespace zavudu::testing {
namespace {

// One id serves for the pass's shop item, its in-app entry and its subscription record.
constexpr int32_t kPass = 4;
constexpr int32_t kTicketsPack = 3;
constexpr int32_t kShopWindow = 2;

class SandboxStoreTest : public GameTest {
 protected:
  /// Started with the sandbox store, consent given, in the first level.
  void EnterLevel() {
    StartGame();
    UseSandbox();
    ASSERT_TRUE(GiveConsent());
    WaitForLevel();
  }
  // Removes the registered store before adding the sandbox under the same interface, so that
  // lookups find the sandbox in release builds too. A relaunch registers the build's own store
  // again and undoes this.
  void UseSandbox() {
    Permanent()->shared.Remove<IStoreService>();
    Permanent()->shared.AddAlias<SandboxStore, IStoreService>();
  }
  void WaitForLevel() {
    // Shop() is null until the UI manager and the shop's element exist, so this waits for the shop
    // as well as for play to begin.
    ASSERT_TRUE(PlayUntil([this] { return Shop() && Playing(); }));
    Step(30);
  }

  SandboxStore& Store() {
    // A cast to a reference throws std::bad_cast if another store is registered, so a forgotten
    // UseSandbox() shows at once.
    return dynamic_cast<SandboxStore&>(*Permanent()->GetSharedObject<IStoreService>());
  }
  Ref<UIManager> Ui() { return Permanent()->TryFindServiceDebug<UIManager>(); }
  Ref<UIShopWindow> Shop() {
    // Early in a launch there is no UI manager yet, and WaitForLevel already polls this; null then
    // means "not yet".
    const Ref<UIManager> ui = Ui();
    return ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  }
  bool Completed() {
    return Ui()
        ->TryGetElement<UIPurchaseCompleteWindow>(ShopConstructorUiElement::PurchaseComplete)
        ->IsActive();
  }
  // The pass counts as running for as long as its record exists. An expired pass has no record,
  // rather than one marked as ended.
  bool Subscribed() {
    return static_cast<bool>(
        Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<SubscriptionSharedModel>(
            kPass));
  }
  // Needs the shop and its slot for the pass to exist already, as neither is checked for null
  // here.
  engine::SceneObject& PassCard() {
    return Shop()->TryGetItem(kPass)->Widget().Hierarchy().Object();
  }
  void TapBuy() {
    // A touch on the screen and not a direct call, so the card has to be scrolled into view first.
    engine::testing::Tap(*PassCard().Find("Card/Buy")->GetComponent<engine::Button>());
    Step();
  }
  /// Taps a button of the placeholder, which must be showing.
  void Answer(const char* button) {
    const auto view = engine::FindComponent<SandboxPurchaseView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->price->GetText(), "$4.99");
    // Any word other than "buy" cancels.
    engine::testing::Tap(*(std::string_view(button) == "buy" ? view->buy : view->cancel));
    Step();
  }
};

TEST_F(SandboxStoreTest, DevelopmentBuildsSellEveryPricedProductAtItsAuthoredPrice) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  WaitForLevel();
  // Looked up before UseSandbox() replaces it, as this is the store that the build chose for
  // itself.
  const Ref<IStoreService> store = Permanent()->GetSharedObject<IStoreService>();
  if constexpr (CompileConstants::RELEASE) {
    EXPECT_TRUE(dynamic_cast<DesktopStore*>(store.Get()));
  } else {
    EXPECT_TRUE(dynamic_cast<SandboxStore*>(store.Get()));
  }

  UseSandbox();
  const Content& content = *Permanent()->content;
  const auto pack = Store().TryGetProduct(*content.Get<InappsEntry>(kTicketsPack));
  ASSERT_TRUE(pack);
  EXPECT_EQ(pack->localizedPrice, "$1.99");
  // An exact comparison: the price has to be the double nearest to 1.99, not one that went through
  // a float.
  EXPECT_EQ(pack->price, 1.99);
  EXPECT_EQ(pack->currencyCode, "USD");
  EXPECT_TRUE(Store().TryGetProduct(*content.Get<InappsEntry>(kPass)));
  // Being on sale does not make the pass owned: before a purchase the store has no subscription
  // for it.
  EXPECT_FALSE(Store().TryGetSubscription(*content.Get<ShopItemsEntry>(kPass)));
}

TEST_F(SandboxStoreTest, ThePlaceholderCancelsOrBuysAndThePassRunsForAWeek) {
  EnterLevel();
  Permanent()->TryFindServiceDebug<WindowsManager>()->OpenWindow(kShopWindow, true);
  Step(40);
  Shop()->ScrollTo(kPass);
  StepSeconds(0.5);
  EXPECT_EQ(PassCard().Find("Card/Buy/Label")->GetComponent<engine::Text>()->GetText(), "$4.99");

  TapBuy();
  ASSERT_TRUE(Store().IsShowing());
  // Cancelling comes first, while no purchase has yet left a record or a window that could hide a
  // wrong result.
  Answer("cancel");
  EXPECT_FALSE(Store().IsShowing());
  EXPECT_FALSE(Subscribed());
  EXPECT_FALSE(Completed());

  TapBuy();
  Answer("buy");
  EXPECT_TRUE(Subscribed());
  EXPECT_TRUE(Completed());
  const std::string journal = engine::Get<engine::Journal>().Read();
  EXPECT_NE(journal.find("store: purchase vip_pass cancelled"), std::string::npos);
  EXPECT_NE(journal.find("store: purchase vip_pass bought"), std::string::npos);

  // The store remembers the pass across a launch, and ends it after a week.
  const int64_t week = 7 * TimeUtils::SECONDS_IN_ONE_DAY * 1000LL;
  // 604,800,000 ms less 60,000 stops a minute short of the week, and the 120,000 added later lands
  // a minute past it. The margins absorb the seconds that play itself takes.
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + week - 60'000);
  RelaunchGame();
  UseSandbox();
  WaitForLevel();
  EXPECT_TRUE(Subscribed());
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + 120'000);
  RelaunchGame();
  UseSandbox();
  WaitForLevel();
  EXPECT_FALSE(Subscribed());
}

// The confirmation stands over the tab bar and the header that the shop shows: while it is up no
// finger reaches a tab, and a tap where one lies leaves it up and the purchase waiting. The back
// key then closes it, and only it, and the purchase finishes.
TEST_F(SandboxStoreTest, TheConfirmationCoversTheTabBarOfTheShop) {
  // A fatal failure inside a helper returns from the helper only; the wrapper stops the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  UseSandbox();
  ASSERT_NO_FATAL_FAILURE(TapTab(MainUiModel::Tab::Shop));
  ASSERT_EQ(Permanent()->TryFindServiceDebug<WindowsManager>()->CurrentWindow(), kShopWindow);
  // The points are taken while the tabs can still be touched, since under the confirmation
  // TabButton() finds none. The shop's own tab is left out: tapping it could not change the
  // current tab.
  std::vector<engine::Vec2> tabs;
  for (const auto tab : {MainUiModel::Tab::Nothing, MainUiModel::Tab::Inventory,
                         MainUiModel::Tab::Contracts, MainUiModel::Tab::CityBuilder})
    if (const Ref<engine::Button> button = TabButton(tab))
      tabs.push_back(*engine::TouchPointOf(*button));
  // With no points, the loop of taps below would pass without testing anything.
  ASSERT_FALSE(tabs.empty());
  Shop()->ScrollTo(kPass);
  StepSeconds(0.5);
  TapBuy();
  Answer("buy");
  ASSERT_TRUE(Completed());
  StepSeconds(0.5);
  SaveShot("purchase-complete-over-the-shop");

  // The card stays not interactable until its purchase has finished, so this group tells whether
  // the purchase is still waiting.
  engine::CanvasGroup& card = *PassCard().GetComponent<engine::CanvasGroup>();
  for (const auto tab :
       {MainUiModel::Tab::Nothing, MainUiModel::Tab::Shop, MainUiModel::Tab::Inventory,
        MainUiModel::Tab::Contracts, MainUiModel::Tab::CityBuilder})
    EXPECT_FALSE(TabButton(tab)) << "tab " << static_cast<int>(tab) << " is in reach";
  const auto header = engine::FindComponent<UIHeaderResourcesHierarchy>();
  ASSERT_TRUE(header);
  // It is not enough that the header gets no tap: the object hit at its centre has to belong to
  // the confirmation, which its path shows.
  const engine::SceneObject* overHeader =
      engine::UiObjectAt(engine::RectTransform::Of(header->Object()).WorldRect().Center());
  ASSERT_TRUE(overHeader);
  EXPECT_NE(overHeader->Path().find("PurchaseComplete"), std::string::npos)
      << overHeader->Path() << " takes a tap on the header";
  for (const engine::Vec2& point : tabs) {
    engine::testing::Tap(point);
    StepSeconds(0.5);
    EXPECT_TRUE(Completed()) << "a tap at " << point.x << ", " << point.y << " dismissed it";
    EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(),
              MainUiModel::Tab::Shop);
    EXPECT_FALSE(card.Interactable()) << "the purchase finished behind it";
  }

  // The back key closes it as its button does, and leaves the shop open.
  PressBack();
  // The purchase finishes some time after the window closes, and only then does the card become
  // interactable again.
  StepSeconds(2.5);
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(), MainUiModel::Tab::Shop);
  EXPECT_FALSE(Completed());
  EXPECT_TRUE(card.Interactable());
  EXPECT_TRUE(Subscribed());
  // Turns each exception reported during the test into a failure, even where every check above
  // held.
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
