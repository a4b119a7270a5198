#include <cstdlib>
#include <glm/geometric.hpp>
#include <map>

#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/schema/shop_models.h"
#include "model/shop/offer_commands.h"
#include "model/store/shared_model_manager.h"
#include "shop/header/ui_flying_icons_controller.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/offer_window/ui_offer_buttons_controller.h"
#include "shop/offer_window/ui_offers_window.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "ui/battle/money/money_events.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

// The shop's screens in the real game, on the packaged content: the shop tab, the offers window
// and the header money, driven by taps. With ZAVUDU_SHOTS naming a folder, the pictures are kept.

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;
constexpr int32_t kTickets = 5;
constexpr int32_t kGems = 3;
constexpr int32_t kShopWindow = 2;

class ShopScreens : public GameTest {
 protected:
  /// Started, consent given, and the first level's screens registered.
  void EnterLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Shop() && Playing(); }));
    Step(30);
  }

  Ref<UIManager> Ui() { return Permanent()->TryFindServiceDebug<UIManager>(); }
  Ref<UIShopWindow> Shop() {
    const Ref<UIManager> ui = Ui();
    return ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  }
  Ref<UIOffersWindow> Offers() {
    return Ui()->TryGetElement<UIOffersWindow>(ZavuduOffersUiElement::Offer);
  }
  Ref<UIHeaderResourcesController> Header() {
    return Ui()->TryGetElement<UIHeaderResourcesController>(UiUiElement::HeaderMoney);
  }
  Ref<WindowsManager> Windows() { return Permanent()->TryFindServiceDebug<WindowsManager>(); }
  ISharedModelManager& Model() { return *Permanent()->GetSharedObject<ISharedModelManager>(); }
  template <class Command>
  void Run(Command command) {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  }
  void Give(int32_t money, int32_t value) { Run(AddMoneyCommand{.Id = money, .Value = value}); }
  int32_t Balance(int32_t money) { return MoneyUtils::GetValue(Model(), money); }

  /// As the main menu's shop tab opens it, over whatever window is open.
  void OpenShop() {
    Windows()->OpenWindow(kShopWindow, true);
    Step(40);
  }
  /// The shop slot of that shop item.
  UIShopInnerItemConstructor& Slot(int32_t shopItemId) { return *Shop()->TryGetItem(shopItemId); }
  engine::SceneObject& SlotView(int32_t shopItemId) {
    return Slot(shopItemId).Widget().Hierarchy().Object();
  }
  std::string Text(engine::SceneObject& root, const std::string& path) {
    return root.Find(path)->GetComponent<engine::Text>()->GetText();
  }
  /// Scrolls the shop to the item's slot, then taps the button at `path` in its card.
  void TapInSlot(int32_t shopItemId, const std::string& path) {
    Shop()->ScrollTo(shopItemId);
    StepSeconds(0.5);
    engine::testing::Tap(*SlotView(shopItemId).Find(path)->GetComponent<engine::Button>());
  }
};

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

TEST_F(ShopScreens, ACardSellsWhatItShowsAndTheHeaderShowsWhatThePlayerHas) {
  EnterLevel();
  // Earned while the header was hidden: the shop's header shows it when the shop opens.
  Give(kCoins, 2000);
  StepSeconds(1.1);
  OpenShop();
  ASSERT_TRUE(Shop()->IsActive());
  EXPECT_EQ(Text(SlotView(10), "Title"), "Ticket bundle");
  EXPECT_EQ(Text(SlotView(10), "Bonus/Reward/Label"), "+3");
  EXPECT_EQ(Text(SlotView(10), "Buy/Price/Label"), "1500");
  const Ref<ResourceWidgetController> coins = Header()->TryGetWidget(kCoins);
  EXPECT_EQ(coins->CurrentValue(), 2000);

  // The shop's settings name the sound that a purchase ends with, when its icons have landed.
  int coinSounds = 0;
  engine::Get<engine::AudioMixer>().Started.Add(
      this, [&coinSounds](const engine::AudioSource&, const engine::AudioClip& clip) {
        coinSounds += clip.Name() == "coin";
      });
  TapInSlot(10, "Buy");
  EXPECT_EQ(Balance(kCoins), 500);
  EXPECT_EQ(Balance(kTickets), 3);
  StepSeconds(2.5);
  engine::Get<engine::AudioMixer>().Started.RemoveOwnedBy(*this);
  EXPECT_EQ(coinSounds, 1);
  EXPECT_EQ(Header()->TryGetWidget(kTickets)->CurrentValue(), 3);
  EXPECT_EQ(coins->CurrentValue(), 500);
}

