#include "services/register_services.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "services/ab_tests/ab_test_version_info_provider.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/ads/iron_source_loader.h"
#include "services/notifications/notifications_manager.h"
#include "services/notifications/zavudu_notifications_addon.h"
#include "services/settings/player_settings.h"
#include "services/statistics/sinks/sink_loaders.h"
#include "services/statistics/statistics_loaders.h"

namespace zavudu {

void RegisterServices(TypeRegistry& registry) {
  RegisterStatisticsLoaders(registry);
  RegisterSinkLoaders(registry);
  registry.Add<IPluginLoader, ZavuduNotificationsAddon>();
  registry.Add<IPluginLoader, IronSourceLoader>();
  RegisterPlayerSettings(registry);
  registry.Add<ICurrentVersionInfoProvider, AbTestVersionInfoProvider>();
}

void RegisterServiceComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<DesktopNotificationsManager, NotificationsInitializer, AdPlaceholderView>();
}

}  // namespace zavudu
