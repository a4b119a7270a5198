#pragma once

#include <memory>
#include <vector>

#include "ui/framework/elements/press_hold.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace zavudu {

struct UILevelResultHeaderHierarchy;
struct UILevelRewardMultiplierAdsButtonHierarchy;
struct UIStageCompleteAnimatorHierarchy;
struct UIThreeChestsHierarchy;
class UIThreeChestsController;
class UIStageCompleteAnimatorController;
class UILevelClaimRewardsBaseController;
class UILevelRewardsController;
class UILevelCompleteView;
struct UILevelCountersHierarchy;

struct UIWaveCompleteHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UILevelRewardMultiplierAdsButtonHierarchy> adsButton;
  Ref<UILabeledButton> claimButton;
  Ref<UILabeledButton> claimAdditionalButton;
  /// Filled by the result view's counters part.
  Ref<UILevelCountersHierarchy> counters;
  Ref<UILevelResultHeaderHierarchy> header;
  Ref<UILevelResultHeaderHierarchy> stageCompleteHeader;
  Ref<engine::UiImage> background;
  std::vector<Ref<engine::Text>> levelReward;
  /// May be missing.
  Ref<engine::Text> rewardTitle;
  /// A finished contract's reward, on its own line under its own title; both may be missing, and
  /// then the rewards' line holds it too.
  std::vector<Ref<engine::Text>> contractReward;
  Ref<engine::Text> contractRewardTitle;
  Ref<UIStageCompleteAnimatorHierarchy> stageCompleteAnimatorComponents;
  Ref<UILabeledButton> nextStageButton;
  /// The chests put in front of the claim after the levels whose row shows them; may be missing.
  Ref<UIThreeChestsHierarchy> chests;
};

/// The victory screen of a wave ("REWARD"): the stage and wave won, the rewards and their claim.
/// The claim goes on to the next wave; after the last wave of a stage the stage transition plays
/// and ends on the next-stage button.
class UIWaveCompleteController final : public UIElementControllerOf<UIWaveCompleteHierarchy> {
 public:
  UIWaveCompleteController();
  ~UIWaveCompleteController() override;

  std::string ElementId() const override;

 protected:
  /// The screen fades in and out over 0.3 s.
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  float PressHoldSeconds() const override { return kEndOfFightPressHold; }
  void OnInit() override;
  void OnEnable() override;

 private:
  /// The claim block, with the chests in front of it when the view has them.
  std::unique_ptr<UILevelClaimRewardsBaseController> MakeClaimBlock();
  void ShowHeader();
  /// The line above the wave's number: the stage of a campaign wave, the contract of a
  /// contract's wave, numbered as their levels' titles number them; nothing for a test level.
  std::string StageLine() const;
  void PlaySound(bool claimed);
  /// The wave block's rewards and their claim show, or wait out of sight behind the chests: seen
  /// through the chests as they fade in, they would seem to be taken away again.
  void ShowClaim(bool shown);
  bool ClaimShown() const;
  /// The claim: rewards that waited behind the chests, or that a boost's ad multiplied, first
  /// stand in full for a moment.
  void HandleClaim();
  /// Flies the rewards to the header's bar, then follows up.
  void FlyRewards();
  /// After the claim: the level's offer is marked to be presented, or else an interstitial is
  /// tried; then the game goes on.
  void FollowUp();
  void GoOn();
  /// The header money bar shows the state's currencies, when the level has the bar.
  void SetHeaderState(int32_t state);
  void HandleNextStage();
  /// The level is a wave of a chapter that the content has, with its chapter-level row.
  bool InChapter() const;
  /// The level is the last wave of such a chapter.
  bool FinalWaveOfStage() const;

  Ref<UILevelClaimRewardsBaseController> claimRewardButtons_;
  /// Those of the claim block, when the view has them.
  Ref<UIThreeChestsController> chests_;
  Ref<UILevelRewardsController> rewardsController_;
  Ref<UIStageCompleteAnimatorController> animator_;
  /// The win-mode result view, with the parts registered for the level's type.
  Ref<UILevelCompleteView> view_;
  /// The player has claimed the rewards: the controller lasts one level, and so one claim.
  bool claimed_ = false;
};

}  // namespace zavudu