TEST_F(ShopScreens, ShortOfCoinsNothingIsBoughtAndTheShopTurnsToCoins) {
  EnterLevel();
  OpenShop();
  TapInSlot(14, "Buy");
  EXPECT_FALSE(Model().GetNode<ShopItemSharedModel>(14));
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(), MainUiModel::Tab::Shop);
  EXPECT_FALSE(Permanent()->GetSharedObject<ZavuduOffersManager>()->SelectedProduct());
  // The shop scrolls on its own to the card that sells coins.
  StepSeconds(0.5);
  const auto coinsForAd = SlotView(11).Find("Watch")->GetComponent<engine::Button>();
  EXPECT_TRUE(engine::TouchPointOf(*coinsForAd));

  // With the coins, the one-time weapon is bought and leaves once its icons would have landed.
  Give(kCoins, 800);
  TapInSlot(14, "Buy");
  EXPECT_EQ(Model().GetNode<ShopItemSharedModel>(14)->PurchaseCount(), 1);
  EXPECT_FALSE(SlotView(14).ActiveSelf());
}

// A price that the player cannot pay is drawn in the theme's red, and in its own colour once he
// can, as the money comes and goes; a running wait greys it whatever the money, and its ticks leave
// the colour that the money gives.
TEST_F(ShopScreens, APriceThePlayerCannotPayIsRedUntilHeCan) {
  constexpr engine::Color kShort{1.0f, 90 / 255.0f, 90 / 255.0f, 1.0f};
  EnterLevel();
  OpenShop();
  const auto price = [this](int32_t shopItemId) {
    return SlotView(shopItemId).Find("Buy/Price/Label")->GetComponent<engine::Text>()->GetColor();
  };
  EXPECT_EQ(price(10), kShort) << "1500 coins with none";
  EXPECT_EQ(price(15), kShort) << "40 gems with none";
  Give(kCoins, 150);
  StepSeconds(1.1);
  EXPECT_EQ(price(13), kShort) << "200 coins with 150, after a tick of the refill's timer";
  Give(kCoins, 100);
  StepSeconds(1.1);
  const engine::Color own = price(13);
  EXPECT_NE(own, kShort) << "200 coins with 250, after a tick";
  EXPECT_EQ(price(10), kShort) << "1500 coins with 250";

  Give(kCoins, 1250);
  Give(kGems, 40);
  Step();
  EXPECT_EQ(price(10), own) << "1500 coins with 1500";
  EXPECT_EQ(price(15), own);

  // The refill's wait greys its price; the money spent reddens the bundle's at once.
  TapInSlot(13, "Buy");
  Step();
  const engine::Color waiting = price(13);
  EXPECT_NE(waiting, own);
  EXPECT_NE(waiting, kShort);
  EXPECT_EQ(price(10), kShort) << "1500 coins with 1300";
  Give(kCoins, -Balance(kCoins));
  StepSeconds(1.1);
  EXPECT_EQ(price(13), waiting) << "the wait's grey stays, short of money too";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(ShopScreens, TheWeaponThatTheArmorySoldIsNotSoldAgain) {
  constexpr int32_t kArmoryCarbine = 5;
  constexpr int32_t kShopCarbine = 14;
  EnterLevel();
  Give(kCoins, 2000);
  OpenShop();
  ASSERT_TRUE(SlotView(kShopCarbine).ActiveSelf());

  Run(PurchaseInventoryItemCommand{.InventoryItemId = kArmoryCarbine});
  Windows()->CloseWindow();
  Step(40);
  OpenShop();
  EXPECT_FALSE(SlotView(kShopCarbine).ActiveSelf());
  EXPECT_FALSE(Model().GetNode<ShopItemSharedModel>(kShopCarbine));
}

TEST_F(ShopScreens, AnOfferOpensItsWindowClosesOnNoThanksAndClosesAfterThePurchase) {
  EnterLevel();
  Run(ActivateOfferCommand{.id = 1, .shopItemId = 1});
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  ASSERT_TRUE(offers->TryGetOffer(1));
  offers->PresentNow(*offers->TryGetOffer(1));
  Step(40);
  ASSERT_TRUE(Offers()->IsActive());
  engine::SceneObject& card = Offers()->Widget()->Hierarchy().Object();
  EXPECT_EQ(Text(card, "Card/Ribbon/Title"), "Starter pack");
  EXPECT_FALSE(card.Find("Card/Discount/Sign")->ActiveSelf());
  EXPECT_TRUE(LocalData::GetValueSafe("OFFER_SEEN_1", false));

  engine::testing::Tap(*card.Find("Card/NoThanks")->GetComponent<engine::Button>());
  Step(40);
  EXPECT_EQ(Windows()->CurrentWindow(), 0);
  EXPECT_FALSE(offers->SelectedProduct());

  // The tickets pack runs a discount, which starts as its window first shows it.
  Run(ActivateOfferCommand{.id = 3, .shopItemId = 3});
  offers->PresentNow(*offers->TryGetOffer(3));
  StepSeconds(1.1);
  engine::SceneObject& tickets = Offers()->Widget()->Hierarchy().Object();
  EXPECT_EQ(Text(tickets, "Card/Discount/Sign/Label"), "x2 VALUE");
  EXPECT_EQ(Text(tickets, "Card/Discount/Countdown/Timer/Label"),
            TimeUtils::GetTimeLeft(86400 - 1, true));
  offers->OnOfferClose();
  Step(40);

  Give(kCoins, 1500);
  offers->PresentNow(*offers->TryGetOffer(1));
  Step(40);
  engine::SceneObject& again = Offers()->Widget()->Hierarchy().Object();
  engine::testing::Tap(*again.Find("Card/Buy")->GetComponent<engine::Button>());
  EXPECT_TRUE(Model().GetNode<OfferSharedModel>(1)->Bought());
  EXPECT_EQ(Balance(kCoins), 0);
  EXPECT_EQ(Balance(kGems), 10);
  EXPECT_EQ(Windows()->CurrentWindow(), 1);
  StepSeconds(2.5);
  EXPECT_EQ(Windows()->CurrentWindow(), 0);
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

/// The shop's screens drawn on a phone, a wider and a taller window, and the desktop's landscape
/// one.
class ShopScreensLook : public ShopScreens,
                        public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ShopScreensLook() : display_(GetParam()) { display_.SetDrawing(false); }

  void Draw(const std::string& name) {
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      engine::WriteFileAtomically(
          Format("{0}/{1}-{2}x{3}.png", folder, name, GetParam().width, GetParam().height),
          picture.ToPng());
    }
  }

  engine::OffscreenDisplay display_;
};

