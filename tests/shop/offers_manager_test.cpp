/*
 * Drives the offers manager with commands and a clock that the tests set: when offers start and
 * end, which one opens at a level start, what a purchase does to them, and when the tickets offer
 * takes an ad's place. The fixtures load the tables in kOffers, the tests change the saved records
 * through commands, and the manager's choice is read back as the selected offer's id, with 0 for
 * none. Two further fixtures put rewarded buttons over the same tables and count rewards against
 * ads. The last tests give activation times to old saves.
 */
#include <array>

#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "foundation/time/time_utils.h"
#include "model/money/money_commands.h"
#include "model/schema/user_models.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/startup/migrations.h"
#include "services/ads/ads_game_controller.h"
#include "services/game_loaded_event.h"
#include "shop/ads/ads_button_events.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/offers/zavudu_offers_migration_logic.h"
#include "shop_test.h"
#include "support/rules/scripted_ads.h"

namespace zavudu::testing {
namespace {

using TimeUtils::SECONDS_IN_ONE_DAY;

// A whole number of UTC days in Unix seconds: 20,000 * 86,400 = 1,728,000,000, which still fits in
// int32_t.
constexpr int32_t kMidnight = 20'000 * SECONDS_IN_ONE_DAY;

/// Offers 10 (sort 2) and 11 (sort 1) start at the third win and end a day after they started;
/// offer 12 sells a one-time item, and offer 13 is the tickets offer.
constexpr std::string_view kOffers = R"(
  "condition_types": [{"id": 1, "key_id": "lvlscmpltd", "comparison_type": 1},
                      {"id": 2, "key_id": "dslftfrmoffractvcn", "object_type": "offers",
                       "comparison_type": 1}],
  "conditional_objects": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
  "conditions": [{"id": 1, "conditional_object_id": 1, "condition_type": 1, "status": 3},
                 {"id": 2, "conditional_object_id": 2, "condition_type": 2, "object_id": 10,
                  "status": 1},
                 {"id": 3, "conditional_object_id": 3, "condition_type": 1, "status": 3},
                 {"id": 4, "conditional_object_id": 4, "condition_type": 2, "object_id": 11,
                  "status": 1}],
  "shop_items": [{"id": 5, "consumable": 1, "platforms": 3}, {"id": 6, "consumable": 1, "platforms": 3},
                 {"id": 7, "platforms": 3}, {"id": 8, "consumable": 1, "platforms": 3}],
  "offers": [{"id": 10, "shop_item": 5, "show_on_start": 1, "sort": 2,
              "acivation_conditional_object": 1, "deacivation_conditional_object": 2},
             {"id": 11, "shop_item": 6, "show_on_start": 1, "sort": 1,
              "acivation_conditional_object": 3, "deacivation_conditional_object": 4},
             {"id": 12, "shop_item": 7}, {"id": 13, "shop_item": 8}],
  "common_ads_settings": [{"id": 1, "ads_tickets": 2}],
  "zavudu_shared_settings": [{"id": 1, "tickets_offer": 13}],
  "money_batch": [{"id": 1}],
  "money_batch_element": [{"id": 1, "money_batch": 1, "money": 3, "amount": 5}],
  "shop_item_price": [{"id": 1, "shop_item": 7, "index": 0, "price": 1}])";

class OffersManager : public ShopTest {
 protected:
  OffersManager() {
    // Ten in the morning UTC, so the hour that a test adds does not cross midnight. The clock is
    // set before the shop starts.
    SetNow(kMidnight + 10 * 3600);
    StartShop(kOffers);
  }

  // Keeps the manager's order, so that comparing the result checks the sorting as well as which
  // offers are active.
  std::vector<int32_t> Active() {
    std::vector<int32_t> ids;
    for (const auto& offer : Offers().GetActiveSortedOffers()) ids.push_back(offer->Id());
    return ids;
  }

