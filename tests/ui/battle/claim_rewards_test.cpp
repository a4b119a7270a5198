#include "core/context/context.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "services/ads/ad_plugin_controller.h"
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

std::string Button(const std::string& name, const std::string& offset) {
  return R"({"name": ")" + name +
         R"(", "components": {"RectTransform": {"size": [400, 120], "offset": )" + offset +
         R"(}, "Button": {}, "CanvasGroup": {}, "UILabeledButton": {}},
             "children": [{"name": "Label", "components": {"Text": {}}}]})";
}

class ClaimRewards : public RulesTest {
 protected:
  ClaimRewards() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    Registry().Add<SettingsItem, ZavuduGameMainSettingsEntry>();
    LoadRules(R"("chapter_levels": [{"id": 1, "show_after_level": 12}, {"id": 2}],
                 "zavudu_shared_settings": [{"id": 1, "no_thanks_button_delay": 2}])");
    ads_ = root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    level_ = CreateLevelContext();
    screen_ = &engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(
            R"({"name": "Screen", "components": {"Canvas": {}}, "children": [)" +
                Button("Claim", "[0, -300]") + "," + Button("NoThanks", "[0, -500]") + "," +
                AdButton() + "]}",
            "test"),
        engine::Resources()));
    Step();
  }

  static std::string AdButton() {
    return R"({"name": "Ad", "components": {"RectTransform": {"size": [400, 160], "offset": [0, 0]},
               "Button": {}, "CanvasGroup": {}, "UILevelRewardMultiplierAdsButtonHierarchy":
               {"Label": "Label", "multiplierLabel": "Multiplier"}},
               "children": [{"name": "Label", "components": {"Text": {}}},
                            {"name": "Multiplier", "components": {"Text": {}}}]})";
  }

  /// Opens the block after a level of that chapter-level row that collected 100 bucks, which the
  /// level's end has paid already.
  void Open(int32_t chapterLevel, bool withAdButton = true) {
    level_->GetSharedObject<LevelSceneController>()->levelArgs.chapterLevel =
        Store().Get<ChapterLevelsEntry>(chapterLevel);
    LevelClaimButtons buttons{.claimButton = Part<UILabeledButton>("Claim"),
                              .claimAdditionalButton = Part<UILabeledButton>("NoThanks")};
    if (withAdButton)
      buttons.multiplierAdsButton = Part<UILevelRewardMultiplierAdsButtonHierarchy>("Ad");
    else
      screen_->Find("Ad")->SetActive(false);
    if (claimBlock_) claimBlock_->Dispose();
    claimBlock_ = std::make_unique<UILevelClaimRewardsBaseController>();
    claimBlock_->Init(buttons, *level_);
    claimBlock_->OnClaimRewardsRequested.Subscribe(this, [this] { ++claims_; });
    Give(kBucks, 100);
    claimBlock_->Init(MoneyBatch({{kBucks, 100}}));
    Step();
  }

  template <class T>
  Ref<T> Part(const char* name) {
    return screen_->Find(name)->GetComponent<T>();
  }
  engine::Button& ButtonOf(const char* name) { return *Part<engine::Button>(name); }
  std::string TextOf(const char* path) { return Part<engine::Text>(path)->GetText(); }

  Ref<ScriptedAds> ads_;
  Ref<Context> level_;
  engine::SceneObject* screen_ = nullptr;
  UILevelClaimRewardsBaseController& claim_() { return *claimBlock_; }
  std::unique_ptr<UILevelClaimRewardsBaseController> claimBlock_;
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
  engine::testing::Tap(ButtonOf("Ad"));
  EXPECT_EQ(ads_->shown, 1);
  ads_->Watch();
  ads_->Watch();
  EXPECT_EQ(Balance(kBucks), 500);
  EXPECT_EQ(claims_, 1);
  claim_().ClaimRewards();
  claim_().ClaimRewardsNoAds();
  EXPECT_EQ(claims_, 1);
}

TEST_F(ClaimRewards, NoThanksComesAfterItsDelayAndLeavesTheHundred) {
  Open(1);
  EXPECT_FALSE(ButtonOf("NoThanks").Interactable());
  StepSeconds(2.2);
  EXPECT_FALSE(ButtonOf("NoThanks").Interactable());
  StepSeconds(0.2);
  ASSERT_TRUE(ButtonOf("NoThanks").Interactable());
  EXPECT_EQ(TextOf("NoThanks/Label"), "UI_NoThanks");
  engine::testing::Tap(ButtonOf("NoThanks"));
  EXPECT_EQ(claims_, 1);
  EXPECT_FALSE(ButtonOf("Ad").Interactable());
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
  EXPECT_EQ(Balance(kBucks), 200);
  EXPECT_EQ(ads_->shown, 0);
}

}  // namespace
}  // namespace zavudu::testing
