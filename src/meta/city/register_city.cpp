/*
 * Announces the city feature to the rest of the program. RegisterCity fills the type registry with
 * the start-up addon, the level-context services, the level provider, the developer switches and
 * the debug methods. RegisterCityComponents fills the scene and behaviour catalogs with the
 * component, variable and node types that city scenes and trees use.
 */
#include "meta/city/register_city.h"

#include "core/developer/debug_method.h"
#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "meta/city/city_builder_addon.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_game_states.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_offer_controller.h"
#include "meta/city/grid_stack_view.h"
#include "meta/city/target_hierarchy.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/city/ui_money_valid_widget.h"

namespace zavudu {

void RegisterCity(TypeRegistry& registry) {
  registry.Add<IPluginLoader, ZavuduCityBuilderExecutorAddon>({.sort = 100});
  registry.Add<ILevelContextObject, CityBuilderTabUiController>();
  registry.Add<ILevelContextObject, CityBuilderController>();
  // Keyed by the CityBuilder game state, so the enum value and this id have to stay in step.
  registry.Add<LevelsProvider, CityBuilderLevelsProvider>(
      {.id = static_cast<int>(GameStateEnum::CityBuilder)});
  // The switches are bound by address, so a change made through them lands directly in the
  // settings' own variables.
  registry.AddSwitches("CityBuilderDeveloperSettings",
                       {{"maxInvest", &CityBuilderDeveloperSettings::maxInvest},
                        {"debugAnim", &CityBuilderDeveloperSettings::debugAnim}});
  // The braces name the method's parameters in order; update them together with the signature.
  // Methods registered without braces take no named argument.
  AddDebugMethod(registry, "CityBuilderController.GotoCity", &CityBuilderController::GotoCity,
                 {"index"});
  AddDebugMethod(registry, "CityBuilderController.CityReinvest",
                 &CityBuilderController::CityReinvest, {"value"});
  AddDebugMethod(registry, "CityBuilderUiAimController.SelectBuildMoneyWidget",
                 &CityBuilderUiAimController::SelectBuildMoneyWidget);
  AddDebugMethod(registry, "CityBuilderUiController.PlayIncomeHintDebug",
                 &CityBuilderUiController::PlayIncomeHintDebug, {"income"});
  AddDebugMethod(registry, "CityIncomeController.CollectIncome",
                 &CityIncomeController::CollectIncome);
}

void RegisterCityComponents(engine::ComponentCatalog& catalog, engine::BehaviourCatalog& trees) {
  catalog.Add<GridStackView>();
  catalog.Add<TargetHierarchy>();
  catalog.Add<UICityAlbumHierarchy>();
  catalog.Add<UICityBuilderOfferHierarchy>();
  catalog.Add<UiMoneyValidWidget>();
  // The train's controller writes a CityState into its tree, so the type has to be known as a
  // variable type as well as through the nodes below.
  trees.AddVariableType<CityState>("CityState");
  trees.Add<CompareCityState, BuildGameState, OpenAlbumGameState, TryCollectIncomeGameState,
            InvokeTrainArrivedEvent>();
}

}  // namespace zavudu
