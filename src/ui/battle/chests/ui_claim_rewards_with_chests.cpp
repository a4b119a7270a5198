/*
 * Puts the three chests between a level's prepared rewards and their claim. The wiring Init must
 * run before the one that takes rewards, which either shows the chests, whose OnHided then claims,
 * or goes straight to the buttons.
 */
#include "ui/battle/chests/ui_claim_rewards_with_chests.h"

#include "ui/battle/chests/ui_three_chests.h"

namespace zavudu {

// Defined here because the header only declares the chests' controller, which is a complete type
// in this file.
UILevelClaimRewardsController::UILevelClaimRewardsController() = default;
UILevelClaimRewardsController::~UILevelClaimRewardsController() = default;

void UILevelClaimRewardsController::Init(const LevelClaimButtons& buttons,
                                         UIThreeChestsHierarchy& chests, Context& context) {
  UILevelClaimRewardsBaseController::Init(buttons, context);
  threeChests_ = AddDisposable(std::make_unique<UIThreeChestsController>(chests, context));
  AddDisposable(threeChests_->OnHided.Subscribe(this, [this] { ClaimRewards(); }));
}

void UILevelClaimRewardsController::Init(const MoneyBatch& rewards) {
  Prepare(rewards);
  if (Level().type != GameStateEnum::Contract && UIThreeChestsController::ShouldShow(Level()))
    return threeChests_->Show();
  ShowButtons();
}

Modifier UILevelClaimRewardsController::ShouldShowModifier() {
  if (Level().type == GameStateEnum::Contract) return {.value = 0, .type = ShowAfterLevel::None};
  return UILevelClaimRewardsBaseController::ShouldShowModifier();
}

// The chests do not exist until the wiring Init has run.
void UILevelClaimRewardsController::ResetState() {
  UILevelClaimRewardsBaseController::ResetState();
  if (threeChests_) threeChests_->Reset();
}

}  // namespace zavudu
