#include "services/statistics/statistics_loaders.h"

#include "core/context/context.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/hub/statistics_data.h"
#include "services/statistics/hub/statistics_sender.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sinks/clickhouse_manager.h"

namespace zavudu {

void StatisticsInitializer::OnInit() {
  context->shared.Add<StatisticsSender>();
  context->shared.Add<StatisticsData>();
  context->shared.Add<StatisticsController>();
  context->shared.Add<GeoController>();
}

void StatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<StatisticsInitializer>();
}

void ClickhouseLoader::OnDeployLoaded(Context& context) { context.shared.Add<ClickhouseManager>(); }

}  // namespace zavudu