TEST_P(ShopScreensLook, TheShopTheOfferAndTheHeaderFitTheWindow) {
  EnterLevel();
  Run(ActivateOfferCommand{.id = 2, .shopItemId = 2});
  StepSeconds(1.1);
  Draw("level");
  Give(kCoins, 1250);
  OpenShop();
  Draw("shop");
  TapInSlot(10, "Buy");
  StepSeconds(1.0);
  Draw("shop-flying");
  StepSeconds(1.5);
  Shop()->ScrollTo(4);
  StepSeconds(0.5);
  Draw("shop-pass");
  Windows()->CloseWindow();
  Step(5);

  Run(ActivateOfferCommand{.id = 1, .shopItemId = 1});
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(*offers->TryGetOffer(1));
  StepSeconds(0.5);
  Draw("offer");
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(11));
  StepSeconds(0.5);
  Draw("card-alone");
  offers->OnOfferClose();
  Step(40);

  // The pass's daily reward, as a subscriber sees it.
  const auto rewards = Ui()->TryGetElement<UIZavuduSubscriptionRewardsWindow>(
      ZavuduUiUiElement::SubscriptionRewardsWindow);
  rewards->SetActive(true);
  StepSeconds(0.5);
  Draw("pass-reward");
  EXPECT_EQ(Text(rewards->Hierarchy().Object(), "Window/Frame/Ribbon/Title"), "Sharpshooter pass");
  rewards->SetActive(false);
  Step(40);
  offers->PresentNow(*offers->TryGetOffer(1));
  StepSeconds(0.5);
  // Every text is inside its card: nothing runs off the screen.
  for (auto* text :
       Offers()->Widget()->Hierarchy().Object().GetComponentsInChildren<engine::Text>()) {
    const engine::Rect rect = engine::RectTransform::OfAuthored(text->Object()).WorldRect();
    EXPECT_GE(rect.x, 0) << text->Object().Path();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreensLook,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{720, 960},
                                           engine::ScreenSize{540, 1200},
                                           engine::ScreenSize{1000, 600}),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

