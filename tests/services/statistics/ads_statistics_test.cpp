/*
 * Plays scripted ads and checks which statistics events come out of the hub. The ads live in the
 * root context, while the ads controller and the senders live in the permanent one. A subscription
 * to the hub's EventRequested writes each event into events_, and the tests compare that list
 * after raising an ad event or watching ads.
 */
#include <gmock/gmock.h>

#include "model/schema/user_models.h"
#include "services/ads/ads_game_controller.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/senders/ads_statistics_sender.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/statistics_test.h"
#include "support/rules/scripted_ads.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu::testing {
namespace {

/// The ad statistics over scripted ads, with every event the hub delivers written down.
class AdsStatisticsTest : public StatisticsTest {
 protected:
  void AddServices() override {
    // The alias lets the services reach the ads through the plugin interface, while the tests
    // reach the same object by its concrete type to drive it.
    root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    permanent_->shared.Add<AdsGameController>();
    permanent_->shared.Add<UniversalStatistics>();
    permanent_->shared.Add<AdsStatisticsSender>();
    permanent_->GetSharedObject<StatisticsController>()->EventRequested.Subscribe(
        this,
        [this](const std::string& name, const StatisticEventArgs& args, const StatEventsEntry&) {
          const EventValue* flag = args.eventParams.Find("completion_flag");
          // An event with a completion flag is written as "name:flag", for example "admon:1". One
          // without it is written as its bare name.
          events_.push_back(flag ? name + ":" + EventValueText(*flag) : name);
        });
  }

  ScriptedAds& Ads() { return *root_->GetSharedObject<ScriptedAds>(); }
  void Register(int32_t secondsAgo) {
    Edit([this, secondsAgo] {
      Model().GetNode<UserSharedModel>()->SetRegistrationTimestamp(DeviceTimestamp() - secondsAgo);
    });
  }
  void WatchAds(int count) {
    for (int i = 0; i < count; ++i) Ads().Watch();
  }

  std::vector<std::string> events_;
};

TEST_F(AdsStatisticsTest, ARewardedAdReportsItsOpeningAndItsReward) {
  // The opening is raised by hand and gives "admon:0". Watch then completes an ad, which gives
  // "admon:1" and raises the ads index to 1.
  Ads().OpenEvent(AdUnit::Rewarded).SafeInvoke();
  Ads().Watch();

  EXPECT_THAT(events_, ::testing::ElementsAre("admon:0", "admon:1"));
  EXPECT_EQ(Model().GetNode<UserSharedModel>()->AdsIndex(), 1);
}

TEST_F(AdsStatisticsTest, CompletedAdsOfTheFirstDayReachTheirMilestones) {
  struct Case {
    int32_t registeredAgo;
    int ads;
    std::vector<std::string> milestones;
  };
  // Seven ads reach milestones at 1, 2, 3, 5 and 7, and none at 4 or 6. A registration exactly
  // 86400 s ago still counts as the first day, one of 86401 s does not.
  const Case cases[] = {
      {60,
       7,
       {"first_day_admons1", "first_day_admons2", "first_day_admons3", "first_day_admons5",
        "first_day_admons7"}},
      {24 * 60 * 60, 1, {"first_day_admons1"}},
      {24 * 60 * 60 + 1, 7, {}},
  };
  for (const Case& each : cases) {
    // The index goes back to 0 so that every case counts from its first ad.
    Edit([this] { Model().GetNode<UserSharedModel>()->SetAdsIndex(0); });
    Register(each.registeredAgo);
    events_.clear();
    WatchAds(each.ads);
    // Every completed ad also reports "admon:1". Those entries are removed so that only the
    // milestones are compared.
    std::erase(events_, "admon:1");
    EXPECT_EQ(events_, each.milestones) << each.registeredAgo;
  }
}

}  // namespace
}  // namespace zavudu::testing
