/*
 * Lays out the events specific to this game and adds ZavuduStatistics to the context's shared
 * objects. A slot has a meaning just within its own event: "ip1" is the dynamite shot in "stage"
 * but the timer in "cont_refresh".
 */
#include "services/statistics/senders/zavudu_statistics.h"

namespace zavudu {

EventArguments StageStatisticsArgs::Describe() const {
  // Numbers take the "ip" slots and texts the "sp" slots, each counted from 1, so a new parameter
  // needs the next free slot of its kind.
  return {"stage",
          {{"dynamite_shot", "ip1", dynamiteShot},
           {"result", "ip2", result},
           {"finish_ts", "ip3", finishTs},
           {"stage_number", "sp1", stageNumber},
           {"skin_used", "sp2", skinUsed},
           {"weapon_used", "sp3", weaponUsed}}};
}

EventArguments ItemsStatisticsArgs::Describe() const {
  return {"items",
          {{"activated_item_name", "sp1", activatedItemName},
           {"activated_item_category", "sp2", activatedItemCategory},
           {"deactivated_item_name", "sp3", deactivatedItemName}}};
}

EventArguments ThreeChestsStatisticsArgs::Describe() const {
  return {"three_chests", {{"chest_number", "ip1", chestNumber}, {"stage", "sp1", stage}}};
}

EventArguments ContStageStatisticsArgs::Describe() const {
  // "ip2" is the result here as in "stage", but "ip3" is a length and not a finish time.
  return {"cont_stage",
          {{"dynamite", "ip1", dynamite},
           {"result", "ip2", result},
           {"stage_length", "ip3", stageLength},
           {"contract_complete", "ip4", contractComplete},
           {"stage", "sp1", stage}}};
}

EventArguments ContRefreshStatisticsArgs::Describe() const {
  return {"cont_refresh", {{"timer", "ip1", timer}, {"contract_id", "sp1", contractId}}};
}

EventArguments ResurrectStatisticsArgs::Describe() const {
  return {"resurrect", {{"stage", "sp1", stage}, {"character_name", "sp2", characterName}}};
}

EventArguments Chest24HStatisticsArgs::Describe() const {
  return {"chest_24h", {{"status", "ip1", status}}};
}

EventArguments WheelStatisticsArgs::Describe() const {
  return {"wheel", {{"won_stage", "sp1", wonStage}, {"bonus", "sp2", bonus}}};
}

EventArguments TestFacebookStatisticsArgs::Describe() const {
  // Has no slot name, just the readable one.
  return {"test_facebook", {{"super_value", nullptr, superValue}}};
}

void ZavuduGameStatistics::OnInit() { context->shared.Add<ZavuduStatistics>(); }

}  // namespace zavudu