TEST_F(ShopScreens, TheOfferButtonsFollowTheActiveOffersBySortAndCloseUpWhenOneIsBought) {
  EnterLevel();
  const auto buttons =
      Ui()->TryGetElement<UIOfferButtonsController>(ZavuduUiUiElement::OfferButtons);
  ASSERT_TRUE(buttons);
  buttons->SetActive(true);
  Run(ActivateOfferCommand{.id = 2, .shopItemId = 2});
  Run(ActivateOfferCommand{.id = 1, .shopItemId = 1});
  StepSeconds(1.1);
  engine::SceneObject& row = buttons->Hierarchy().Object();
  EXPECT_EQ(Text(row, "Offer1/Title"), "STARTER");
  EXPECT_EQ(Text(row, "Offer2/Title"), "TOWN");
  EXPECT_FALSE(row.Find("Offer3")->ActiveSelf());
  // The starter pack runs no discount: no sign, no countdown.
  EXPECT_FALSE(row.Find("Offer1/Sale")->ActiveSelf());
  EXPECT_FALSE(row.Find("Offer1/Countdown")->ActiveSelf());

  // The city pack shown on its own is not its offer: nothing is remembered as seen.
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(2));
  Step(40);
  ASSERT_TRUE(Offers()->IsActive());
  EXPECT_FALSE(LocalData::GetValueSafe("OFFER_SEEN_2", false));
  offers->OnOfferClose();
  Step(40);

  // The row belongs to the level's own HUD, which the closed window handed back.
  buttons->SetActive(true);
  Step();
  engine::testing::Tap(*row.Find("Offer1/Button")->GetComponent<engine::Button>());
  Step(40);
  ASSERT_EQ(Windows()->CurrentWindow(), 1);
  ASSERT_TRUE(Offers()->Widget());
  Give(kCoins, 1500);
  engine::SceneObject& card = Offers()->Widget()->Hierarchy().Object();
  engine::testing::Tap(*card.Find("Card/Buy")->GetComponent<engine::Button>());
  StepSeconds(2.5);
  EXPECT_EQ(Windows()->CurrentWindow(), 0);
  buttons->SetActive(true);
  Step();
  EXPECT_EQ(Text(row, "Offer1/Title"), "TOWN");
  EXPECT_FALSE(row.Find("Offer2")->ActiveSelf());
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

