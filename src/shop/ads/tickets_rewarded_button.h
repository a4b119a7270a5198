#pragma once

#include <string>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "core/events/subscription.h"
#include "engine/loop/routine.h"
#include "model/money/money_batch.h"
#include "model/schema/money_models.h"
#include "tables/economy/ad_tables.h"
#include "ui/framework/views.h"

namespace zavudu {

class AdBoosterController;
struct AdBoosterHierarchy;
class AdsGameController;
class Context;
class EngineTimer;

/// An ad button: `BlockerButton` lies over the main button while no ad is loaded.
struct AdButtonBaseHierarchy : UILabeledButton {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> BlockerButton;
  /// The reward-multiplier wheel, if the button has one.
  Ref<AdBoosterHierarchy> AdBooster;
};

/// A rewarded button that may spend an ad ticket: `adsIcon` shows while a click shows an ad,
/// `ticketsIcon` while it spends a ticket.
struct TicketsRewardedButtonHierarchy : AdButtonBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> adsIcon;
  Ref<engine::UiImage> ticketsIcon;
};

/// A rewarded-ad button that spends one ad ticket in place of the ad while the player holds one,
/// and then rewards at once. Without tickets it first raises `AdsButtonWithNoTicketsGlobalEvent`,
/// whose listener may show something else instead; otherwise it shows a rewarded ad and rewards
/// when the ad pays. Only one reward is pending: a new ad click of any button replaces it, and
/// disposal drops it. The button owns its booster delay timer and the wait of `holdAd`.
class TicketsRewardedButton final : public DisposableList {
 public:
  TicketsRewardedButton(TicketsRewardedButtonHierarchy& view, Context& context,
                        Action rewardedCallback, std::string rewardType,
                        std::string elementId = "COMMON_BUTTON");

  /// Re-reads whether an ad is loaded.
  void Update();
  /// A locked button ignores clicks, before any callback.
  void LockButton(bool locked) { isLocked_ = locked; }
  void SetActive(bool active);
  void SetRewardTriggerAndName(std::string trigger, std::string name);
  void SetRewardName(std::string name) { rewardName_ = std::move(name); }
  /// The delay between the click and the ad is the row's `AdDelay`, 0 without a row; a wheel
  /// swings over the reward's last currency.
  void SetupBooster(RowRef<AdBoostersEntry> booster, const MoneyBatch& reward);
  /// The multiplier under the wheel's pointer, 1 without a wheel.
  int32_t TryGetBoostModifier() const;

  /// The player holds at least one ad ticket.
  bool ForTickets() const;
  std::shared_ptr<MoneySharedModel> TryGetTicketsModel() const;

  /// Runs before the ad or the ticket.
  Action preClickCallback;
  /// Runs after an ad was asked for; not after a ticket.
  Action buttonClickCallback;
  /// Asked as the ad falls due, after any wheel's delay: while it answers true the ad waits, and
  /// it is asked again each frame. A ticket never waits. Empty, the ad never waits.
  Delegate<bool()> holdAd;

 private:
  using Self = TicketsRewardedButton;

  void UpdateButton(bool loaded);
  void UpdateState();
  void HandleClicked();
  void HandleBlockerClicked();
  void HandleAdClosed();
  void OnTicketsChanged(const MoneyValueChangedArgs& change);
  void SpendTicket();
  void ShowRewardedAd();
  void ShowAd();
  engine::Routine ShowAdOnceReleased();
  void OnReward();
  void SendLabels() const;
  void StopDelay();
  void StopBooster();

  TicketsRewardedButtonHierarchy* hierarchy_;
  Context& context_;
  Ref<AdsGameController> ads_;
  Ref<AdBoosterController> boosterController_;
  RowRef<CommonAdsSettingsEntry> adsSettings_;
  Action rewardedCallback_;
  std::string rewardType_;
  std::string rewardName_;
  Subscription ticketsSubscription_;
  Subscription rewardSubscription_;
  Ref<EngineTimer> delayTimer_;
  /// Waits out `holdAd` for a click's ad.
  Ref<engine::RunningRoutine> hold_;
  bool isLocked_ = false;
  float delay_ = 0;
};

}  // namespace zavudu
