#pragma once

#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

/// `amount` is signed, and `initialBalance` is from before the change.
struct ResourceStatisticsArgs {
  EventArguments Describe() const;

  int32_t amount = 0;
  int32_t initialBalance = 0;
  EventText name;
  EventText causingEventId;
};

/// The event of a changed balance.
class UniversalGameStatistics final : public TypedStatistics {
 public:
  static constexpr int32_t RESOURCE = 5;

  void SendResource(const ResourceStatisticsArgs& args) const { Send(RESOURCE, args); }

  class UniversalStatisticsLoader;
};

}  // namespace zavudu
