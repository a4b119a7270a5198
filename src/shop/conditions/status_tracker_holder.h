#pragma once

#include <memory>

#include "shop/conditions/condition_status.h"

namespace zavudu {

/// One tracker with its condition type, as the engine keeps it.
class StatusTrackerHolder final : public virtual Tracked {
 public:
  /// The status with its type stamped; dropped when the holder has no row.
  void HandleStatusChanged(const ConditionStatusChangedArgs& args);

  std::unique_ptr<IConditionStatusTracker> tracker;
  /// `ComparisonType` 1 or 2: progress is status over target.
  bool IsCounter = false;
  int32_t id = 0;
  ConditionStatusHandler StatusChanged;
  RowRef<ConditionTypesEntry> entry;
};

}  // namespace zavudu