  /// A level start, after the last window was closed.
  int32_t LevelStart() {
    // Closing first clears the earlier selection. Without it Selected() could return the offer of
    // the level before, where 0 has to mean that nothing was due.
    Offers().OnOfferClose();
    Offers().TryPresentAll();
    return Selected();
  }
};

TEST_F(OffersManager, OffersStartAtTheThirdWinOpenOneALevelOnceADayAndEndAfterADay) {
  // Both activation conditions carry status 3, so the loop stops just below the bound.
  for (int32_t wins = 1; wins <= 2; ++wins) {
    SetLevelsComplete(wins);
    EXPECT_TRUE(Active().empty()) << wins;
  }
  SetLevelsComplete(3);
  // Sort 1 goes before sort 2, so offer 11 leads although its id is the higher one.
  EXPECT_EQ(Active(), (std::vector<int32_t>{11, 10}));
  EXPECT_EQ(OfferRecord(10)->ActivationTimestamp(), Now());

  EXPECT_EQ(LevelStart(), 11);
  EXPECT_EQ(LevelStart(), 10);
  EXPECT_EQ(LevelStart(), 0);
  // Both offers were shown today, and a restart must not make them due again.
  RestartOffers();
  EXPECT_EQ(LevelStart(), 0);

  const int32_t activated = Now();
  // Ten seconds short of the day is a wider margin than the 1.5-second step, so the offers are
  // still within their day when they are checked. From the full day on they must be gone.
  SetNow(activated + SECONDS_IN_ONE_DAY - 10);
  StepSeconds(1.5);
  EXPECT_EQ(Active(), (std::vector<int32_t>{11, 10}));
  SetNow(activated + SECONDS_IN_ONE_DAY);
  StepSeconds(1.5);
  EXPECT_EQ(OfferRecord(10)->Status(), OfferStatus::Inactive);
  // The activation object holds still, but its result has not changed: no new run this session.
  SetLevelsComplete(4);
  EXPECT_EQ(OfferRecord(10)->Status(), OfferStatus::Inactive);
}

TEST_F(OffersManager, AnOfferShownOnNewYearsDayAYearLaterIsStillDue) {
  Run(ActivateOfferCommand{.id = 10, .shopItemId = 5});
  EXPECT_EQ(LevelStart(), 10);
  SetNow(Now() + 365 * SECONDS_IN_ONE_DAY);
  RestartOffers();
  EXPECT_EQ(LevelStart(), 10);
}

TEST_F(OffersManager, ANeverShownOfferIsDueOnNewYearsDay) {
  // 1 January 2027, the same day of the year as the epoch that a never-shown offer counts from.
  SetNow(20'819 * SECONDS_IN_ONE_DAY + 3600);
  Run(ActivateOfferCommand{.id = 10, .shopItemId = 5});
  // A check by the day of the year alone would take the offer as already shown today and give 0
  // here.
  EXPECT_EQ(LevelStart(), 10);
}

TEST_F(OffersManager, ShownOffersWaitForMarkingAndTheStore) {
  Run(ActivateOfferCommand{.id = 12, .shopItemId = 7});
  // Offer 12 has no show_on_start in the tables, so a level start passes it over until
  // MarkForPresentation names it.
  EXPECT_EQ(LevelStart(), 0);
  Offers().MarkForPresentation(12);
  Products().state.ready = false;
  // A store that is not ready holds the offer back but does not use up its mark: the next start
  // opens it without a second MarkForPresentation.
  EXPECT_EQ(LevelStart(), 0);
  Products().state.ready = true;
  EXPECT_EQ(LevelStart(), 12);
}

TEST_F(OffersManager, OnlyAnAcceptedPurchaseMarksTheOfferBoughtAndEndsAOneTimeOffer) {
  Run(ActivateOfferCommand{.id = 12, .shopItemId = 7});
  // The refusal has to come before any change to the offer, so that a player short of money keeps
  // it and can try again.
  EXPECT_EQ(Refusal(PurchaseShopItemCommand{.shopItemId = 7}),
            "Not enough money to buy item 7: MoneyBatch");
  EXPECT_FALSE(OfferRecord(12)->Bought());
  EXPECT_EQ(OfferRecord(12)->Status(), OfferStatus::Active);
  // Item 7 is priced at money batch 1, whose one element is 5 of money 3, so this pays for it
  // exactly.
  Give(kCrystals, 5);
  Run(PurchaseShopItemCommand{.shopItemId = 7});
  EXPECT_TRUE(OfferRecord(12)->Bought());
  // Item 7 has no consumable flag in the tables, which is why its offer ends with the purchase.
  EXPECT_EQ(OfferRecord(12)->Status(), OfferStatus::Inactive);
  EXPECT_TRUE(Active().empty());
}

TEST_F(OffersManager, TheTicketsOfferReplacesTheFirstAdAfterTheLastTicket) {
  // The ticket is given before the restart and spent after it, so the restarted manager begins
  // with a ticket in hand and then sees the last one go.
  Give(kBucks, 1);
  RestartOffers();
  Run(SpendTicketCommand{});
  // The tickets offer is not active: the ad shows, and the offer waits.
  permanent_->events.Invoke<AdsButtonWithNoTicketsGlobalEvent>();
  // The static flag carries the answer back to whoever raised the event: false lets the ad go on,
  // true says that the offer was opened in its place.
  EXPECT_FALSE(AdsButtonWithNoTicketsGlobalEvent::breakLogic);
  // The event before found the tickets offer inactive and did not use up its turn, so activating
  // the offer now is enough for the next event to open it.
  Run(ActivateOfferCommand{.id = 13, .shopItemId = 8});
  permanent_->events.Invoke<AdsButtonWithNoTicketsGlobalEvent>();
  EXPECT_TRUE(AdsButtonWithNoTicketsGlobalEvent::breakLogic);
  EXPECT_EQ(Selected(), 13);
  // The offer stands in for one ad only. With no other ticket spent in between, the same event now
  // lets the ad through.
  permanent_->events.Invoke<AdsButtonWithNoTicketsGlobalEvent>();
  EXPECT_FALSE(AdsButtonWithNoTicketsGlobalEvent::breakLogic);
}

/// A tickets button on a view of its own, counting its rewards and the ads it asks for.
class TicketsButton : public OffersManager {
 protected:
  TicketsButton() {
    view_.Button = &root_.AddComponent<engine::Button>();
    view_.adsIcon = &engine::SceneObject::Create("Ads", &root_);
    // Counts requests for an ad, by the event that asks for one, and not ads that have played.
    permanent_->events.Subscribe<ShowAdsGlobalEvent>(this, [this] { ++ads_; });
    button_ = std::make_unique<TicketsRewardedButton>(
        view_, *permanent_, Action(this, [this] { ++rewards_; }), "item_purchase");
  }
  // Runs while the view and the counters are still alive, as members are destroyed only after this
  // body; the button's callback writes to those counters.
  ~TicketsButton() override { button_->Dispose(); }

  void Click() { view_.Button->Clicked.Raise(); }

  // Stands before view_, which is built from it: members are initialised in the order of their
  // declaration.
  engine::SceneObject& root_ = engine::SceneObject::Create("AdButton");
  TicketsRewardedButtonHierarchy& view_ = root_.AddComponent<TicketsRewardedButtonHierarchy>();
  std::unique_ptr<TicketsRewardedButton> button_;
  int rewards_ = 0;
  int ads_ = 0;
};

TEST_F(TicketsButton, ATicketRewardsAtOnceThenTheTicketsOfferOpensThenTheAdShows) {
  Give(kBucks, 1);
  RestartOffers();
  Run(ActivateOfferCommand{.id = 13, .shopItemId = 8});
  // The fixture made its button before the player had a ticket, so a new one is made to start in
  // the ticket state. The old one is disposed of first, or both would answer the same click.
  button_->Dispose();
  button_ = std::make_unique<TicketsRewardedButton>(
      view_, *permanent_, Action(this, [this] { ++rewards_; }), "item_purchase");
  EXPECT_TRUE(button_->ForTickets());
  EXPECT_FALSE(view_.adsIcon->ActiveSelf());

  Click();
  EXPECT_EQ(Balance(kBucks), 0);
  EXPECT_EQ(rewards_, 1);
  EXPECT_EQ(ads_, 0);
  // The icons stay as they were for the click that spent the last ticket.
  EXPECT_FALSE(view_.adsIcon->ActiveSelf());

  // No ticket is left and the tickets offer is active, so the offer opens in place of the ad and
  // the click earns nothing.
  Click();
  EXPECT_EQ(Selected(), 13);
  EXPECT_EQ(rewards_, 1);
  EXPECT_EQ(ads_, 0);

  // The offer has had its turn, so this click asks for an ad, and the reward arrives before the
  // click returns.
  Click();
  EXPECT_EQ(ads_, 1);
  EXPECT_EQ(rewards_, 2);
}

TEST_F(TicketsButton, ALockedButtonRunsNothingAndEachAdPaysOnce) {
  int preClicks = 0;
  button_->preClickCallback = Action(this, [&preClicks] { ++preClicks; });
  button_->LockButton(true);
  Click();
  // None of the three counters can go below zero, so a sum of zero means that each is zero.
  EXPECT_EQ(preClicks + rewards_ + ads_, 0);

  button_->LockButton(false);
  // The player has no tickets and the tickets offer was never activated here, so both clicks go to
  // an ad.
  Click();
  Click();
  EXPECT_EQ(preClicks, 2);
  EXPECT_EQ(ads_, 2);
  // No reward stays subscribed from an earlier click: the next ad pays once.
  EXPECT_EQ(rewards_, 2);
  EXPECT_TRUE(view_.adsIcon->ActiveSelf());
}

/// Two tickets buttons over a mediation service whose ads end when the test says so, for a player
/// without tickets.
class TwoAdButtons : public ShopTest {
 protected:
  TwoAdButtons() {
    // Registered before the shop starts and the buttons are made, so that they find the scripted
    // ads.
    ads_ = root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    StartShop(kOffers);
    for (int i = 0; i < 2; ++i) {
      engine::SceneObject& root = engine::SceneObject::Create("AdButton");
      views_[i] = &root.AddComponent<TicketsRewardedButtonHierarchy>();
      views_[i]->Button = &root.AddComponent<engine::Button>();
      // The index is captured by value: each callback outlives its turn of the loop and must keep
      // counting for its own button.
      buttons_[i] = std::make_unique<TicketsRewardedButton>(
          *views_[i], *permanent_, Action(this, [this, i] { ++rewards_[i]; }), "item_purchase");
    }
  }
  ~TwoAdButtons() override {
    for (auto& button : buttons_) button->Dispose();
  }

  void Click(int i) { views_[i]->Button->Clicked.Raise(); }

  Ref<ScriptedAds> ads_;
  std::array<TicketsRewardedButtonHierarchy*, 2> views_{};
  std::array<std::unique_ptr<TicketsRewardedButton>, 2> buttons_;
  std::array<int, 2> rewards_{};
};

TEST_F(TwoAdButtons, AnAdClosedUnpaidLeavesNoRewardForTheNextAdOfAnyButton) {
  Click(0);
  ads_->CloseEarly();
  Click(1);
  ads_->Watch();
  // Were button 0's reward still subscribed after its ad closed early, watching button 1's ad
  // would pay both and give {1, 1}.
  EXPECT_EQ(rewards_, (std::array<int, 2>{0, 1}));
  // A click that replaced its own unpaid ad is paid once.
  Click(0);
  // Replaces the pending ad without closing it. One watched ad must then add 1 to button 0, and
  // not 2 for the two clicks.
  Click(0);
  ads_->Watch();
  EXPECT_EQ(rewards_, (std::array<int, 2>{1, 1}));
  EXPECT_EQ(ads_->shown, 4);
}

TEST_F(OffersManager, AnOldSavesOffersGetTheirActivationTime) {
  Run(ActivateOfferCommand{.id = 10, .shopItemId = 5});
  Run(ActivateOfferCommand{.id = 11, .shopItemId = 6});
  const int32_t activated = Now();
  // Zero stands for a record saved without an activation time. Offer 11 keeps its own, to show
  // that the migration leaves a set time alone.
  Edit([this] { OfferRecord(10)->SetActivationTimestamp(0); });
  // An hour on, the new stamp cannot be mistaken for the time at which the offers were activated.
  SetNow(Now() + 3600);
  ZavuduOffersMigrationLogic().Migrate(*permanent_);
  EXPECT_EQ(OfferRecord(10)->ActivationTimestamp(), Now());
  EXPECT_EQ(OfferRecord(11)->ActivationTimestamp(), activated);
}

TEST_F(OffersManager, TheMigrationStampsOnlySavesFromBeforeItsVersion) {
  struct Case {
    const char* last;
    const char* current;
    bool stamped;
  };
  // A stamp is due only when the update crosses 0.1425.0: the save is older than that and the
  // build has reached it. A save already at 0.1425.0 counts as migrated, and an update that ends
  // at 0.1424.0 has not got there yet.
  const Case cases[] = {{"0.1424.0", "0.1425.0", true},
                        {"0.1425.0", "0.1500.0", false},
                        {"0.1400.0", "0.1424.0", false}};
  Run(ActivateOfferCommand{.id = 10, .shopItemId = 5});
  for (const auto& [last, current, stamped] : cases) {
    // Puts the record and the saved version back for each case, since the case before may have
    // stamped the offer. The save holds its version as an integer and the build as text, hence the
    // conversion.
    Edit([this, last] {
      OfferRecord(10)->SetActivationTimestamp(0);
      Model().GetNode<SharedUserModelSharedModel>()->SetLastDeploy(VersionUtil::StringToInt(last));
    });
    permanent_->GetSharedObject<VersionModel>()->deployVersion = current;
    MigrationSharedHelper::TryMigrate(*permanent_);
    EXPECT_EQ(OfferRecord(10)->ActivationTimestamp(), stamped ? Now() : 0)
        << last << " to " << current;
  }
}

}  // namespace
}  // namespace zavudu::testing
