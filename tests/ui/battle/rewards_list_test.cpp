/*
 * Checks the list of collected rewards: one text for each currency in sort order, and what happens
 * to the texts when the rewards are claimed. The constructor gives the level's reward tracker two
 * currencies and makes three texts. Whether the claim sends out flying icons depends on the header
 * and flight elements, which AddHeaderAndFlights puts into the UI manager; it must run before the
 * claim.
 */
#include "core/context/context.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "support/rules/tables_test.h"
#include "ui/battle/money/money_events.h"
#include "ui/battle/rewards/ui_level_rewards_controller.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu::testing {
namespace {

class RewardsList : public TablesTest {
 protected:
  RewardsList() {
    LoadContent(
        R"({"money": [{"id": 2, "title": "Bucks", "sort": 5}, {"id": 3, "title": "Gems", "sort": 1}],
                    "level_reward_types": [{"id": 1}],
                    "ui_element": [{"id": 1, "tech_title": "HEADER_MONEY"}, {"id": 2, "tech_title": "FLYING_ICONS"}]})");
    level_ = CreateLevelContext();
    // The batch names currency 2 first, but currency 3 has the lower sort value (1 against 5). The
    // list must therefore show 7 before 100, and the third text has nothing to show.
    level_->GetSharedObject<LevelRewardsManager>()->GetTrackers().at(0)->CollectedReward =
        MoneyBatch({{2, 100}, {3, 7}});
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& object = engine::SceneObject::Create("Reward");
      texts_.push_back(object.AddComponent<engine::Text>());
    }
  }

  std::string TextOf(size_t index) const { return texts_[index]->GetText(); }
  void AddHeaderAndFlights() {
    for (const char* id : {"HEADER_MONEY", "FLYING_ICONS"})
      level_->GetSharedObject<UIManager>()->Add<UIElementController>(
          engine::SceneObject::Create(id), id);
  }

  Ref<Context> level_;
  std::vector<Ref<engine::Text>> texts_;
};

TEST_F(RewardsList, ShowsEachCurrencyInItsSortOrderAndHidesTheSpareTexts) {
  UILevelRewardsController rewards(texts_, *level_);
  EXPECT_EQ(TextOf(0), "+7");
  EXPECT_EQ(TextOf(1), "+100");
  EXPECT_FALSE(texts_[2]->Object().ActiveSelf());
  int done = 0;
  // Without the header and flight elements there is nothing to wait for: the callback runs within
  // the call and the texts keep their amounts.
  rewards.ClaimRewards({this, [&] { ++done; }});
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TextOf(1), "+100");
}

TEST_F(RewardsList, FliesEveryRewardWithTheCallBackOnTheFirstFlightAndCountsDown) {
  AddHeaderAndFlights();
  std::vector<std::pair<int32_t, int32_t>> flights;
  std::vector<Action> callbacks;
  // The event's data lies in static members that the next event overwrites, so the handler copies
  // it at once. The subscription is held in a local, so it lasts until the test ends.
  const Subscription heard = level_->events.Subscribe<FlyingIconsGlobalEvent>(this, [&] {
    flights.emplace_back(FlyingIconsGlobalEvent::moneyType, FlyingIconsGlobalEvent::args.count);
    callbacks.push_back(FlyingIconsGlobalEvent::args.callback);
  });
  UILevelRewardsController rewards(texts_, *level_);
  int done = 0;
  rewards.ClaimRewards({this, [&] { ++done; }});
  EXPECT_EQ(flights, (std::vector<std::pair<int32_t, int32_t>>{{3, 7}, {2, 100}}));
  ASSERT_EQ(callbacks.size(), 2u);
  // The callback travels with the first flight and the second has none, so the claim is reported
  // once however many currencies fly.
  EXPECT_FALSE(callbacks[1]);
  EXPECT_EQ(done, 0);
  // The texts count down over a second: half way 100 reads 50, and after 1.1 seconds both are at
  // 0.
  StepSeconds(0.5);
  EXPECT_EQ(TextOf(1), "+50");
  StepSeconds(0.6);
  EXPECT_EQ(TextOf(0), "+0");
  EXPECT_EQ(TextOf(1), "+0");
  // The handler here just records flights and no icon lands, so the landing is played by calling
  // the first callback by hand.
  SafeInvoke(callbacks[0]);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace zavudu::testing
