#include <cstdlib>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_utils.h"
#include "model/schema/shop_models.h"
#include "model/schema/user_models.h"
#include "model/shop/offer_commands.h"
#include "model/store/shared_model_manager.h"
#include "shop/offer_window/ui_offers_window.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/window/ui_purchase_complete_window.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "test_store.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

// The pass sold through the store in the real game, on the packaged content: the shop's card, the
// offers window, the store's confirmation and the daily reward, with a store that knows the pass.
// With ZAVUDU_SHOTS naming a folder, the pictures are kept.

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;
constexpr int32_t kGems = 3;
constexpr int32_t kPass = 4;
constexpr int32_t kPassOffer = 4;
constexpr int32_t kShopWindow = 2;
constexpr int32_t kRewardsWindow = 12;

class StoreScreens : public GameTest {
 protected:
  StoreScreens() : display_(engine::ScreenSize{540, 960}) { display_.SetDrawing(false); }

  /// Started with a store that sells the pass at $4.99, consent given, in the first level.
  void EnterLevel() {
    store_.products[kPass] = {.localizedPrice = "$4.99", .price = 4.99, .currencyCode = "USD"};
    StartGame();
    UseStore();
    ASSERT_TRUE(GiveConsent());
    WaitForLevel();
  }
  /// Quits and starts again on the same data folder and store, as a second launch does.
  void Relaunch() {
    store_ = Store().state;
    RelaunchGame();
    UseStore();
    WaitForLevel();
  }
  void UseStore() {
    Permanent()->shared.Remove<IStoreService>();
    Permanent()->shared.AddAlias<TestStore, IStoreService>()->state = store_;
  }
  void WaitForLevel() {
    ASSERT_TRUE(PlayUntil([this] { return Shop() && Playing(); }));
    Step(30);
  }

  TestStore& Store() {
    return dynamic_cast<TestStore&>(*Permanent()->GetSharedObject<IStoreService>());
  }
  Ref<UIManager> Ui() { return Permanent()->TryFindServiceDebug<UIManager>(); }
  Ref<UIShopWindow> Shop() {
    const Ref<UIManager> ui = Ui();
    return ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  }
  Ref<UIPurchaseCompleteWindow> Complete() {
    return Ui()->TryGetElement<UIPurchaseCompleteWindow>(
        ShopConstructorUiElement::PurchaseComplete);
  }
  Ref<WindowsManager> Windows() { return Permanent()->TryFindServiceDebug<WindowsManager>(); }
  /// The current window; 0 also between levels.
  int32_t Window() {
    const Ref<WindowsManager> windows = Windows();
    return windows ? windows->CurrentWindow() : 0;
  }
  ZavuduOffersManager& Offers() { return *Permanent()->GetSharedObject<ZavuduOffersManager>(); }
  ISharedModelManager& Model() { return *Permanent()->GetSharedObject<ISharedModelManager>(); }
  int32_t Balance(int32_t money) { return MoneyUtils::GetValue(Model(), money); }
  bool AdsOff() { return Root().TryFindServiceDebug<IZavuduAdsController>()->SubscribedNoAds(); }
  bool Subscribed() { return static_cast<bool>(Model().GetNode<SubscriptionSharedModel>(kPass)); }

  engine::SceneObject& PassCard() {
    return Shop()->TryGetItem(kPass)->Widget().Hierarchy().Object();
  }
  engine::SceneObject& OfferCard() {
    return Permanent()
        ->TryFindServiceDebug<UIManager>()
        ->TryGetElement<UIOffersWindow>(ZavuduOffersUiElement::Offer)
        ->Widget()
        ->Hierarchy()
        .Object();
  }
  static engine::Button& ButtonAt(engine::SceneObject& root, const std::string& path) {
    return *root.Find(path)->GetComponent<engine::Button>();
  }
  static std::string TextAt(engine::SceneObject& root, const std::string& path) {
    return root.Find(path)->GetComponent<engine::Text>()->GetText();
  }
  void Draw(const std::string& name) {
    display_.SetDrawing(true);
    Step();
    const engine::Image picture = display_.Capture();
    display_.SetDrawing(false);
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(Format("{0}/{1}.png", folder, name), picture.ToPng());
  }

