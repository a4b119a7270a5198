#pragma once

#include "core/context/context_instance.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {

/// The event catalogue.
class StatisticsData final : public SharedObject {
 public:
  /// False until the deploy is bound.
  bool IsInitialized() const;
  /// Empty for an unknown code.
  RowRef<StatEventsEntry> TryGetSetting(int32_t code) const;
  /// The code in decimal when it has no row, which a bound catalogue reports.
  std::string GetName(int32_t code) const;
};

}  // namespace zavudu
