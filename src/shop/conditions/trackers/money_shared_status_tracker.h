#pragma once

#include "model/schema/money_models.h"
#include "shop/conditions/trackers/condition_shared_status_tracker.h"

namespace zavudu {

/// The balance of each currency, 0 included, so that a spent currency no longer passes.
class MoneySharedStatusTracker final : public ConditionSharedStatusTracker<MoneySharedModel> {
 public:
  void Actualize(std::optional<int32_t> entryId) override;
  /// Reports a currency without a row.
  std::string GetObjectName(int32_t objectId) override;

 private:
  void Handle(const std::shared_ptr<MoneySharedModel>& entry) override;
  void Publish(const MoneySharedModel& entry);
};

}  // namespace zavudu
