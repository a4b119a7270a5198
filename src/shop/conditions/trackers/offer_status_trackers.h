/*
 * Declares trackers that share the keyed-collection base and differ in what makes them publish.
 * Those that depend on time subscribe to the second tick in `InitTracker`; the bought tracker
 * follows the entry's change event and also answers `Actualize`.
 */
#pragma once

#include "model/schema/shop_models.h"
#include "shop/conditions/trackers/condition_shared_status_tracker.h"

namespace zavudu {

class ITimeManager;

/// Whole days since each offer was activated, published every second.
class DaysLeftFromOfferActivationStatusTracker final
    : public ConditionSharedStatusTracker<OfferSharedModel> {
 public:
  // Nothing to do: the next tick publishes all offers again, within about a second.
  void Actualize(std::optional<int32_t>) override {}
  std::string GetObjectName(int32_t objectId) override;

 private:
  using Self = DaysLeftFromOfferActivationStatusTracker;

  // Runs before the first `Handle`, which needs `timeManager_`.
  void InitTracker() override;
  void Handle(const std::shared_ptr<OfferSharedModel>& entry) override;
  void HandleEachSecond();

  Ref<ITimeManager> timeManager_;
};

/// 1 when the offer was bought, else 0.
class OfferBoughtStatusTracker final : public ConditionSharedStatusTracker<OfferSharedModel> {
 public:
  void Actualize(std::optional<int32_t> entryId) override;
  std::string GetObjectName(int32_t objectId) override;

 private:
  void Handle(const std::shared_ptr<OfferSharedModel>& entry) override;
  // Shared by `Handle`, the change callback and `Actualize`, so all of them publish the same
  // mapping.
  void Publish(const OfferSharedModel& entry) { Invoke(entry.OfferId(), entry.Bought() ? 1 : 0); }
};

/// Of each shop item's discount: 0 none, 1 running, 2 ended. Published every second.
class ShopItemDiscountStatusTracker final
    : public ConditionSharedStatusTracker<ShopItemSharedModel> {
 public:
  // Left to the next tick, which publishes all items again.
  void Actualize(std::optional<int32_t>) override {}
  std::string GetObjectName(int32_t objectId) override;

 private:
  using Self = ShopItemDiscountStatusTracker;

  void InitTracker() override;
  void Handle(const std::shared_ptr<ShopItemSharedModel>& entry) override;
  void HandleEachSecond();

  // Set in `InitTracker`; not usable before.
  Ref<ITimeManager> timeManager_;
};

}  // namespace zavudu
