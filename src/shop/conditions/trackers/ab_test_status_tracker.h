#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "model/schema/user_models.h"
#include "shop/conditions/condition_status.h"

namespace zavudu {

/// 1 for the player's A/B test, 0 for the one he has left. Ids of 0 and below are not published.
class ABTestStatusTracker final : public DisposableList, public IConditionStatusTracker {
 public:
  void Init(Context& context) override;
  void Actualize(std::optional<int32_t> entryId) override;
  Subscription SubscribeStatusChanged(ConditionStatusHandler handler) override {
    return StatusChanged.Subscribe(std::move(handler));
  }
  /// Reports a test without a row.
  std::string GetObjectName(int32_t objectId) override;

 private:
  void Publish(int32_t id, int64_t status);

  Event<const ConditionStatusChangedArgs&> StatusChanged;
  std::shared_ptr<AbTestSharedModel> abSharedModel_;
  Context* context_ = nullptr;
};

}  // namespace zavudu
