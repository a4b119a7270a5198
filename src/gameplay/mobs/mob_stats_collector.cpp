/*
 * Fills the configurer list from the context's assembly scanner at init and runs it over a mob;
 * without a scanner, ApplyStats changes nothing.
 */
#include "gameplay/mobs/mob_stats_collector.h"

#include "core/registry/assembly_scanner_utils.h"

namespace zavudu {

void MobStatsCollector::OnInit() {
  if (context->assemblyScanner)
    configurers =
        AssemblyScannerUtils::CreateInstances<IMobStatsConfigurer>(*context->assemblyScanner);
}

void MobStatsCollector::ApplyStats(MobController& mob) {
  for (const auto& configurer : configurers) configurer->ApplyStats(mob);
}

}  // namespace zavudu
