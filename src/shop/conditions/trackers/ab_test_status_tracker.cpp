/*
 * Publishes the player's A/B test from the shared model as a status per test id: once at `Init`,
 * then on each change of test, and on request through `Actualize`.
 */
#include "shop/conditions/trackers/ab_test_status_tracker.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "model/store/shared_model_manager.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

void ABTestStatusTracker::Init(Context& context) {
  context_ = &context;
  abSharedModel_ = context.GetSharedObject<ISharedModelManager>()->GetNode<AbTestSharedModel>();
  AddDisposable(abSharedModel_->AbTestIdChangedEvent().Subscribe(
      this, [this](const ChangedArgs<AbTestSharedModel, int32_t>& change) {
        // The old test is cleared before the new one is set. Going from 3 to 5 publishes (3, 0),
        // then (5, 1); going from 0 to 5 publishes just (5, 1).
        Publish(change.oldValue, 0);
        Publish(change.newValue, 1);
      }));
  Publish(abSharedModel_->AbTestId(), 1);
}

void ABTestStatusTracker::Publish(int32_t id, int64_t status) {
  if (id <= 0) return;
  StatusChanged.SafeInvoke(ConditionStatusChangedArgs(id, status));
}

void ABTestStatusTracker::Actualize(std::optional<int32_t> entryId) {
  if (!abSharedModel_ || !entryId) return;
  // A test the player is not in is answered with 0 rather than with silence.
  Publish(*entryId, *entryId == abSharedModel_->AbTestId() ? 1 : 0);
}

std::string ABTestStatusTracker::GetObjectName(int32_t objectId) {
  const RowRef<AbTestEntry> row = context_->content->Get<AbTestEntry>(objectId);
  if (row) return row->AdminTitle;
  Exc::Report(ExcMap::CONTENT_MISSING_DATA,
              "AB Test with Id=" + std::to_string(objectId) + " doesn't exist");
  return {};
}

}  // namespace zavudu
