#pragma once

#include "ui/battle/rewards/ui_level_claim_rewards_controller.h"

namespace zavudu {

class UIThreeChestsController;
struct UIThreeChestsHierarchy;

/// The claim block with the three chests in front of it: where the level's row shows the chests,
/// they come first, and closing them claims. Contract levels only ever get the plain claim button.
class UILevelClaimRewardsController final : public UILevelClaimRewardsBaseController {
 public:
  UILevelClaimRewardsController();
  ~UILevelClaimRewardsController() override;

  /// Wiring, once.
  void Init(const LevelClaimButtons& buttons, UIThreeChestsHierarchy& chests, Context& context);
  void Init(const MoneyBatch& rewards) override;

  Ref<UIThreeChestsController> ThreeChests() const { return threeChests_; }

 protected:
  Modifier ShouldShowModifier() override;
  void ResetState() override;

 private:
  Ref<UIThreeChestsController> threeChests_;
};

}  // namespace zavudu
