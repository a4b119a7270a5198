/*
 * Checks how the block of claim buttons after a level pays: plainly, through a watched ad, through
 * an ad ticket or by a wheel. The fixture builds one screen from inline templates, puts scripted
 * ads into the root context and lets Open make a fresh claim block over the shared buttons. The
 * tests then tap, let time pass or finish the ad by hand, and judge by the balance, the claims
 * counted and the ads shown.
 */
#include "core/context/context.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "services/ads/ad_plugin_controller.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/register_shop.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "support/rules/scripted_ads.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/battle/rewards/ui_level_claim_rewards_controller.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

// The offset is JSON text, pasted in without quotes, such as [0, -300]. The Label child is what
// TextOf reads under paths like NoThanks/Label.
std::string Button(const std::string& name, const std::string& offset) {
  return R"({"name": ")" + name +
         R"(", "components": {"RectTransform": {"size": [400, 120], "offset": )" + offset +
         R"(}, "Button": {}, "CanvasGroup": {}, "UILabeledButton": {}},
             "children": [{"name": "Label", "components": {"Text": {}}}]})";
}

class ClaimRewards : public RulesTest {
 protected:
  // The component types are registered before the templates that name them are built, and the
  // settings type before the tables load.
  ClaimRewards() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    RegisterShopViews(engine::Get<engine::ComponentCatalog>());
    Registry().Add<SettingsItem, ZavuduGameMainSettingsEntry>();
    // Row 3 offers only the wheel, which waits 2 s before its ad; crystals are the ad tickets.
    LoadRules(R"("chapter_levels": [{"id": 1, "show_after_level": 12}, {"id": 2},
                                    {"id": 3, "ad_booster": 1}],
                 "ad_boosters": [{"id": 1, "pointer_speed": 2, "ad_delay": 2}],
                 "ad_booster_cells": [{"id": 1, "ad_boosters": 1, "multiplier": 2, "weight": 1},
                                      {"id": 2, "ad_boosters": 1, "multiplier": 3, "weight": 1}],
                 "common_ads_settings": [{"id": 1, "ads_tickets": 3}],
                 "zavudu_shared_settings": [{"id": 1, "no_thanks_button_delay": 2}])");
    // The scripted ads answer for IAdPluginController from the root, and are in place before the
    // level context is made.
    ads_ = root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    level_ = CreateLevelContext();
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(
            R"({"name": "Screen", "components": {"Canvas": {}}, "children": [)" +
                Button("Claim", "[0, -300]") + "," + Button("NoThanks", "[0, -500]") + "," +
                AdButton("Ad", "[0, 0]", false) + "," + AdButton("WheelAd", "[0, 300]", true) +
                "]}",
            "test"),
        engine::Resources()));
    Step();
  }

  /// An ad button; with `wheel`, its wheel of two cells is the button's.
  static std::string AdButton(const std::string& name, const std::string& offset, bool wheel) {
    // The Wheel child is built either way; what makes a wheel button is only the AdBooster
    // reference to it.
    return R"({"name": ")" + name + R"(", "components": {"RectTransform": {"size": [400, 160],
               "offset": )" +
           offset + R"(}, "Button": {}, "CanvasGroup": {},
               "UILevelRewardMultiplierAdsButtonHierarchy": {"Label": "Label",
               "multiplierLabel": "Multiplier")" +
           (wheel ? R"(, "AdBooster": "Wheel")" : "") + R"(}},
               "children": [{"name": "Label", "components": {"Text": {}}},
                            {"name": "Multiplier", "components": {"Text": {}}},
                            {"name": "Wheel", "components": {"RectTransform": {},
                              "AdBoosterHierarchy": {"CircleRadius": 100, "Pointer": "Pointer",
                                                     "Cells": ["Cell1", "Cell2"]}},
                             "children": [{"name": "Pointer", "components": {"RectTransform": {}}},
                                          )" +
           Cell("Cell1") + "," + Cell("Cell2") + "]}]}";
  }

  static std::string Cell(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": {"RectTransform": {}, "UiImage": {},
               "AdBoosterCellHierarchy": {"Filler": ".", "Label": "Label"}},
               "children": [{"name": "Label", "components": {"Text": {}}}]})";
  }

  /// Opens the block after a level of that chapter-level row that collected 100 bucks, which the
  /// level's end has paid already.
  void Open(int32_t chapterLevel, bool withAdButton = true, const char* adButton = "Ad") {
    // Set before the block exists, since the block is given only the buttons and the level context
    // and has to find the row there.
    level_->GetSharedObject<LevelSceneController>()->levelArgs.chapterLevel =
        Store().Get<ChapterLevelsEntry>(chapterLevel);
    LevelClaimButtons buttons{.claimButton = Part<UILabeledButton>("Claim"),
                              .claimAdditionalButton = Part<UILabeledButton>("NoThanks")};
    // Without it multiplierAdsButton stays empty, and its object is hidden to match.
    if (withAdButton)
      buttons.multiplierAdsButton = Part<UILevelRewardMultiplierAdsButtonHierarchy>(adButton);
    else
      screen_->Find("Ad")->SetActive(false);
    // A second Open in one test reuses the same buttons, so the old block is disposed before a new
    // one takes them over.
    if (claimBlock_) claimBlock_->Dispose();
    claimBlock_ = std::make_unique<UILevelClaimRewardsBaseController>();
    claimBlock_->Init(buttons, *level_);
    claimBlock_->OnClaimRewardsRequested.Subscribe(this, [this] { ++claims_; });
    // The money is given here and the block is told of the same amount, which it must not pay
    // again: a plain claim leaves 100, and an x5 offer adds 400 to reach 500.
    Give(kBucks, 100);
    claimBlock_->Init(MoneyBatch({{kBucks, 100}}));
    Step();
  }

  template <class T>
  Ref<T> Part(const char* name) {
    // The name may be a path such as WheelAd/Wheel and has to exist, as the result of Find is used
    // at once.
    return screen_->Find(name)->GetComponent<T>();
  }
  engine::Button& ButtonOf(const char* name) { return *Part<engine::Button>(name); }
  std::string TextOf(const char* path) { return Part<engine::Text>(path)->GetText(); }

  Ref<ScriptedAds> ads_;
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
  // Only after an Open; until then claimBlock_ is empty.
  UILevelClaimRewardsBaseController& claim_() { return *claimBlock_; }
  std::unique_ptr<UILevelClaimRewardsBaseController> claimBlock_;
  // Counts claim requests, not payments, and is not reset by Open.
  int claims_ = 0;
};

