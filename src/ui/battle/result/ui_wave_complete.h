#pragma once

#include <vector>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
}

namespace zavudu {

struct UILevelResultHeaderHierarchy;
struct UILevelRewardMultiplierAdsButtonHierarchy;
struct UIStageCompleteAnimatorHierarchy;
class UIStageCompleteAnimatorController;
class UILevelClaimRewardsBaseController;
class UILevelRewardsController;

struct UIWaveCompleteHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UILevelRewardMultiplierAdsButtonHierarchy> adsButton;
  Ref<UILabeledButton> claimButton;
  Ref<UILabeledButton> claimAdditionalButton;
  Ref<UILevelResultHeaderHierarchy> header;
  Ref<UILevelResultHeaderHierarchy> stageCompleteHeader;
  std::vector<Ref<engine::Text>> levelReward;
  /// May be missing.
  Ref<engine::Text> rewardTitle;
  Ref<UIStageCompleteAnimatorHierarchy> stageCompleteAnimatorComponents;
  Ref<UILabeledButton> nextStageButton;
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
  void OnInit() override;
  void OnEnable() override;

 private:
  void ShowHeader();
  void PlaySound(bool claimed);
  void HandleClaim();
  /// After the claim: the level's offer is marked to be presented, or else an interstitial is
  /// tried; then the game goes on.
  void FollowUp();
  void GoOn();
  void HandleNextStage();
  /// The level is a wave of a chapter that the content has, with its chapter-level row.
  bool InChapter() const;
  /// The level is the last wave of such a chapter.
  bool FinalWaveOfStage() const;

  Ref<UILevelClaimRewardsBaseController> claimRewardButtons_;
  Ref<UILevelRewardsController> rewardsController_;
  Ref<UIStageCompleteAnimatorController> animator_;
  /// The player has claimed the rewards: the controller lasts one level, and so one claim.
  bool claimed_ = false;
};

}  // namespace zavudu
