/*
 * Declares a tracker with a single status for the whole campaign, read afresh from the model
 * whenever it is published.
 */
#pragma once

#include <memory>

#include "core/context/disposable_list.h"
#include "model/schema/campaign_models.h"
#include "shop/conditions/condition_status.h"

namespace zavudu {

/// The campaign levels that the player has completed.
class LevelsCompleteConditionStatusTracker final : public DisposableList,
                                                   public IConditionStatusTracker {
 public:
  void Init(Context& context) override;
  // The entry id is ignored, as there is one total.
  void Actualize(std::optional<int32_t>) override { Publish(); }
  Subscription SubscribeStatusChanged(ConditionStatusHandler handler) override {
    return StatusChanged.Subscribe(std::move(handler));
  }
  std::string GetObjectName(int32_t) override { return {}; }

 private:
  void Publish();

  Event<const ConditionStatusChangedArgs&> StatusChanged;
  // Null until `Init`; `Publish` does nothing while it is null.
  std::shared_ptr<ZavuduCampaignSharedModel> campaign_;
};

}  // namespace zavudu