// A shop card shown alone, as when the header's plus is tapped before the level's shop has come:
// the offers window shows it with a way out.
TEST_F(ShopScreens, AShopCardShownAloneClosesByItsCross) {
  constexpr int32_t kCoinsForAd = 11;
  EnterLevel();
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(kCoinsForAd));
  Step(40);
  ASSERT_TRUE(Offers()->IsActive());
  engine::SceneObject& card = Offers()->Widget()->Hierarchy().Object();
  ASSERT_TRUE(card.Find("Close")->ActiveSelf());
  engine::testing::Tap(*card.Find("Close")->GetComponent<engine::Button>());
  Step(40);
  EXPECT_FALSE(offers->SelectedProduct());
  EXPECT_NE(Windows()->CurrentWindow(), 1);
}

TEST_F(ShopScreens, IconsSentToAWidgetLookLikeItsIcon) {
  EnterLevel();
  Header()->SetActive(true);
  Header()->SetState(HeaderResourcesStateEnum::Common);
  Step();
  const Ref<ResourceWidgetController> coins = Header()->TryGetWidget(kCoins);
  ASSERT_TRUE(coins->Icon() && coins->Icon()->GetSprite());
  SpritesEntry other;
  other.FilePath = "gem";
  const auto icons = Ui()->TryGetElement<UIFlyingIconsController>(UiUiElement::FlyingIcons);
  icons->Send(*coins, {.icon = &other, .count = 3});
  Step();
  int shown = 0;
  for (auto* icon : icons->Hierarchy().Object().GetComponentsInChildren<UIFlyingIconHierarchy>(
           engine::Inactive::Include)) {
    if (!icon->Object().ActiveSelf()) continue;
    ++shown;
    EXPECT_EQ(icon->icon->GetSprite(), coins->Icon()->GetSprite());
  }
  EXPECT_GT(shown, 0);
}

// Coins flown to the header land on its coin wherever the bar stands as they come in, and so keep
// off its number. The bar widens as the number counts up to more figures, and moves its coin; the
// coins flew to where it had stood as they left, and landed over the number's first figure.
TEST_F(ShopScreens, FlownCoinsLandOnTheCoinOfABarThatWidensAsItCountsUp) {
  EnterLevel();
  Header()->SetActive(true);
  Header()->SetState(HeaderResourcesStateEnum::Common);
  Step();
  const Ref<ResourceWidgetController> coins = Header()->TryGetWidget(kCoins);
  ASSERT_TRUE(coins->Icon());
  engine::SceneObject& coin = coins->Icon()->Object();
  AutoUpdateResourcesGlobalEvent::autoUpdate = false;
  Header()->context->events.Invoke<AutoUpdateResourcesGlobalEvent>();
  Give(kCoins, 12345);
  FlyingIconsGlobalEvent::moneyType = kCoins;
  FlyingIconsGlobalEvent::args = {.count = 10, .startPosition = {270, 300}};
  Header()->context->events.Invoke<FlyingIconsGlobalEvent>();
  const auto icons = Ui()->TryGetElement<UIFlyingIconsController>(UiUiElement::FlyingIcons);
  const engine::Vec3 before = coin.Position();
  std::map<const UIFlyingIconHierarchy*, engine::Vec3> last;
  int landed = 0;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    std::map<const UIFlyingIconHierarchy*, engine::Vec3> now;
    for (auto* flying :
         icons->Hierarchy().Object().GetComponentsInChildren<UIFlyingIconHierarchy>())
      now[flying] = flying->Object().Position();
    const float width = engine::RectTransform::Of(coin).WorldRect().width;
    for (const auto& [flying, at] : last) {
      if (now.contains(flying)) continue;
      ++landed;
      EXPECT_LT(glm::length(engine::Vec2(at - coin.Position())), width / 4)
          << "frame " << frame << ": landed " << at.x << " from the coin at " << coin.Position().x;
    }
    last = std::move(now);
    if (frame == 90) SaveShot("coins-landing-on-a-widening-bar");
  }
  EXPECT_EQ(landed, 10);
  EXPECT_NE(coin.Position().x, before.x) << "the bar widened and moved its coin";
  EXPECT_EQ(coins->CurrentValue(), 12345);
  AutoUpdateResourcesGlobalEvent::autoUpdate = true;
  Header()->context->events.Invoke<AutoUpdateResourcesGlobalEvent>();
}

