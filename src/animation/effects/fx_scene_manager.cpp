/*
 * Clears the effects manager on dispose, provided that one can be found.
 */
#include "animation/effects/fx_scene_manager.h"

#include "animation/effects/fx_manager.h"

namespace zavudu {

void FXSceneManager::OnDispose() {
  if (const Ref<FXManager> effects = TryGetSharedObject<FXManager>()) effects->Clear();
}

}  // namespace zavudu
