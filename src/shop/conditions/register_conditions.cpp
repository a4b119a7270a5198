/*
 * Binds condition type keys to tracker classes under the common interface
 * `IConditionStatusTracker`, so a tracker can be looked up by the key that content gives, without
 * naming its class.
 */
#include "shop/conditions/register_conditions.h"

#include "core/registry/type_registry.h"
#include "shop/conditions/conditions_developer_settings.h"
#include "shop/conditions/trackers/ab_test_status_tracker.h"
#include "shop/conditions/trackers/condition_type_keys.h"
#include "shop/conditions/trackers/levels_complete_condition_status_tracker.h"
#include "shop/conditions/trackers/money_shared_status_tracker.h"
#include "shop/conditions/trackers/offer_status_trackers.h"
#include "shop/conditions/trackers/subscription_active_status_tracker.h"

namespace zavudu {

void RegisterConditions(TypeRegistry& registry) {
  using Logic = ConditionsLogicConditionTypes;
  using Shop = ShopConstructorConditionTypes;
  registry.Add<IConditionStatusTracker, ABTestStatusTracker>({.key = Logic::ABActive});
  // The status counts up: it is the number of days gone since activation, not of days remaining.
  registry.Add<IConditionStatusTracker, DaysLeftFromOfferActivationStatusTracker>(
      {.key = Logic::DaysLeftFromOfferActivation});
  // Publishes 0, 1 or 2 per shop item, unlike the bought and subscription trackers, which publish
  // 0 or 1.
  registry.Add<IConditionStatusTracker, ShopItemDiscountStatusTracker>(
      {.key = Logic::HaveDiscountStatus});
  registry.Add<IConditionStatusTracker, MoneySharedStatusTracker>(
      {.key = Logic::HaveMoneyAbsolute});
  registry.Add<IConditionStatusTracker, OfferBoughtStatusTracker>({.key = Shop::OfferBought});
  registry.Add<IConditionStatusTracker, SubscriptionActiveStatusTracker>(
      {.key = Shop::SubscriptionActive});
  registry.Add<IConditionStatusTracker, LevelsCompleteConditionStatusTracker>(
      {.key = ZavuduGameMainConditionTypes::LevelsCompleted});
  // A developer switch, not a tracker. Its group and name are plain text, so renaming the C++ flag
  // does not rename the switch.
  registry.AddSwitches("ConditionsDeveloperSettings",
                       {{"LogConditions", &ConditionsDeveloperSettings::LogConditions}});
}

}  // namespace zavudu