TEST_F(ClaimRewards, AWatchedAdOfTheFivefoldOfferBringsTheGainToFiveHundredOnce) {
  Open(1);
  EXPECT_EQ(claim_().CurrentModifier().value, 5);
  EXPECT_EQ(TextOf("Ad/Multiplier"), "x5");
  EXPECT_EQ(TextOf("Ad/Label"), "UI_Reward_Get");
  EXPECT_FALSE(screen_->Find("Claim")->ActiveSelf());
  engine::testing::Tap(ButtonOf("Ad"));
  EXPECT_FALSE(ButtonOf("Ad").Interactable());
  // The tap while the ad is up must not start another, and the second Watch below must not pay
  // again.
  engine::testing::Tap(ButtonOf("Ad"));
  EXPECT_EQ(ads_->shown, 1);
  ads_->Watch();
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 500);
  EXPECT_EQ(claims_, 1);
  // Called past the buttons, to show that the block itself takes no second claim.
  claim_().ClaimRewards();
  claim_().ClaimRewardsNoAds();
  EXPECT_EQ(claims_, 1);
}

TEST_F(ClaimRewards, NoThanksComesAfterItsDelayAndLeavesTheHundred) {
  Open(1);
  EXPECT_FALSE(ButtonOf("NoThanks").Interactable());
  // The button needs more than the 2 s of no_thanks_button_delay: it is still off at 2.2 s and on
  // at 2.4 s.
  StepSeconds(2.2);
  EXPECT_FALSE(ButtonOf("NoThanks").Interactable());
  StepSeconds(0.2);
  ASSERT_TRUE(ButtonOf("NoThanks").Interactable());
  EXPECT_EQ(TextOf("NoThanks/Label"), "UI_NoThanks");
  engine::testing::Tap(ButtonOf("NoThanks"));
  EXPECT_EQ(claims_, 1);
  EXPECT_FALSE(ButtonOf("Ad").Interactable());
  // No ad is up here, so this reward has nothing to pay for.
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 100);
  EXPECT_EQ(ads_->shown, 0);
}

TEST_F(ClaimRewards, AnAdClosedEarlyPaysNothingAndTheOfferStaysOpen) {
  Open(1);
  engine::testing::Tap(ButtonOf("Ad"));
  ads_->CloseEarly();
  EXPECT_EQ(Balance(kBucks), 100);
  EXPECT_EQ(claims_, 0);
  ASSERT_TRUE(ButtonOf("Ad").Interactable());
  // The reward of the early ad is gone: only the second ad pays, and once.
  engine::testing::Tap(ButtonOf("Ad"));
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 500);
  EXPECT_EQ(claims_, 1);
}

TEST_F(ClaimRewards, WithoutAnOfferOrWithoutAnAdButtonThePlainClaimPaysNothingMore) {
  // Row 2 has no offer; row 1 has one but no button to show it. Both have to fall back to the
  // plain claim.
  for (const auto& [row, adButton] : {std::pair{2, true}, std::pair{1, false}}) {
    claims_ = 0;
    Open(row, adButton);
    StepSeconds(0.7);
    ASSERT_TRUE(screen_->Find("Claim")->ActiveSelf()) << row;
    EXPECT_EQ(TextOf("Claim/Label"), "UI_Level_Next");
    engine::testing::Tap(ButtonOf("Claim"));
    engine::testing::Tap(ButtonOf("Claim"));
    EXPECT_EQ(claims_, 1) << row;
  }
  // Each of the two passes gave 100 in Open, and neither claim added to it.
  EXPECT_EQ(Balance(kBucks), 200);
  EXPECT_EQ(ads_->shown, 0);
}

TEST_F(ClaimRewards, ATicketPaysTheOfferAtOnceAndOnce) {
  // Two tickets, so that a second tap would have one left to spend; the balance of 1 shows that it
  // did not.
  Give(kCrystals, 2);
  Open(1);
  engine::testing::Tap(ButtonOf("Ad"));
  engine::testing::Tap(ButtonOf("Ad"));
  EXPECT_EQ(Balance(kBucks), 500);
  EXPECT_EQ(Balance(kCrystals), 1);
  EXPECT_EQ(claims_, 1);
  EXPECT_EQ(ads_->shown, 0);
}

TEST_F(ClaimRewards, TheWheelPaysItsMultiplierOnceAfterItsDelayAndStaysStopped) {
  Open(3, true, "WheelAd");
  EXPECT_EQ(claim_().CurrentModifier().type, ShowAfterLevel::AdsBooster);
  const auto& wheel = *Part<AdBoosterHierarchy>("WheelAd/Wheel");
  ASSERT_TRUE(wheel.Object().ActiveSelf());
  // The pointer stops early in its first sweep, over the x2 cell.
  StepSeconds(0.3);
  // 100 bucks times the x2 cell is 200; the rest of the label after the space is not compared.
  EXPECT_EQ(TextOf("WheelAd/Label").substr(0, 4), "200 ");
  engine::testing::Tap(ButtonOf("WheelAd"));
  const float stopped = wheel.Pointer->LocalEuler().z;
  StepSeconds(1);
  // Falls inside the 2 s of ad_delay, 1 s after the first tap: it neither starts the ad nor
  // restarts the wait, as the ad is up by 2.1 s.
  engine::testing::Tap(ButtonOf("WheelAd"));
  EXPECT_EQ(ads_->shown, 0);
  StepSeconds(1.1);
  EXPECT_EQ(ads_->shown, 1);
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 200);
  EXPECT_EQ(claims_, 1);
  // The button stays on the screen with the wheel at rest, and presses pay nothing more.
  StepSeconds(2.1);
  engine::testing::Tap(ButtonOf("WheelAd"));
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 200);
  EXPECT_EQ(ads_->shown, 1);
  // Compared exactly, because a pointer at rest must not move at all after the tap, not even
  // slightly.
  EXPECT_EQ(wheel.Pointer->LocalEuler().z, stopped);
}

}  // namespace
}  // namespace zavudu::testing
