/*
 * Checks the shop widget's logic on scene objects built by hand, with no template files or
 * drawing. Each fixture loads a small content object or set of tables, wires up the hierarchy
 * components and has a ShopWidgetConstructor bind one item to them; tests then raise click events,
 * move the clock and compare labels, visibility and balances. The parts must be wired before the
 * widget is made, and the widget is disposed of while the view and the services still exist. The
 * localisation getter is global, so each fixture clears it on the way out.
 */
#include <set>

#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "model/schema/shop_models.h"
#include "model/shop/offer_commands.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/model/shop_events.h"
#include "shop/widgets/shop_constructor_bonuses_component.h"
#include "shop/widgets/shop_constructor_timers_component.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

using TimeUtils::SECONDS_IN_ONE_DAY;

// A whole number of days, so it is itself a reset moment. The product is 1,728,000,000, which
// still fits in int32_t.
constexpr int32_t kMidnight = 20'000 * SECONDS_IN_ONE_DAY;

/// Item 5 sells 100 bucks for 5 crystals once a day; crystals are sold by item 6.
constexpr std::string_view kDailyItem = R"({
  "money": [{"id": 2, "title": "Bucks"}, {"id": 3, "title": "Crystals", "shop_item": 6}],
  "bonus_element_type": [{"id": 1, "tech_title": "money", "group_on_receive": 1, "sort": 2}],
  "shop_items": [{"id": 5, "consumable": 1, "platforms": 3}, {"id": 6, "platforms": 3}],
  "money_batch": [{"id": 1}],
  "money_batch_element": [{"id": 1, "money_batch": 1, "money": 3, "amount": 5}],
  "shop_item_price": [{"id": 1, "shop_item": 5, "index": 0, "price": 1}],
  "shop_item_timer": [{"id": 1, "shop_item": 5, "index": 0, "till_reset": 1}],
  "bonus": [{"id": 1}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 100}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 5, "bonus": 1, "index": 0}],
  "shop_item_label_types": [{"id": 1}],
  "lang_texts": {"UI_Shop_Buy": "Buy", "UI_Shop_Free": "Free", "UI_Shop_Get": "Get"},
  "shop_item_label": [{"id": 1, "shop_item": 5, "shop_item_label_type": 1, "text": "Daily pack"}]})";

/// A widget with a title, a price button, two bonus slots and a timer, all for option 0.
struct WidgetView {
  WidgetView() {
    root.AddComponent<ShopWidgetHierarchy>();
    auto& title = Child("Title").AddComponent<ShopConstructorLabel>();
    // Matches shop_item_label_type 1 in kDailyItem, which is how the title finds its text "Daily
    // pack".
    title.type = 1;
    title.label = &title.Object().AddComponent<engine::Text>();
    auto& button = Child("Buy").AddComponent<UniversalPurchaseButtonHierarchy>();
    button.purchaseButton = &button.Object().AddComponent<engine::Button>();
    auto& bonus = Child("Bonus").AddComponent<ShopConstructorBonus>();
    // One slot more than kDailyItem has bonuses, so the tests can see that a spare slot is hidden.
    for (const char* name : {"First", "Second"}) {
      auto& slot =
          engine::SceneObject::Create(name, &bonus.Object()).AddComponent<LabelIconHierarchy>();
      slot.Label = &slot.Object().AddComponent<engine::Text>();
      bonus.items.emplace_back(&slot);
    }
    auto& timer = Child("Timer").AddComponent<ShopConstructorTimerHierarchy>();
    timer.timer = &timer.Object().AddComponent<engine::Text>();
  }
  engine::SceneObject& Child(const char* name) { return engine::SceneObject::Create(name, &root); }
  template <class T>
  T& Part(const char* name) {
    // Neither result is checked for null: the name must be one the constructor created, and T a
    // component put on that same object.
    return *root.Find(name)->GetComponent<T>();
  }

  // Initialised before the constructor body runs, so Child can already hang parts on it there.
  engine::SceneObject& root = engine::SceneObject::Create("Widget");
};

class ShopWidget : public ShopTest {
 protected:
  ShopWidget() {
    // Half a minute before the reset, set before the services start so that they begin with this
    // time.
    SetNow(kMidnight - 30);
    StartShopContent(kDailyItem);
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
    // A static member outlives a test, so an item left by an earlier one is cleared before the
    // clicks are judged.
    OpenShopGlobalEvent::item = nullptr;
    permanent_->events.Subscribe<OpenShopGlobalEvent>(this, [this] { ++shopOpened_; });
    widget_ =
        std::make_unique<ShopWidgetConstructor>(Store().Get<ShopItemsEntry>(5), *permanent_,
                                                *view_.root.GetComponent<ShopWidgetHierarchy>());
  }
  // Disposed of explicitly, while the members and the base fixture's services are still there. The
  // constructor has made the widget, so no null check is needed.
  ~ShopWidget() override {
    widget_->Dispose();
    Localisation::SetGetter({});
  }

