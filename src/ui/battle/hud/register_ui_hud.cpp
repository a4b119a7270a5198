#include "ui/battle/hud/register_ui_hud.h"

#include "core/registry/type_registry.h"
#include "engine/scene/component_catalog.h"
#include "ui/battle/hud/ui_enemy_compas.h"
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
}

void RegisterUiHudComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<UIPlayerHealthHierarchy, UIPlayerShieldsHierarchy, UIReloadingHierarchy,
              UIRestartButtonHierarchy, UIRestartLevelWidnowHierarchy, UIEnemyCompasHierarchy,
              UIEnemyCompasArrowHierarchy>();
}

void RegisterHudElements(UIManager& manager, engine::SceneObject& view) {
  constexpr auto kInactive = engine::Inactive::Include;
  if (const auto restart = view.GetComponentInChildren<UIRestartButtonHierarchy>(kInactive);
      restart && restart->button)
    manager.Add<UIRestartButtonController>(*restart->button);
}

}  // namespace zavudu
