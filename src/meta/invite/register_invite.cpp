/*
 * Enters the invitation screen, the two level services and the game state that opens windows after
 * a level in the registries that create them by type.
 */
#include "meta/invite/register_invite.h"

#include "core/registry/type_registry.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "meta/invite/level_end_windows.h"
#include "meta/invite/tab_after_next_scene.h"
#include "meta/invite/ui_invite_controller.h"

namespace zavudu {

void RegisterInvite(TypeRegistry& registry) {
  registry.Add<IUIInitializer, UIInviteController>();
  // Made anew in every level, so the opener keeps no tab itself: the waiting one lives in
  // `TabAfterNextScene`.
  registry.Add<ILevelContextObject, TabAfterNextSceneOpener>();
  registry.Add<ILevelContextObject, LevelEndWindows>();
}

void RegisterInviteComponents(engine::ComponentCatalog& catalog, engine::BehaviourCatalog& trees) {
  catalog.Add<UIContractsInviteHierarchy>();
  trees.Add<LevelEndWindowsGameState>();
}

}  // namespace zavudu
