#include <string>

#include "core/context/context.h"
#include "core/time/time_manager.h"
#include "engine/backend/offscreen_display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "services/ads/ad_plugin_controller.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/game/battle_screen_test.h"
#include "support/rules/scripted_ads.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chests/ui_claim_rewards_with_chests.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/framework/views.h"

// The three chests on their own template, in front of a claim button.

namespace zavudu::testing {
namespace {

using State = UIThreeChestsController::State;

class ThreeChestsBase : public BattleScreenTest {
 protected:
  explicit ThreeChestsBase(engine::ScreenSize size) : BattleScreenTest(size) {
    Registry().Add<SettingsItem, ZavuduGameMainSettingsEntry>();
    // The chests pay 10 and 20 bucks, then one draw of 30 to 70; the chapter levels: with chests,
    // and without.
    LoadRulesWithTexts(R"(
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3, "drop_size_min": 1, "drop_size_max": 1}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 10},
                         {"id": 2, "bonus": 2, "type": 1, "object": 2, "value": 20},
                         {"id": 3, "bonus": 3, "type": 1, "object": 2, "value": 30, "weight": 1},
                         {"id": 4, "bonus": 3, "type": 1, "object": 2, "value": 40, "weight": 1},
                         {"id": 5, "bonus": 3, "type": 1, "object": 2, "value": 50, "weight": 1},
                         {"id": 6, "bonus": 3, "type": 1, "object": 2, "value": 60, "weight": 1},
                         {"id": 7, "bonus": 3, "type": 1, "object": 2, "value": 70, "weight": 1}],
      "three_chests": [{"id": 1, "first_chest": 1, "second_chest": 2, "third_chest": 3}],
      "chapter_levels": [{"id": 1, "show_after_level": 2}, {"id": 2}])");
    ads_ = root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    CreateUser();
    level_ = CreateLevelContext();
    Level().type = GameStateEnum::Campaign;
    Level().chapterLevel = Store().Get<ChapterLevelsEntry>(1);
    BuildScreen(R"(
      {"name": "Claim", "include": "ui/theme/button", "with": {"text": "",
       "rect": {"anchor": "Bottom", "size": [500, 150], "offset": [0, 80]}},
       "components": {"UILabeledButton": {}}},
      {"include": "ui/battle/chests"}, {"include": "ui/shop/header_money"})");
    claim_ = std::make_unique<UILevelClaimRewardsController>();
    claim_->Init({.claimButton = Part("Claim").GetComponent<UILabeledButton>()},
                 *Part("ThreeChests").GetComponent<UIThreeChestsHierarchy>(), *level_);
    claim_->OnClaimRewardsRequested.Subscribe(this, [this] { ++claims_; });
  }
  ~ThreeChestsBase() override { claim_->Dispose(); }

  LevelArgs& Level() { return level_->GetSharedObject<LevelSceneController>()->levelArgs; }
  void Open() {
    claim_->Init(MoneyBatch());
    StepSeconds(1);
  }
  UIThreeChestsController& Chests() { return *claim_->ThreeChests(); }
  std::string Chest(int i) { return Format("ThreeChests/Chests/Chest{0}", i); }
  std::vector<State> States() {
    return {Chests().GetItemState(0), Chests().GetItemState(1), Chests().GetItemState(2)};
  }
  Ref<ScriptedAds> ads_;
  std::unique_ptr<UILevelClaimRewardsController> claim_;
  int claims_ = 0;
};

class ThreeChests : public ThreeChestsBase {
 protected:
  ThreeChests() : ThreeChestsBase({540, 960}) {}
};

// The third bonus is rolled once, when the chests show; the chest opened third shows and pays that
// roll, seconds later.
TEST_F(ThreeChests, ChestsOpenedInTheOrderThreeOneTwoPayTheFirstSecondAndThirdBonus) {
  Open();
  const std::string best =
      Part("ThreeChests/Best/Reward/Count").GetComponent<engine::Text>()->GetText();
  const int32_t bestValue = std::stoi(best);
  EXPECT_TRUE(bestValue >= 30 && bestValue <= 70 && bestValue % 10 == 0) << best;
  EXPECT_FALSE(Shown("Claim"));
  EXPECT_EQ(States(), std::vector<State>(3, State::Free));
  EXPECT_FALSE(Shown("ThreeChests/Buttons/NoThanks"));
  EXPECT_FALSE(Shown("ThreeChests/Buttons/Next"));

  Press(Chest(3) + "/Idle/Free");
  EXPECT_EQ(Balance(kBucks), 10);
  EXPECT_EQ(States(), (std::vector<State>{State::ForAds, State::ForAds, State::Opened}));
  EXPECT_TRUE(Shown(Chest(1) + "/Idle/Ad"));
  // The buttons follow once the chest has opened.
  StepSeconds(1.6);
  EXPECT_TRUE(Shown("ThreeChests/Buttons/NoThanks"));
  EXPECT_TRUE(Shown(Chest(3) + "/Claimed"));
  EXPECT_EQ(Part(Chest(3) + "/Claimed/Money/Count").GetComponent<engine::Text>()->GetText(), "10");

  Press(Chest(1) + "/Idle/Ad");
  ads_->Watch();
  Step();
  EXPECT_EQ(Balance(kBucks), 30);
  StepSeconds(1.6);
  // Time moves on before the last chest: a roll made now would be seeded differently.
  level_->GetSharedObject<ITimeManager>()->SetTimeOffset(7);
  Step();
  Press(Chest(2) + "/Idle/Ad");
  ads_->Watch();
  Step();
  EXPECT_EQ(Balance(kBucks), 30 + bestValue);
  EXPECT_EQ(ads_->shown, 2);
  StepSeconds(1.6);
  EXPECT_EQ(Part(Chest(2) + "/Claimed/Money/Count").GetComponent<engine::Text>()->GetText(), best);
  EXPECT_TRUE(Shown("ThreeChests/Buttons/Next"));
  EXPECT_FALSE(Shown("ThreeChests/Buttons/NoThanks"));
  Press("ThreeChests/Buttons/Next");
  EXPECT_EQ(claims_, 0);
  StepSeconds(0.4);
  EXPECT_EQ(claims_, 1);
}