  engine::OffscreenDisplay display_;
  TestStore::State store_;
};

TEST_F(StoreScreens, ThePassIsPaidInTheStoreConfirmedAndThenSwitchesAdsOffAndRewardsOnceADay) {
  EnterLevel();
  Windows()->OpenWindow(kShopWindow, true);
  Step(40);
  Shop()->ScrollTo(kPass);
  StepSeconds(0.5);
  EXPECT_EQ(TextAt(PassCard(), "Card/Buy/Label"), "$4.99");

  // A purchase cancelled in the store's dialog buys nothing, and the button works again.
  int clicks = 0;
  engine::Get<engine::AudioMixer>().Started.Add(
      this, [&clicks](const engine::AudioSource&, const engine::AudioClip& clip) {
        clicks += clip.Name() == "ui_click";
      });
  engine::testing::Tap(ButtonAt(PassCard(), "Card/Buy"));
  EXPECT_EQ(clicks, 1);
  engine::Get<engine::AudioMixer>().Started.RemoveOwnedBy(*this);
  EXPECT_FALSE(ButtonAt(PassCard(), "Card/Buy").Interactable());
  Store().Answer(false);
  Step();
  EXPECT_TRUE(ButtonAt(PassCard(), "Card/Buy").Interactable());
  EXPECT_FALSE(Subscribed());
  EXPECT_FALSE(Complete()->IsActive());

  const int32_t gems = Balance(kGems);
  engine::testing::Tap(ButtonAt(PassCard(), "Card/Buy"));
  Store().Answer(true);
  Step();
  EXPECT_EQ(Store().asked, (std::vector<int32_t>{kPass, kPass}));
  EXPECT_TRUE(Subscribed());
  EXPECT_EQ(Balance(kGems), gems + 50);
  EXPECT_EQ(Model().GetNode<UserSharedModel>()->IapIndex(), 1);
  EXPECT_TRUE(AdsOff());
  ASSERT_TRUE(Complete()->IsActive());
  EXPECT_FALSE(PassCard().GetComponent<engine::CanvasGroup>()->Interactable());
  StepSeconds(0.5);
  engine::SceneObject& window = Complete()->Hierarchy().Object();
  EXPECT_EQ(TextAt(window, "Window/Frame/Ribbon/Title"), "Thank you!");
  EXPECT_EQ(TextAt(window, "Window/Frame/Content/Text"), "Your purchase is ready.");
  Draw("purchase-complete");

  // Confirmed, the gems fly to the header and the card comes back.
  engine::testing::Tap(ButtonAt(window, "Window/Frame/Content/Confirm"));
  StepSeconds(0.5);
  EXPECT_FALSE(Complete()->IsActive());
  StepSeconds(2.5);
  EXPECT_TRUE(PassCard().GetComponent<engine::CanvasGroup>()->Interactable());

  // The next UTC day the reward is offered in the campaign level, after its wave countdown has
  // closed every window, and once claimed not again that day.
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + TimeUtils::SECONDS_IN_ONE_DAY * 1000);
  Relaunch();
  EXPECT_TRUE(AdsOff());
  ASSERT_TRUE(StepUntil([this] { return Window() == kRewardsWindow; }, 1200));
  StepSeconds(5);
  ASSERT_EQ(Window(), kRewardsWindow);
  Draw("pass-daily-reward");
  const int32_t coins = Balance(kCoins);
  const auto rewards = Ui()->TryGetElement<UIZavuduSubscriptionRewardsWindow>(
      ZavuduUiUiElement::SubscriptionRewardsWindow);
  engine::testing::Tap(*rewards->Hierarchy().getButton->Button);
  EXPECT_EQ(Balance(kCoins), coins + 300);
  StepSeconds(2.5);
  EXPECT_NE(Window(), kRewardsWindow);
  Relaunch();
  EXPECT_FALSE(StepUntil([this] { return Window() == kRewardsWindow; }, 900));

  // The day after, closed by something else once the level plays, it does not come back.
  clock_.SetUtcMilliseconds(clock_.UtcMilliseconds() + TimeUtils::SECONDS_IN_ONE_DAY * 1000);
  Relaunch();
  ASSERT_TRUE(StepUntil([this] { return Window() == kRewardsWindow; }, 1200));
  StepSeconds(5);
  Windows()->CloseAll();
  StepSeconds(2);
  EXPECT_EQ(Window(), 0);

  // Once the store says the pass has ended, the next start resets it and the ads come back.
  Store().state.subscription.reset();
  Relaunch();
  EXPECT_FALSE(Subscribed());
  EXPECT_FALSE(AdsOff());
}

