/*
 * Stamps a tracker's status with the holder's condition type id and passes it on through
 * `StatusChanged`.
 */
#include "shop/conditions/status_tracker_holder.h"

#include "core/errors/exc.h"
#include "foundation/text/format.h"

namespace zavudu {

void StatusTrackerHolder::HandleStatusChanged(const ConditionStatusChangedArgs& args) {
  ConditionStatusChangedArgs stamped = args;
  stamped.conditionType = id;
  if (!entry) return;
  // An entry id must be present exactly when the type has an object id; a mismatch is reported.
  if (stamped.entryId.has_value() != entry->HasObjectId()) {
    Exc::Report(ExcMap::RUNTIME_ERROR,
                Format("Attempt to set entry id for condition {0} ({1})!", entry->Title, id));
  }
  if (StatusChanged) StatusChanged(stamped);
}

}  // namespace zavudu