  void Click() {
    view_.Part<UniversalPurchaseButtonHierarchy>("Buy").purchaseButton->Clicked.Raise();
  }
  bool Interactable() {
    // Needs an item with a timer row, as item 5 has; the component is used without a null check.
    return widget_->TryGetComponent<ShopConstructorTimersComponent>()->Interactable();
  }

  WidgetView view_;
  std::unique_ptr<ShopWidgetConstructor> widget_;
  int shopOpened_ = 0;
};

TEST_F(ShopWidget, APurchaseGrantsWhatTheWidgetShowsAndOnlyWithTheMoney) {
  EXPECT_EQ(view_.Part<ShopConstructorLabel>("Title").label->GetText(), "Daily pack");
  EXPECT_EQ(view_.Part<LabelIconHierarchy>("First").Label->GetText(), "+100");
  EXPECT_FALSE(view_.Part<LabelIconHierarchy>("Second").Object().ActiveSelf());

  // One crystal short of the price of 5. The click must open the shop on item 6, which the
  // crystals' money row names as their seller, and leave neither a purchase record nor any bucks.
  Give(kCrystals, 4);
  Click();
  EXPECT_EQ(shopOpened_, 1);
  EXPECT_EQ(OpenShopGlobalEvent::item->Id, 6);
  EXPECT_FALSE(Model().GetNode<ShopItemSharedModel>(5));
  EXPECT_EQ(Balance(kBucks), 0);

  // 4 + 1 meets the price exactly, so the purchase goes through and leaves 0 crystals. The shop
  // counter stays at 1, as nothing is missing this time.
  Give(kCrystals, 1);
  Click();
  EXPECT_EQ(shopOpened_, 1);
  EXPECT_EQ(Balance(kCrystals), 0);
  EXPECT_EQ(Balance(kBucks), 100);
}

// The wait runs to the day boundary and not for a full day from the purchase: bought at kMidnight
// - 30, the timer shows 30 seconds, not 86,400.
TEST_F(ShopWidget, ADailyOptionBoughtBeforeMidnightIsFreeAtMidnight) {
  EXPECT_TRUE(Interactable());
  Give(kCrystals, 5);
  Click();
  EXPECT_FALSE(Interactable());
  EXPECT_EQ(view_.Part<ShopConstructorTimerHierarchy>("Timer").timer->GetText(),
            TimeUtils::GetTimeLeft(30, true));
  // Exactly the boundary and not a second past it, so the wait must already be over at zero
  // seconds left.
  SetNow(kMidnight);
  // The clock alone has moved so far; these steps give the widget time to notice it.
  StepSeconds(1.1);
  EXPECT_TRUE(Interactable());
}

/// Item 9 is free and gives 100 bucks and 7 crystals, each on the toss of a coin; a roll is seeded
/// by the second it is made in.
constexpr std::string_view kLuckyItem = R"({
  "money": [{"id": 2, "title": "Bucks"}, {"id": 3, "title": "Crystals"}],
  "bonus_element_type": [{"id": 1, "tech_title": "money", "group_on_receive": 1, "sort": 2}],
  "shop_items": [{"id": 9, "consumable": 1, "platforms": 3}],
  "money_batch": [{"id": 1}],
  "shop_item_price": [{"id": 1, "shop_item": 9, "index": 0, "price": 1}],
  "bonus": [{"id": 1}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 100, "probability": 50},
                     {"id": 2, "bonus": 1, "type": 1, "object": 3, "value": 7, "probability": 50}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 9, "bonus": 1, "index": 0}],
  "lang_texts": {"UI_Shop_Buy": "Buy", "UI_Shop_Free": "Free", "UI_Shop_Get": "Get"}})";

// Makes no widget of its own, because the test needs a fresh one for each roll.
class LuckyWidget : public ShopTest {
 protected:
  LuckyWidget() {
    StartShopContent(kLuckyItem);
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
  }
  ~LuckyWidget() override { Localisation::SetGetter({}); }
};

