/*
 * Builds the statistics side of the context once the deploy is loaded, through loaders that do
 * little more than add shared objects. The hub's loader adds a single initializer, whose OnInit
 * then adds the hub's own services. The remaining loaders add the collector's sink, the senders
 * and the game's details, and RegisterStatisticsLoaders fixes their order with sort values, lower
 * ones first. A new loader that needs the hub must therefore sort after -1.
 */
#include "services/statistics/statistics_loaders.h"

#include "core/context/context.h"
#include "core/registry/type_registry.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/hub/statistics_data.h"
#include "services/statistics/hub/statistics_sender.h"
#include "services/statistics/senders/ads_statistics_sender.h"
#include "services/statistics/senders/error_statistics_sender.h"
#include "services/statistics/senders/fps_statistics_controller.h"
#include "services/statistics/senders/money_change_sender.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sessions/session_time.h"
#include "services/statistics/sessions/statistics_details.h"

namespace zavudu {

// Runs when the initializer itself is set up, so adding that one object in StatisticsLoader is
// enough to bring in all four.
void StatisticsInitializer::OnInit() {
  context->shared.Add<StatisticsSender>();
  context->shared.Add<StatisticsData>();
  context->shared.Add<StatisticsController>();
  context->shared.Add<GeoController>();
}

void StatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<StatisticsInitializer>();
}

// Reached through the base class's final OnDeployLoaded. The aliases let code that knows just the
// interfaces find this game's classes, so a renamed or replaced class has to be changed here as
// well.
void ZavuduStatisticsDetails::InitDetails(Context& context) {
  context.shared.AddAlias<SessionController, ISessionController>();
  context.shared.AddAlias<CurrentScreenData, ICurrentScreenData>();
  context.shared.AddAlias<ProgressData, IProgressData>();
  context.shared.Add<MoneyChangeSender>();
}

void ClickhouseLoader::OnDeployLoaded(Context& context) { context.shared.Add<ClickhouseManager>(); }

void UniversalStatistics::UniversalStatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<UniversalStatistics>();
  context.shared.Add<ErrorStatisticsSender>();
  context.shared.Add<SessionTimeStatisticsSender>();
  context.shared.Add<SessionTimeTracker>();
}

void UniversalGameStatistics::UniversalStatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<FpsStatisticsController>();
}

void UniversalGameStatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<UniversalGameStatistics>();
  context.shared.Add<AdsStatisticsSender>();
}

void ZavuduStatisticsLoader::OnDeployLoaded(Context& context) {
  context.shared.Add<ZavuduGameStatistics>();
}

void RegisterStatisticsLoaders(TypeRegistry& registry) {
  // Two pairs of loaders share a class name, so each of them carries its scope as its key.
  // The hub goes first: every sink and sender takes it, and the session sender its country lookup.
  registry.Add<IPluginLoader, StatisticsLoader>({.sort = -1});
  registry.Add<IPluginLoader, ZavuduStatisticsDetails>();
  registry.Add<IPluginLoader, ClickhouseLoader>({.sort = 3});
  // From here the sorts rise from the common events (4) through the balance and ad events (5) to
  // this game's own (6), after the collector's sink at 3.
  registry.Add<IPluginLoader, UniversalStatistics::UniversalStatisticsLoader>(
      {.key = "UniversalStatistics.UniversalStatisticsLoader", .sort = 4});
  registry.Add<IPluginLoader, UniversalGameStatisticsLoader>({.sort = 5});
  registry.Add<IPluginLoader, ZavuduStatisticsLoader>({.sort = 6});
  // The large gap up to 999 leaves room for more loaders while the frame-rate statistics stay
  // last.
  registry.Add<IPluginLoader, UniversalGameStatistics::UniversalStatisticsLoader>(
      {.key = "UniversalGameStatistics.UniversalStatisticsLoader", .sort = 999});
}

}  // namespace zavudu
