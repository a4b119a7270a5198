/*
 * Lays out the "resource" event, with numbers in the "ip" slots and texts in the "sp" slots.
 */
#include "services/statistics/senders/universal_game_statistics.h"

namespace zavudu {

EventArguments ResourceStatisticsArgs::Describe() const {
  return {"resource",
          {{"amount", "ip1", amount},
           {"initial_balance", "ip2", initialBalance},
           {"name", "sp1", name},
           {"causing_event_id", "sp2", causingEventId}}};
}

}  // namespace zavudu
