#include "meta/city/register_city.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "meta/city/city_builder_addon.h"
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/grid_stack_view.h"

namespace zavudu {

void RegisterCity(TypeRegistry& registry) {
  registry.Add<IPluginLoader, ZavuduCityBuilderExecutorAddon>({.sort = 100});
  registry.Add<ILevelContextObject, CityBuilderTabUiController>();
  registry.Add<LevelsProvider, CityBuilderLevelsProvider>(
      {.id = static_cast<int>(GameStateEnum::CityBuilder)});
  AddDebugMethod(registry, "CityIncomeController.CollectIncome",
                 &CityIncomeController::CollectIncome);
}

void RegisterCityComponents(engine::ComponentCatalog& catalog) { catalog.Add<GridStackView>(); }

}  // namespace zavudu