TEST_F(ShopScreens, TheHeadersPlusOpensTheShopAtTheCurrencysItem) {
  EnterLevel();
  Header()->SetActive(true);
  Header()->SetState(HeaderResourcesStateEnum::Common);
  Step();
  const Ref<ResourceWidgetController> coins = Header()->TryGetWidget(kCoins);
  engine::Button& add = *coins->hierarchy->AddButton;
  ASSERT_TRUE(add.Object().ActiveInHierarchy());
  engine::testing::Tap(add);
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get(), MainUiModel::Tab::Shop);
  // Over the shop the header asks for no plus.
  OpenShop();
  EXPECT_FALSE(add.Object().ActiveSelf());
}

// A shop opened from a battle's header is left as one opened from the tab bar: by the Campaign tab.
TEST_F(ShopScreens, TheShopOpenedFromTheHeaderInABattleClosesByTheCampaignTab) {
  EnterLevel();
  Header()->SetActive(true);
  Header()->SetState(HeaderResourcesStateEnum::Common);
  Step();
  engine::testing::Tap(*Header()->TryGetWidget(kCoins)->hierarchy->AddButton);
  Step(40);
  ASSERT_EQ(Windows()->CurrentWindow(), kShopWindow);
  Ref<engine::Button> campaign;
  for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
    for (const auto& button : bar->buttons)
      if (button->tab == MainUiModel::Tab::Nothing) campaign = button->button;
  ASSERT_TRUE(campaign && engine::TouchPointOf(*campaign)) << "the tab bar shows over the shop";
  engine::testing::Tap(*campaign);
  Step(40);
  EXPECT_NE(Windows()->CurrentWindow(), kShopWindow);
  EXPECT_FALSE(Shop()->IsActive());
}