// An opened chest shows what it paid 1.2 s on, and until then no other chest takes a tap: an ad
// started over the opening would hide it. The ad's close, which follows its reward, unlocks nothing
// either while the chest that it paid for is still opening.
TEST_F(ThreeChests, NoChestAnswersUntilTheOpenedOneShowsItsPay) {
  const auto reachable = [this](int chest) {
    return engine::TouchPointOf(*Part(Chest(chest) + "/Idle/Ad").GetComponent<engine::Button>())
        .has_value();
  };
  Open();
  Press(Chest(1) + "/Idle/Free");
  StepSeconds(0.6);
  EXPECT_FALSE(Shown(Chest(1) + "/Claimed"));
  EXPECT_TRUE(Shown(Chest(2) + "/Idle/Ad"));
  EXPECT_FALSE(reachable(2)) << "the first chest is still opening";
  StepSeconds(0.7);
  EXPECT_TRUE(Shown(Chest(1) + "/Claimed"));
  EXPECT_EQ(TextOf(Chest(1) + "/Claimed/Money/Count"), "10");

  // The tap is taken, and its ad waits for the first chest's coins to reach the counter.
  Press(Chest(2) + "/Idle/Ad");
  EXPECT_EQ(ads_->shown, 0) << "the first chest's coins are still to fly";
  StepSeconds(1.4);
  ASSERT_EQ(ads_->shown, 1);
  ads_->Watch();
  Step();
  EXPECT_FALSE(reachable(3)) << "the second chest is still opening";
  StepSeconds(1.3);
  EXPECT_EQ(TextOf(Chest(2) + "/Claimed/Money/Count"), "20");
  Press(Chest(3) + "/Idle/Ad");
  StepSeconds(1.4);
  EXPECT_EQ(ads_->shown, 2);
}

TEST_F(ThreeChests, AnAdClosedEarlyPaysNothingAndLeavesTheChestsUsable) {
  Open();
  Press(Chest(1) + "/Idle/Free");
  StepSeconds(1.6);
  // Time moves on before the last chest: a roll made now would be seeded differently.
  level_->GetSharedObject<ITimeManager>()->SetTimeOffset(7);
  Step();
  Press(Chest(2) + "/Idle/Ad");
  ads_->CloseEarly();
  Step();
  EXPECT_EQ(Balance(kBucks), 10);
  EXPECT_EQ(Chests().GetItemState(1), State::ForAds);
  // "No thanks" answers again, and ends with the claim.
  Press("ThreeChests/Buttons/NoThanks");
  StepSeconds(0.4);
  EXPECT_EQ(claims_, 1);
}

// With no flying icons nothing brings the chests' pay to the header's bar: an ad that waits for
// the bar's count asks the bar for its widget without making one there.
TEST_F(ThreeChests, AnAdWaitingForTheHeadersCountMakesNoWidgetThere) {
  const Ref<UIHeaderResourcesController> header = RegisterElement<UIHeaderResourcesController>();
  Open();
  Press(Chest(1) + "/Idle/Free");
  StepSeconds(1.6);
  Press(Chest(2) + "/Idle/Ad");
  Step();
  EXPECT_EQ(ads_->shown, 1);
  EXPECT_FALSE(header->FindWidget(kBucks));
  EXPECT_TRUE(Part("HeaderMoney").GetComponent<UIHeaderResourcesHierarchy>()->widgets.empty());
}

TEST_F(ThreeChests, OnlyACampaignLevelWithTheFlagShowsThem) {
  struct Case {
    GameStateEnum type;
    int32_t chapterLevel;
    bool chests;
  };
  for (const Case& c :
       {Case{GameStateEnum::Campaign, 1, true}, Case{GameStateEnum::Campaign, 2, false},
        Case{GameStateEnum::Contract, 1, false}}) {
    Level().type = c.type;
    Level().chapterLevel = Store().Get<ChapterLevelsEntry>(c.chapterLevel);
    EXPECT_EQ(UIThreeChestsController::ShouldShow(Level()) && c.type != GameStateEnum::Contract,
              c.chests);
    Open();
    EXPECT_EQ(Shown("Claim"), !c.chests) << c.chapterLevel;
  }
}

class ThreeChestsDrawing : public ThreeChestsBase,
                           public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ThreeChestsDrawing() : ThreeChestsBase(GetParam()) {}
};

TEST_P(ThreeChestsDrawing, TheChestsFit) {
  Open();
  Draw("three_chests");
  Press(Chest(2) + "/Idle/Free");
  StepSeconds(2);
  Draw("three_chests_opened");
  EXPECT_TRUE(Shown(Chest(2) + "/Claimed"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThreeChestsDrawing,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{960, 540},
                                           engine::ScreenSize{540, 1170}));

}  // namespace
}  // namespace zavudu::testing