TEST_F(StoreScreens, AnOfferPaidInTheStoreIsConfirmedThenFliesAndCloses) {
  EnterLevel();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      ActivateOfferCommand{.id = kPassOffer, .shopItemId = kPass});
  Offers().PresentNow(*Offers().TryGetOffer(kPassOffer));
  Step(40);
  ASSERT_EQ(Windows()->CurrentWindow(), 1);
  EXPECT_EQ(TextAt(OfferCard(), "Card/Buy/Label"), "$4.99");
  Draw("pass-offer");
  engine::testing::Tap(ButtonAt(OfferCard(), "Card/Buy"));
  Store().Answer(true);
  Step();
  EXPECT_TRUE(Model().GetNode<OfferSharedModel>(kPassOffer)->Bought());
  ASSERT_TRUE(Complete()->IsActive());
  // The offer waits behind the confirmation.
  StepSeconds(1);
  EXPECT_EQ(Windows()->CurrentWindow(), 1);
  engine::testing::Tap(ButtonAt(Complete()->Hierarchy().Object(), "Window/Frame/Content/Confirm"));
  StepSeconds(3);
  EXPECT_EQ(Windows()->CurrentWindow(), 0);
  EXPECT_FALSE(Offers().SelectedProduct());
}

// A confirmation that another screen hides finishes its purchase all the same.
TEST_F(StoreScreens, AConfirmationHiddenByAnotherScreenStillFinishesItsPurchase) {
  EnterLevel();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      ActivateOfferCommand{.id = kPassOffer, .shopItemId = kPass});
  Offers().PresentNow(*Offers().TryGetOffer(kPassOffer));
  Step(40);
  engine::testing::Tap(ButtonAt(OfferCard(), "Card/Buy"));
  Store().Answer(true);
  Step();
  ASSERT_TRUE(Complete()->IsActive());
  Complete()->SetActive(false);

  // Shown again while that hide still fades out, it keeps the new callback for its own hide.
  bool finished = false;
  Complete()->Show({this, [&finished] { finished = true; }});
  StepSeconds(1);
  EXPECT_TRUE(Complete()->IsActive());
  EXPECT_FALSE(finished);
  // The offer's icons land and its window closes, which hides the confirmation.
  StepSeconds(2.5);
  EXPECT_EQ(Window(), 0);
  EXPECT_TRUE(finished);
}

// The player pays while the window that asked, and its level, are gone: the pass is granted all the
// same.
TEST_F(StoreScreens, APaymentThatArrivesAfterItsWindowAndLevelHaveGoneIsStillGranted) {
  EnterLevel();
  Offers().PresentNow(Permanent()->content->Get<ShopItemsEntry>(kPass));
  Step(40);
  engine::testing::Tap(ButtonAt(OfferCard(), "Card/Buy"));
  Offers().OnOfferClose();
  const Ref<UIManager> level = Ui();
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  ASSERT_TRUE(StepUntil([&] { return !level && Ui(); }, 1200));
  Step(40);
  Store().Answer(true);
  Step();
  EXPECT_TRUE(Subscribed());
  EXPECT_TRUE(AdsOff());
  EXPECT_FALSE(Complete()->IsActive());
}

}  // namespace
}  // namespace zavudu::testing
