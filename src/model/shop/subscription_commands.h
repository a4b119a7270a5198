#pragma once

#include "model/commands/shared_command.h"

namespace zavudu {

// A subscription's id is that of its shop item.

/// Starts a subscription that has been paid for. That counts as the day's claim.
struct InitSubscriptionCommand : SharedCommand {
  using Controller = class InitSubscriptionCommandController;
  int32_t shopItemId = 0;
};

class InitSubscriptionCommandController final
    : public SharedCommandController<InitSubscriptionCommand> {
 public:
  void Execute() override;
};

/// Gives the daily bonuses; refused unless `ShopSharedHelper::CanClaimSubscriptionReward`.
struct ClaimSubscriptionRewardCommand : SharedCommand {
  using Controller = class ClaimSubscriptionRewardCommandController;
  int32_t subscriptionId = 0;
  /// As the store reports them; the rule does not look at them.
  int32_t purchaseTimestamp = 0;
  int32_t expireTimestamp = 0;
  bool isFreeTrial = false;
  int32_t trialDays = 0;
};

class ClaimSubscriptionRewardCommandController final
    : public SharedCommandController<ClaimSubscriptionRewardCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

/// Ends a subscription, so that its offers can be bought again. The claims of all subscriptions go.
struct ResetSubscriptionStatusCommand : SharedCommand {
  using Controller = class ResetSubscriptionStatusCommandController;
  int32_t subscriptionId = 0;
};

class ResetSubscriptionStatusCommandController final
    : public SharedCommandController<ResetSubscriptionStatusCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu
