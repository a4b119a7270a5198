/*
 * Describes the common event records as EventArguments, which the record template of
 * TypedStatistics asks for when it sends. Each parameter has a readable name and mostly a short
 * slot name: "ip" for integers, "sp" for texts and "fp" for a float.
 */
#include "services/statistics/senders/universal_statistics.h"

namespace zavudu {

EventArguments PurchaseStatisticsArgs::Describe() const {
  return {"purchase",
          {{"order_id", "sp1", orderId},
           {"item_id", "sp2", itemId},
           {"category", "sp3", category},
           {"resource_name", "sp4", resourceName}}};
}

EventArguments SessionStatisticsArgs::Describe() const {
  // The timestamp has no slot name, and it is passed a second time as the third member of
  // EventArguments.
  return {
      "session",
      {{"timestamp", nullptr, timestamp}, {"duration", "ip1", duration}, {"active", "ip2", active}},
      timestamp};
}

EventArguments PushStatisticsArgs::Describe() const {
  return {"push", {{"time_to_open", "ip1", timeToOpen}, {"push_id", "sp1", pushId}}};
}

EventArguments ErrorStatisticsArgs::Describe() const {
  return {"error", {{"error_id", "sp3", errorId}}};
}

EventArguments AdmonStatisticsArgs::Describe() const {
  return {"admon",
          {{"quantity", "ip1", quantity},
           {"completion_flag", "ip2", completionFlag},
           {"format", "sp1", format},
           {"reward_type", "sp3", rewardType},
           {"reward_name", "sp4", rewardName}}};
}

EventArguments TicketStatisticsArgs::Describe() const {
  // The reward parameters keep the slots they have in "admon", so "sp1" and "sp2" stay free here.
  return {"ticket",
          {{"balance", "ip1", balance},
           {"reward_type", "sp3", rewardType},
           {"reward_name", "sp4", rewardName}}};
}

EventArguments FpsStatisticsArgs::Describe() const {
  // The average is the one fractional value, hence "fp1".
  return {"fps",
          {{"min_fps", "ip1", minFps},
           {"max_fps", "ip2", maxFps},
           {"type", "sp1", type},
           {"avg_fps", "fp1", avgFps}}};
}

EventArguments SubscriptionStatisticsArgs::Describe() const {
  return {"subscription", {{"status", "sp1", status}, {"sub_period_end", "sp2", subPeriodEnd}}};
}

}  // namespace zavudu
