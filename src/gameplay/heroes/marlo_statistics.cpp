/*
 * Turns a filled argument struct into an event name and a list of entries, one per field, made of
 * a long name, a short key and the value. Integers take "ip" keys and texts "sp" keys, each
 * numbered from 1 within its event.
 */
#include "gameplay/heroes/marlo_statistics.h"

namespace zavudu {

EventArguments CoreStageStatisticsArgs::Describe() const {
  return {"core_stage",
          {{"dynamite", "ip1", dynamite},
           {"result", "ip2", result},
           {"stage_length", "ip3", stageLength},
           {"attempt", "ip4", attempt},
           {"stage", "sp1", stage},
           {"heroes", "sp2", heroes}}};
}

EventArguments UpgradeStatisticsArgs::Describe() const {
  return {"upgrade", {{"character_lvl", "ip1", characterLvl}, {"character", "sp1", character}}};
}

EventArguments ResetStatisticsArgs::Describe() const {
  return {"reset", {{"heroes_on_start", "ip1", heroesOnStart}, {"lost_level", "sp1", lostLevel}}};
}

}  // namespace zavudu
