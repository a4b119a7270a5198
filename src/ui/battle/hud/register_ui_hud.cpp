#include "ui/battle/hud/register_ui_hud.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/levels/levels_provider.h"
#include "model/levels/level_args.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/battle/failed/ui_level_counters.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/hud/ui_active_edges.h"
#include "ui/battle/hud/ui_damage_indicator.h"
#include "ui/battle/hud/ui_enemy_compas.h"
#include "ui/battle/hud/ui_enemy_list.h"
#include "ui/battle/hud/ui_level_objective.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/battle/hud/ui_player_shields.h"
#include "ui/battle/hud/ui_reloading.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

void RegisterUiHud(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIPlayerHealthController>();
  registry.Add<IUIInitializer, UIReloadingController>();
  registry.Add<IUIInitializer, UIRestartLevelWindowController>();
  registry.Add<IUIInitializer, UIEnemyCompasController>();
  registry.Add<IUIInitializer, UIEnemyListController>();
  registry.Add<IUIInitializer, UIDamageIndicatorController>();
  registry.Add<IUIInitializer, UIActiveEdgesController>();
  // Result-screen parts by (level type, mode), 0 for any; mode 1 is a win, 2 a defeat.
  using Part = UILevelCompleteViewComponent;
  registry.Add<Part, UILevelFailedMainViewComponent>({.sort = 0, .filters = {{0, 2}}});
  registry.Add<Part, UILevelFailedBackViewComponent>({.sort = 0, .filters = {{0, 2}}});
  registry.Add<Part, UILevelFailedContinueViewComponent>(
      {.sort = 101, .filters = {{1, 2}, {2, 2}}});
  registry.Add<Part, UILevelFailedRestartViewComponent>({.sort = 102, .filters = {{0, 2}}});
  registry.Add<Part, UILevelCountersController>({.sort = 0, .filters = {{0, 1}}});
}

void RegisterUiHudComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIPlayerHealthHierarchy, UIPlayerShieldsHierarchy, UIReloadingHierarchy,
              UIRestartLevelWidnowHierarchy, UIEnemyCompasHierarchy, UIEnemyCompasArrowHierarchy,
              UIEnemyListHierarchy, UIEnemyPanelHierarchy>();
  catalog.Add<UIDamageIndicatorHierarchy, UIActiveEdgesHierarchy, UILevelObjectiveHierarchy,
              UILevelObjectivesLevelItemHierarchy>();
  catalog.Add<UILevelFailedHierarchy, UILevelCompleteBackHierarchy, UILevelCountersHierarchy,
              UILevelCounterItemHierarchy, TicketsRewardedButtonHierarchy>();
}

void RegisterHudElements(UIManager& manager, engine::SceneObject& view, const LevelArgs& level) {
  constexpr auto kInactive = engine::Inactive::Include;
  if (const auto shooting = view.GetComponentInChildren<UIShootingHierarchy>(kInactive);
      shooting && shooting->restartButton)
    manager.Add<UIRestartButtonController>(*shooting->restartButton);
  // One class serves both objective panels; each view names its element. A wave of the hero line
  // shows its stage panel during its countdown only, so it has no contract panel over the battle;
  // nor has the city, whose header names it.
  const bool heroLine = IsHeroLineLevel(level);
  const bool contractPanel = !heroLine && level.type != GameStateEnum::CityBuilder;
  for (UILevelObjectiveHierarchy* objective :
       view.GetComponentsInChildren<UILevelObjectiveHierarchy>(kInactive))
    if (contractPanel || objective->elementId != ZavuduUiUiElement::ContractObjective)
      manager.Add<UILevelObjectiveController>(*objective, objective->elementId);
  // Each level has one defeat screen: a wave of the hero line the one with the chapter's hero,
  // which finds itself, the others, a chapter without heroes among them, the plain one.
  if (heroLine) return;
  // A level that pays on defeat shows the screen of a level in progress.
  const char* screen = level.rewardOnFail ? "LevelInProgress" : "LevelFailed";
  for (UILevelFailedHierarchy* failed :
       view.GetComponentsInChildren<UILevelFailedHierarchy>(kInactive))
    if (failed->Object().Name() == screen) manager.Add<UILevelFailedController>(*failed);
}

}  // namespace zavudu
