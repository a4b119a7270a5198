#include "ui/battle/hud/register_ui_hud.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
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

namespace zavudu {

void RegisterUiHud(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIPlayerHealthController>();
  registry.Add<IUIInitializer, UIReloadingController>();
  registry.Add<IUIInitializer, UIRestartLevelWindowController>();
  registry.Add<IUIInitializer, UIEnemyCompasController>();
  registry.Add<IUIInitializer, UIEnemyListController>();
  registry.Add<IUIInitializer, UIDamageIndicatorController>();
  registry.Add<IUIInitializer, UIActiveEdgesController>();
}

void RegisterUiHudComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIPlayerHealthHierarchy, UIPlayerShieldsHierarchy, UIReloadingHierarchy,
              UIRestartButtonHierarchy, UIRestartLevelWidnowHierarchy, UIEnemyCompasHierarchy,
              UIEnemyCompasArrowHierarchy, UIEnemyListHierarchy, UIEnemyPanelHierarchy>();
  catalog.Add<UIDamageIndicatorHierarchy, UIActiveEdgesHierarchy, UILevelObjectiveHierarchy,
              UILevelObjectivesLevelItemHierarchy>();
}

void RegisterHudElements(UIManager& manager, engine::SceneObject& view) {
  constexpr auto kInactive = engine::Inactive::Include;
  if (const auto restart = view.GetComponentInChildren<UIRestartButtonHierarchy>(kInactive);
      restart && restart->button)
    manager.Add<UIRestartButtonController>(*restart->button);
  // One class serves both objective panels; each view names its element.
  for (UILevelObjectiveHierarchy* objective :
       view.GetComponentsInChildren<UILevelObjectiveHierarchy>(kInactive))
    manager.Add<UILevelObjectiveController>(*objective, objective->elementId);
}

}  // namespace zavudu