TEST_F(LuckyWidget, EveryPurchaseGrantsTheRollThatItsOwnWidgetShows) {
  std::set<std::string> rolls;
  // The clock moves on by one second in each turn, so the 16 widgets are made in different seconds
  // and get different seeds.
  for (int widget = 0; widget < 16; ++widget) {
    WidgetView view;
    ShopWidgetConstructor constructor(Store().Get<ShopItemsEntry>(9), *permanent_,
                                      *view.root.GetComponent<ShopWidgetHierarchy>());
    std::string shown;
    int32_t bucks = 0;
    int32_t crystals = 0;
    for (const char* name : {"First", "Second"}) {
      const LabelIconHierarchy& slot = view.Part<LabelIconHierarchy>(name);
      // A slot that the roll left without a bonus is switched off and must not be counted.
      if (!slot.Object().ActiveSelf()) continue;
      shown += slot.Label->GetText();
      (slot.Label->GetText() == "+100" ? bucks : crystals) += 1;
    }
    rolls.insert(shown);
    // Bought a second later, when a roll of the purchase's own would come out differently.
    SetNow(Now() + 1);
    // Balances carry over from one turn to the next, so the test compares differences and not
    // totals.
    const int32_t bucksBefore = Balance(kBucks);
    const int32_t crystalsBefore = Balance(kCrystals);
    // Bought twice, the one roll is granted twice.
    for (int click = 0; click < 2; ++click)
      view.Part<UniversalPurchaseButtonHierarchy>("Buy").purchaseButton->Clicked.Raise();
    // Two clicks grant the shown roll twice. For a widget showing both bonuses that is 2 * 100 =
    // 200 bucks and 2 * 7 = 14 crystals; for one showing "+100" alone it is 200 and 0.
    EXPECT_EQ(Balance(kBucks) - bucksBefore, 2 * 100 * bucks) << shown;
    EXPECT_EQ(Balance(kCrystals) - crystalsBefore, 2 * 7 * crystals) << shown;
    // The view and the constructor both end with this turn, so the widget is disposed of here,
    // before the next one is made.
    constructor.Dispose();
  }
  // The widgets rolled differently, so a roll of its own at the purchase would have shown.
  EXPECT_GT(rolls.size(), 2u);
}

/// Item 7, a one-time offer item, sells in-app 1 for an hour at half its price of twice as much.
constexpr std::string_view kDiscountItem = R"(
  "shop_items": [{"id": 7, "platforms": 3}],
  "inapps": [{"id": 1}],
  "shop_item_inapps": [{"id": 1, "shop_item": 7, "inapp": 1, "timer": 3600, "old_price": 2}],
  "lang_texts": {"Offer_DiscountLabel": "SAVE %amount%X"})";

class DiscountWidget : public ShopTest {
 protected:
  DiscountWidget() {
    // kDiscountItem is a list of tables without outer braces, so it goes in through StartShop and
    // not StartShopContent.
    StartShop(kDiscountItem);
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
    // The old price is worked out from this one: old_price 2 times 4.99 gives the "$9.98" that the
    // test expects.
    Products().state.products[1] = {"$4.99", 4.99, "USD"};
    root_.AddComponent<ShopWidgetHierarchy>();
    view_ = &engine::SceneObject::Create("Discount", &root_).AddComponent<OfferDiscountHierarchy>();
    view_->DiscountLabel =
        &engine::SceneObject::Create("Label", &view_->Object()).AddComponent<engine::Text>();
    view_->OldPriceLabel =
        &engine::SceneObject::Create("Old", &view_->Object()).AddComponent<engine::Text>();
    // The text sits on a child of "Timer", so hiding the countdown means switching off the label's
    // parent.
    auto& timer = engine::SceneObject::Create("Timer", &view_->Object());
    view_->TimerLabel = &engine::SceneObject::Create("Text", &timer).AddComponent<engine::Text>();
  }
  ~DiscountWidget() override {
    // Tests call MakeWidget themselves, so there may be no widget here.
    if (widget_) widget_->Dispose();
    Localisation::SetGetter({});
  }
  // Kept out of the constructor because a test may have to activate the offer first: the discount
  // depends on the record present when the widget is made.
  void MakeWidget() {
    widget_ = std::make_unique<ShopWidgetConstructor>(ContentTest::Store().Get<ShopItemsEntry>(7),
                                                      *permanent_,
                                                      *root_.GetComponent<ShopWidgetHierarchy>());
  }

  engine::SceneObject& root_ = engine::SceneObject::Create("Widget");
  OfferDiscountHierarchy* view_ = nullptr;
  std::unique_ptr<ShopWidgetConstructor> widget_;
};

TEST_F(DiscountWidget, ADiscountShowsItsOldPriceAndCountsDownToNothing) {
  // Creates the record that starts the 3600-second countdown; without it the widget would show no
  // discount, as the next test checks.
  Run(ActivateOfferCommand{.id = 1, .shopItemId = 7});
  MakeWidget();
  EXPECT_EQ(view_->DiscountLabel->GetText(), "SAVE 2X");
  EXPECT_EQ(view_->OldPriceLabel->GetText(), "$9.98");
  EXPECT_EQ(view_->TimerLabel->GetText(), TimeUtils::GetTimeLeft(3600, true));
  // 400 seconds past the end. The countdown must stop at 0 and not go negative, while the old
  // price stays on show.
  SetNow(Now() + 4000);
  StepSeconds(1.1);
  EXPECT_EQ(view_->TimerLabel->GetText(), TimeUtils::GetTimeLeft(0, true));
  EXPECT_TRUE(view_->OldPriceLabel->Object().ActiveSelf());
}

