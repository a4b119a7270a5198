#include "meta/city/register_city.h"

#include "core/registry/type_registry.h"
#include "meta/city/city_builder_addon.h"

namespace zavudu {

void RegisterCity(TypeRegistry& registry) {
  registry.Add<IPluginLoader, ZavuduCityBuilderExecutorAddon>();
}

}  // namespace zavudu
