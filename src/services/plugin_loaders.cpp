#include "services/plugin_loaders.h"

#include "core/registry/type_registry.h"
#include "services/statistics/statistics_loaders.h"

namespace zavudu {

void RegisterServiceLoaders(TypeRegistry& registry) {
  // The hub goes first: every sink and sender takes it when it starts.
  registry.Add<IPluginLoader, StatisticsLoader>({.sort = 0});
  registry.Add<IPluginLoader, ClickhouseLoader>({.sort = 1});
}

}  // namespace zavudu
