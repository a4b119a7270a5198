/*
 * Covers campaign progress, heroes, level rewards and contract slots by running commands on one
 * shared set of rules. Progress is stored as a total of completed levels, from which chapter and
 * level are derived, so the tests win levels one at a time and compare the derived position.
 * Prices and rewards are checked through the balances they leave, contracts through the seeds of
 * their slots. Refused commands are compared by their exact message.
 */
#include "model/heroes/hero_commands.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/levels/contract_commands.h"
#include "model/levels/level_commands.h"
#include "model/levels/levels_shared_helper.h"
#include "model/levels/reward_commands.h"
#include "model/schema/contract_models.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

class LevelRules : public RulesTest {
 protected:
  LevelRules() {
    // The chapters have 3, 2 and 2 levels, and the loop starts at index 1, chapter 20, so a repeat
    // is 4 levels long. Hero levels 1 and 2 name no currency and fall back to bucks, while level 3
    // asks for crystals. Contract slot 1 allows a single update for 5 crystals.
    LoadRules(R"(
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1, "mob_upgrade_money": 2}],
      "chapters": [{"id": 10}, {"id": 20}, {"id": 30}],
      "chapter_levels": [{"id": 1, "chapter": 10}, {"id": 2, "chapter": 10}, {"id": 3, "chapter": 10},
                         {"id": 4, "chapter": 20}, {"id": 5, "chapter": 20},
                         {"id": 6, "chapter": 30}, {"id": 7, "chapter": 30}],
      "zavudu_mobs": [{"id": 1, "mob_type": 1}, {"id": 2}, {"id": 3, "cant_try": 1}],
      "zavudu_mob_ranks": [{"id": 1}],
      "zavudu_mob_levels": [{"id": 1, "mob": 1, "level": 1, "price": 50, "rank": 1},
                            {"id": 2, "mob": 1, "level": 2, "price": 100},
                            {"id": 3, "mob": 1, "level": 3, "price": 4, "money": 3}],
      "contract_slots": [{"id": 1, "updates_count": 1, "update_price": 1}, {"id": 2}, {"id": 3}],
      "money_batch": [{"id": 1}],
      "money_batch_element": [{"id": 1, "money_batch": 1, "money": 3, "amount": 5}],
      "three_chests": [{"id": 1, "first_chest": 1}],
      "bonus": [{"id": 1}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 40}])");
  }

  auto Campaign() { return Model().GetNode<ZavuduCampaignSharedModel>(); }
  auto Hero(int32_t id) { return Model().GetNode<ZavuduMobSharedModel>(id); }
  auto Slot(int32_t id) { return Model().GetNode<ContractSlotsSharedModel>(id); }
  std::vector<int32_t> Seeds() { return {Slot(1)->Seed(), Slot(2)->Seed(), Slot(3)->Seed()}; }

  // Holds the chapter's index, the level's index in it and the number of chapters completed. The
  // last keeps growing when the first goes back to the start of the loop.
  CampaignProgress Progress() {
    return LevelsSharedHelper::GetAbsoluteCampaignProgress(Store(),
                                                           Campaign()->TotalLevelsComplete());
  }
  void WinCampaignLevel() {
    const auto [chapter, level, completed] = Progress();
    // GetLoopedChapter counts the chapters played from 1, hence completed + 1. It maps the fourth
    // chapter played back to chapter 20.
    const int32_t levels =
        LevelsSharedHelper::GetLoopedChapter(*permanent_, completed + 1)->Levels.Count();
    Run(CompleteLevelCommand{
        .LevelArgs = {.type = GameStateEnum::Campaign, .levelIndex = level, .totalLevels = levels},
        .Win = true});
  }
};

// Seven wins pass through all the levels once; the seventh leads to {1, 0, 3}, index 1 again with
// three chapters completed. Four more wins complete the loop and give {1, 0, 5}.
TEST_F(LevelRules, TheCampaignLoopsFromTheChosenChapter) {
  const CampaignProgress expected[] = {{0, 1, 0}, {0, 2, 0}, {1, 0, 1}, {1, 1, 1},
                                       {2, 0, 2}, {2, 1, 2}, {1, 0, 3}, {1, 1, 3},
                                       {2, 0, 4}, {2, 1, 4}, {1, 0, 5}};
  for (const CampaignProgress& progress : expected) {
    WinCampaignLevel();
    EXPECT_EQ(Progress(), progress) << Campaign()->TotalLevelsComplete();
  }
  EXPECT_EQ(LevelsSharedHelper::GetLoopedChapter(*permanent_, 4).Id(), 20);
  EXPECT_FALSE(LevelsSharedHelper::GetLoopedChapter(*permanent_, 0));
  // Without chapters there is nothing to divide the total by, and the progress falls back to zeros
  // although eleven wins are stored.
  LoadRules();
  EXPECT_EQ(Progress(), CampaignProgress{});
}

