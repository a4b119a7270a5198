/*
 * Publishes the campaign's total of completed levels as a status without an entry id, at `Init`
 * and on each change.
 */
#include "shop/conditions/trackers/levels_complete_condition_status_tracker.h"

#include "core/context/context.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

void LevelsCompleteConditionStatusTracker::Init(Context& context) {
  campaign_ = context.GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
  AddDisposable(campaign_->TotalLevelsCompleteChangedEvent().Subscribe(
      this, &LevelsCompleteConditionStatusTracker::Publish));
  // The change event tells nothing about the total that is already there, so it is published here
  // once.
  Publish();
}

void LevelsCompleteConditionStatusTracker::Publish() {
  if (campaign_)
    StatusChanged.SafeInvoke(ConditionStatusChangedArgs(campaign_->TotalLevelsComplete()));
}

}  // namespace zavudu