TEST_F(ShopScreens, AtMostTenIconsFlyAndTheLastLandsAfterTwoSeconds) {
  EnterLevel();
  const auto icons = Ui()->TryGetElement<UIFlyingIconsController>(UiUiElement::FlyingIcons);
  bool called = false;
  icons->Send({.count = 25, .callback = Action(&*Header(), [&called] { called = true; })});
  // Icon k leaves at 0.1 k seconds: all ten are out after 0.95 s.
  StepSeconds(0.95);
  const auto flying = [&] {
    int count = 0;
    for (auto* icon : icons->Hierarchy().Object().GetComponentsInChildren<UIFlyingIconHierarchy>(
             engine::Inactive::Include))
      count += icon->Object().ActiveSelf();
    return count;
  };
  EXPECT_EQ(flying(), 10);
  StepSeconds(1.1);
  EXPECT_EQ(flying(), 0);
  EXPECT_FALSE(called);
  StepSeconds(0.1);
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

// Taken with a ticket at 23:59:30 UTC, the daily gift waits 30 seconds and is free again at
// midnight, also in a shop that stayed open.
TEST_F(ShopScreens, TheDailyGiftTakenHalfAMinuteBeforeMidnightIsFreeAgainAtMidnight) {
  EnterLevel();
  Give(kTickets, 2);
  OpenShop();
  Shop()->ScrollTo(12);
  StepSeconds(0.5);
  constexpr int64_t kDay = TimeUtils::SECONDS_IN_ONE_DAY * 1000;
  clock_.SetUtcMilliseconds((clock_.UtcMilliseconds() / kDay + 1) * kDay - 30'000);
  engine::Button& gift = *SlotView(12).Find("Watch")->GetComponent<engine::Button>();
  EXPECT_EQ(Text(SlotView(12), "Bonus/Reward/Label"), "+100") << "the card shows what it pays";
  engine::testing::Tap(gift);
  EXPECT_EQ(Balance(kCoins), 100);
  EXPECT_EQ(Text(SlotView(12), "Timer/Running/Label"), TimeUtils::GetTimeLeft(30, true));
  StepSeconds(2.5);
  EXPECT_FALSE(SlotView(12).GetComponent<engine::CanvasGroup>()->Interactable());
  // While it waits, the card reads as claimed in place of its button.
  EXPECT_TRUE(SlotView(12).Find("Claimed")->ActiveSelf());
  EXPECT_EQ(Text(SlotView(12), "Claimed"), "Claimed");
  EXPECT_FALSE(gift.Object().ActiveSelf());

  StepSeconds(28);
  EXPECT_FALSE(SlotView(12).Find("Timer/Running")->ActiveSelf());
  EXPECT_TRUE(SlotView(12).GetComponent<engine::CanvasGroup>()->Interactable());
  EXPECT_FALSE(SlotView(12).Find("Claimed")->ActiveSelf());
  EXPECT_TRUE(gift.Object().ActiveSelf());
  engine::testing::Tap(gift);
  EXPECT_EQ(Balance(kTickets), 0);
  EXPECT_EQ(Balance(kCoins), 200);
}

// With one ticket, a tap pays at once and the coins wait five minutes; the next tap opens the
// tickets offer in place of an ad, and the one after shows the ad.
TEST_F(ShopScreens, TheLastTicketPaysThenTheTicketsOfferOpensThenTheAdShows) {
  EnterLevel();
  Run(ActivateOfferCommand{.id = 3, .shopItemId = 3});
  Give(kTickets, 1);
  OpenShop();
  TapInSlot(11, "Watch");
  EXPECT_EQ(Balance(kTickets), 0);
  EXPECT_EQ(Balance(kCoins), 100);
  StepSeconds(2.5);
  EXPECT_EQ(Text(SlotView(11), "Timer/Running/Label"), TimeUtils::GetTimeLeft(297, true));
  EXPECT_FALSE(SlotView(11).GetComponent<engine::CanvasGroup>()->Interactable());
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + 300'000);
  StepSeconds(1.1);
  ASSERT_TRUE(SlotView(11).GetComponent<engine::CanvasGroup>()->Interactable());

  TapInSlot(11, "Watch");
  Step(40);
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  ASSERT_TRUE(offers->SelectedOffer());
  EXPECT_EQ(offers->SelectedOffer()->Id(), 3);
  EXPECT_EQ(Windows()->CurrentWindow(), 1);
  EXPECT_EQ(Balance(kCoins), 100);
  offers->OnOfferClose();
  Step(40);

  OpenShop();
  TapInSlot(11, "Watch");
  EXPECT_EQ(Balance(kCoins), 100);
  // The ad plays for three seconds, then pays.
  StepSeconds(4);
  EXPECT_EQ(Balance(kCoins), 200);
  EXPECT_FALSE(offers->SelectedOffer());
}

// The desktop store of release builds knows no products: the card sold for real money shows and
// says so, and its button sells nothing. A development build's sandbox store prices it, and its
// purchase is the sandbox store's own test.
TEST_F(ShopScreens, EachBuildsStorePricesTheCardSoldForRealMoneyAsItSells) {
  EnterLevel();
  OpenShop();
  Shop()->ScrollTo(4);
  StepSeconds(0.5);
  const auto pass = SlotView(4).Find("Card/Buy")->GetComponent<engine::Button>();
  if (!CompileConstants::RELEASE) {
    EXPECT_EQ(Text(SlotView(4), "Card/Buy/Label"), "$4.99");
    EXPECT_TRUE(pass->Interactable());
    return;
  }
  EXPECT_EQ(Text(SlotView(4), "Card/Buy/Label"), "Not available");
  EXPECT_FALSE(pass->Interactable());
  engine::testing::Tap(*pass);
  Step(5);
  EXPECT_FALSE(Model().GetNode<SubscriptionSharedModel>(4));
}

TEST_F(ShopScreens, TheDailyGiftSpendsATicketAndWaitsForMidnight) {
  EnterLevel();
  Give(kTickets, 1);
  OpenShop();
  EXPECT_EQ(Text(SlotView(12), "Watch/Label"), "Get");
  TapInSlot(12, "Watch");
  EXPECT_EQ(Balance(kTickets), 0);
  EXPECT_EQ(Balance(kCoins), 100);
  StepSeconds(2.5);
  EXPECT_TRUE(SlotView(12).Find("Timer/Running")->ActiveSelf());
  EXPECT_FALSE(SlotView(12).GetComponent<engine::CanvasGroup>()->Interactable());
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

TEST_F(ShopScreens, OfTwoDueOffersOneOpensAtEachLevelStartByTheirSortAndNeitherAgainThatDay) {
  EnterLevel();
  Run(ActivateOfferCommand{.id = 2, .shopItemId = 2});
  Run(ActivateOfferCommand{.id = 1, .shopItemId = 1});
  Step(5);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Windows() && Windows()->CurrentWindow() == 1; }));
  const Ref<ZavuduOffersManager> offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  ASSERT_TRUE(offers->SelectedOffer());
  EXPECT_EQ(offers->SelectedOffer()->Id(), 1);
  Step(40);
  engine::SceneObject& card = Offers()->Widget()->Hierarchy().Object();
  engine::testing::Tap(*card.Find("Card/NoThanks")->GetComponent<engine::Button>());
  // The level goes on once the offer is closed.
  EXPECT_TRUE(PlayUntil([this] { return Playing(); }));

  // The next level start, here after a second launch, opens the other; a third opens neither.
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Windows() && Windows()->CurrentWindow() == 1; }));
  const Ref<ZavuduOffersManager> second = Permanent()->GetSharedObject<ZavuduOffersManager>();
  ASSERT_TRUE(second->SelectedOffer());
  EXPECT_EQ(second->SelectedOffer()->Id(), 2);
  Step(40);
  engine::testing::Tap(*Offers()
                            ->Widget()
                            ->Hierarchy()
                            .Object()
                            .Find("Card/NoThanks")
                            ->GetComponent<engine::Button>());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Shop() && Playing(); }));
  Step(120);
  EXPECT_EQ(Windows()->CurrentWindow(), 0);
  EXPECT_FALSE(Permanent()->GetSharedObject<ZavuduOffersManager>()->SelectedOffer());
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

// A card's "new" badge shows at its first display only: it is gone once the card is claimed and
// its coins have landed, and it does not come back when the shop opens again.
TEST_F(ShopScreens, TheNewBadgeOfACardIsGoneOnceItIsClaimedAndAfter) {
  EnterLevel();
  OpenShop();
  engine::SceneObject* badge = SlotView(11).Find("New");
  ASSERT_TRUE(badge);
  EXPECT_TRUE(badge->ActiveSelf()) << "first shown";
  TapInSlot(11, "Watch");
  // The ad plays for three seconds, then the coins fly to the header, and the card refreshes.
  StepSeconds(6);
  ASSERT_TRUE(SlotView(11).Find("Claimed")->ActiveSelf());
  EXPECT_FALSE(badge->ActiveSelf()) << "claimed";
  Windows()->CloseWindow();
  Step(40);
  OpenShop();
  EXPECT_FALSE(badge->ActiveSelf()) << "shown again";
  EXPECT_FALSE(SlotView(12).Find("New")->ActiveSelf()) << "another card shown before";
}

}  // namespace
}  // namespace zavudu::testing