TEST_F(LevelRules, HeroesKeepTheirWoundsAndTrialsUntilTheChapterEnds) {
  Run(AddMissingHeroesCommand{});
  EXPECT_EQ(Refusal(TryHeroCommand{.heroId = 1}), "Failed to try hero: 1");
  EXPECT_EQ(Refusal(TryHeroCommand{.heroId = 3}), "Failed to try hero: 3");
  Run(TryHeroCommand{.heroId = 2});
  Run(SelectHeroCommand{.mobId = 2});
  Run(RestoreHeroCommand{.mobId = 1});
  // Follows the restore, so the half health is the last value written and is what the next wins
  // must preserve.
  Run(SetMobHealthCommand{.mobId = 1, .healthProgress = 0.5f});
  Run(ContinueAfterFailCommand{});
  const auto state = [&] {
    return std::tuple(Hero(1)->Hp(), Hero(1)->Restores(), Campaign()->SelectedHero(),
                      Campaign()->ChapterAttempts());
  };

  // Chapter 10 has three levels. Two wins leave the wounds, the restore count, the selected hero
  // and the attempts as they were; the third ends the chapter, resets all four and removes the
  // hero on trial.
  WinCampaignLevel();
  WinCampaignLevel();
  EXPECT_EQ(state(), std::tuple(0.5, 1, 2, 1));
  EXPECT_EQ(MobsSharedUtils::GetAliveTryingMob(Model())->Id(), "2");
  WinCampaignLevel();
  EXPECT_EQ(state(), std::tuple(1.0, 0, 0, 0));
  EXPECT_FALSE(Hero(2));
}

TEST_F(LevelRules, ADefeatPaysButCountsNothingAndLosingGoesBackToTheChaptersStart) {
  // Four levels put the campaign on the second level of chapter 20.
  Run(DebugChangeLevelCommand{.levelType = 1, .addLevels = 4});
  Run(CompleteLevelCommand{.LevelArgs = {.type = GameStateEnum::Campaign},
                           .Reward = MoneyBatch({{kBucks, 7}})});
  EXPECT_EQ(Balance(kBucks), 7);
  // The defeat did not raise the total of 4. Losing progress takes it to 3, the levels of chapter
  // 10, while the maximum remembers the 4.
  Run(LoseProgressCommand{});
  EXPECT_EQ(Campaign()->TotalLevelsComplete(), 3);
  EXPECT_EQ(Campaign()->MaxLevelsComplete(), 4);
}

TEST_F(LevelRules, AnUpgradeCostsThePriceOfTheLevelReached) {
  const auto data = [&](int32_t level) {
    return MobsSharedUtils::GetMobLevelData(*permanent_, 1, level);
  };
  // The price for leaving a level is in the row of the next one: level 0 reads row 1, level 2
  // reads row 3.
  EXPECT_EQ(data(0).nextPrice, MoneyValue(kBucks, 50));
  EXPECT_EQ(data(2).nextPrice, MoneyValue(kCrystals, 4));
  // Only level 1 names a rank, and the levels above keep the last one named.
  EXPECT_EQ(data(2).rank.Id(), 1);
  EXPECT_FALSE(data(2).isMaxLevel);
  EXPECT_TRUE(data(3).isMaxLevel);

  Give(kBucks, 200);
  Run(UpgradeHeroCommand{.mobId = 1});
  Run(UpgradeHeroCommand{.mobId = 1});
  Run(UpgradeHeroCommand{.mobId = 1, .forAds = true});
  EXPECT_EQ(Hero(1)->Level(), 3);
  // The first two upgrades cost 50 + 100 of the 200 bucks. The third would cost 4 crystals but is
  // paid for by an ad, so it works with a crystal balance of 0.
  EXPECT_EQ(Balance(kBucks), 50);
  EXPECT_EQ(Balance(kCrystals), 0);
}

// The plain reward counts as already paid, so a multiple of 3 adds 200 and a booster of 2 adds
// 100, ignoring the modifier 9. For the fixed addition the modifier is the id of a money batch, 5
// crystals. The first chest adds 40, and 200 + 100 + 40 = 340.
TEST_F(LevelRules, AdsAndChestsPayOnlyTheExtra) {
  const MoneyBatch rewards({{kBucks, 100}});
  using enum ShowAfterLevel;
  Run(AddLevelMultipliedRewardsCommand{
      .rewards = rewards, .modifier = 3, .modifierType = AdsMultiplier});
  Run(AddLevelMultipliedRewardsCommand{
      .rewards = rewards, .modifier = 9, .modifierType = AdsBooster, .adBoosterModifier = 2});
  Run(AddLevelMultipliedRewardsCommand{
      .rewards = rewards, .modifier = 1, .modifierType = FixedAdsAdd});
  Run(AddThreeChestsBonusCommand{.openedCount = 0});
  EXPECT_EQ(Balance(kBucks), 340);
  EXPECT_EQ(Balance(kCrystals), 5);
  EXPECT_EQ(Refusal(AddThreeChestsBonusCommand{.openedCount = 3}),
            "Failed to get three chests reward with index 3. Check cms.");
}