TEST_F(DiscountWidget, AnItemWithoutARecordShowsNoDiscount) {
  MakeWidget();
  EXPECT_FALSE(view_->DiscountLabel->Object().ActiveSelf());
  EXPECT_FALSE(view_->OldPriceLabel->Object().ActiveSelf());
  // Checks the "Timer" object itself, as its text child keeps its own active flag.
  EXPECT_FALSE(view_->TimerLabel->Object().Parent()->ActiveSelf());
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

/// Item 8 gives 10 crystals for an ad; bucks are the ad tickets.
constexpr std::string_view kAdItem = R"({
  "money": [{"id": 2, "title": "Tickets"}, {"id": 3, "title": "Crystals"}],
  "bonus_element_type": [{"id": 1, "tech_title": "money", "group_on_receive": 1, "sort": 2}],
  "common_ads_settings": [{"id": 1, "ads_tickets": 2}],
  "shop_items": [{"id": 8, "consumable": 1, "platforms": 3, "admin_title": "crystals_for_ad"}],
  "money_batch": [{"id": 1, "for_ads": 1}],
  "shop_item_price": [{"id": 1, "shop_item": 8, "index": 0, "price": 1}],
  "bonus": [{"id": 1}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 3, "value": 10}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 8, "bonus": 1, "index": 0}],
  "lang_texts": {"UI_Shop_Buy": "Buy", "UI_Shop_Free": "Free", "UI_Shop_Get": "Get"}})";

// Gives the option both a money button and an ad button, so the tests can see which of them the
// widget leaves active for a price batch marked for_ads.
class AdWidget : public ShopTest {
 protected:
  AdWidget() {
    StartShopContent(kAdItem);
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
    // Bucks are money 2, which the ad settings name as the ticket, so this is one ticket.
    Give(kBucks, 1);
    root_.AddComponent<ShopWidgetHierarchy>();
    auto& option = engine::SceneObject::Create("Option", &root_)
                       .AddComponent<UniversalPurchaseButtonHierarchy>();
    auto& money = engine::SceneObject::Create("Money", &option.Object());
    option.commonButton = &money.AddComponent<UILabeledButton>();
    ads_ = &engine::SceneObject::Create("Ads", &option.Object())
                .AddComponent<TicketsRewardedButtonHierarchy>();
    ads_->Button = &ads_->Object().AddComponent<engine::Button>();
    ads_->Label = &ads_->Object().AddComponent<engine::Text>();
    option.adsButton = ads_;
    money_ = &money;
    // Made last, since the test reads the buttons and label without a step in between: the ticket
    // and the wired parts must already be there.
    widget_ = std::make_unique<ShopWidgetConstructor>(ContentTest::Store().Get<ShopItemsEntry>(8),
                                                      *permanent_,
                                                      *root_.GetComponent<ShopWidgetHierarchy>());
  }
  ~AdWidget() override {
    widget_->Dispose();
    Localisation::SetGetter({});
  }

  engine::SceneObject& root_ = engine::SceneObject::Create("Widget");
  TicketsRewardedButtonHierarchy* ads_ = nullptr;
  engine::SceneObject* money_ = nullptr;
  std::unique_ptr<ShopWidgetConstructor> widget_;
};

// The label tells the two ways of paying apart: "Get" while a ticket is held, "Free" once an ad
// has to be watched.
TEST_F(AdWidget, AnAdOptionSpendsATicketThenShowsTheAdAndBuysOnEachReward) {
  EXPECT_TRUE(ads_->Object().ActiveSelf());
  EXPECT_FALSE(money_->ActiveSelf());
  EXPECT_EQ(ads_->Label->GetText(), "Get");

  // Pays with the ticket: tickets go from 1 to 0 and crystals from 0 to 10, all within the click,
  // as no step follows before the balances are read.
  ads_->Button->Clicked.Raise();
  EXPECT_EQ(Balance(kBucks), 0);
  EXPECT_EQ(Balance(kCrystals), 10);
  EXPECT_EQ(ads_->Label->GetText(), "Free");

  // No ticket: the ad shows, and its reward buys the item again.
  ads_->Button->Clicked.Raise();
  EXPECT_EQ(Balance(kCrystals), 20);
}

}  // namespace
}  // namespace zavudu::testing
