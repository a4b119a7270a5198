#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "model/levels/level_args.h"
#include "model/money/money_batch.h"
#include "ui/battle/rewards/level_reward_modifier.h"

namespace engine {
class Tween;
}

namespace zavudu {

class Context;
class UILevelRewardMultiplierAdsButton;

/// The claim block of a result screen: the plain claim button, or an ad offer with "no thanks".
/// Each showing claims once: a claim hides and locks every button until the next `Init`.
class UILevelClaimRewardsBaseController : public DisposableList {
 public:
  UILevelClaimRewardsBaseController();
  ~UILevelClaimRewardsBaseController() override;

  /// Wiring, once.
  void Init(const LevelClaimButtons& buttons, Context& context);
  /// Shows the block for a new result; `rewards` is what the level collected.
  virtual void Init(const MoneyBatch& rewards);
  void ClaimRewards();
  /// The "no thanks" handler: claims without the ad.
  void ClaimRewardsNoAds();

  const Modifier& CurrentModifier() const { return modifier_; }
  /// How many times over the claim paid the rewards given to `Init`: the offer's multiplier or the
  /// wheel's after a watched ad, 1 otherwise. A fixed extra reward flies from the ad button
  /// instead, and leaves this at 1.
  int32_t PaidMultiplier() const { return paidMultiplier_; }

  /// Raised once per claim.
  Event<> OnClaimRewardsRequested;

 protected:
  virtual Modifier ShouldShowModifier();
  virtual void ResetState();
  /// The first half of `Init`: the block reset for a new result, with no button shown yet.
  void Prepare(const MoneyBatch& rewards);
  /// The second half: the offer or the plain claim button.
  void ShowButtons();
  const LevelArgs& Level() const { return levelArgs_; }

 private:
  void ShowCommonButton();
  void ShowModifierButton();
  void AdWatchedHandler();
  /// The wheel's statistics, and the campaign level of the last rewarded ad.
  void NoteAdWatched(int32_t adBoosterModifier);
  void AdButtonClickedCallback();
  void SendAdRewardFlight();
  void FadeAdditionalButtonIn();

  Context* context_ = nullptr;
  LevelClaimButtons buttons_;
  Ref<UILevelRewardMultiplierAdsButton> adsButton_;
  MoneyBatch rewards_;
  Modifier modifier_;
  bool adDeclined_ = false;
  bool claimed_ = false;
  int32_t paidMultiplier_ = 1;
  Ref<engine::Tween> additionButtonTween_;
  Ref<engine::Tween> commonButtonTween_;
  LevelArgs levelArgs_;
};

}  // namespace zavudu