// The multiple that the reward screen counts up to is the one that the command pays by.
TEST_F(LevelRules, TheAdsMultipleIsWhatItPays) {
  using enum ShowAfterLevel;
  // The multiplier type reads the modifier and the booster type reads the booster; the other field
  // is filled in to show that it is ignored. A result below 1 becomes 1, so an ad can never take
  // money away, and the fixed types do not multiply.
  const struct {
    ShowAfterLevel type;
    int32_t modifier;
    int32_t booster;
    int32_t multiple;
  } cases[] = {{AdsMultiplier, 3, 0, 3}, {AdsMultiplier, 0, 5, 1},
               {AdsBooster, 9, 4, 4},    {AdsBooster, 9, -2, 1},
               {FixedAdsAdd, 7, 0, 1},   {FixedAdsAdditionalModifier, 7, 0, 1}};
  for (const auto& each : cases) {
    const AddLevelMultipliedRewardsCommand command{
        .modifier = each.modifier, .modifierType = each.type, .adBoosterModifier = each.booster};
    EXPECT_EQ(command.Multiple(), each.multiple)
        << static_cast<int>(each.type) << " " << each.modifier;
  }
  const MoneyBatch rewards({{kBucks, 100}});
  for (const int32_t modifier : {0, 1, 4}) {
    // Taken anew in each round since the balance adds up. The modifiers 0 and 1 pay nothing extra,
    // and 4 pays 300.
    const int32_t before = Balance(kBucks);
    const AddLevelMultipliedRewardsCommand command{
        .rewards = rewards, .modifier = modifier, .modifierType = AdsMultiplier};
    Run(command);
    EXPECT_EQ(Balance(kBucks) - before, 100 * (command.Multiple() - 1)) << modifier;
  }
}

TEST_F(LevelRules, ContractSlotsTakeTheirSeedsFromOneGenerator) {
  Run(GenerateContractsCommand{.timestamp = 1});
  // One generator started from the timestamp hands its numbers to the slots in order.
  EXPECT_EQ(Seeds(), (std::vector{270369, 67601921, 1815334946}));
  EXPECT_TRUE(Slot(3)->FirstGeneration());

  Run(CompleteLevelCommand{.LevelArgs = {.type = GameStateEnum::Contract, .contractIndex = 3},
                           .Win = true});
  EXPECT_EQ(Slot(3)->LevelsComplete(), 1);
  EXPECT_EQ(Slot(3)->CompleteTimestamp(), Now());

  // The same timestamp starts the same sequence, now dealt in the order of the list: slot 3 gets
  // the first number and slot 1 the second. The unknown slot 9 uses none up, or slot 1 would have
  // the third. Slot 2 is not listed and keeps its seed.
  Run(UpdateContractCommand{.timestamp = 1, .slotsIndexes = {3, 9, 1}});
  EXPECT_EQ(Seeds(), (std::vector{67601921, 67601921, 270369}));
  // A new contract starts its count of levels over.
  EXPECT_EQ(Slot(3)->LevelsComplete(), 0);
  Run(GenerateContractsCommand{.timestamp = 2});
  EXPECT_FALSE(Slot(2)->FirstGeneration());
}

// The refusals come before any payment: 12 crystals less one update of 5 leave 7. That would pay
// for another, so it is the limit of one update that stops the second try.
TEST_F(LevelRules, AManualContractUpdateIsPaidAndLimited) {
  const auto update = [](std::vector<int32_t> slots) {
    return UpdateContractCommand{.slotsIndexes = slots, .manual = true};
  };
  Run(GenerateContractsCommand{});
  EXPECT_EQ(Refusal(update({1, 2})), "Manual update for several contract slots not supported");
  EXPECT_EQ(Refusal(update({9})), "Slot model 9 not found");
  EXPECT_EQ(Refusal(update({1})), "Not enough money for contract update");
  Give(kCrystals, 12);
  EXPECT_TRUE(Run(update({1})));
  EXPECT_EQ(Refusal(update({1})), "Slot model 1 updates count limit overflow");
  EXPECT_EQ(Balance(kCrystals), 7);
}

}  // namespace
}  // namespace zavudu::testing
