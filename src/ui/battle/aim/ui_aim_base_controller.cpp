/*
 * Rebuilds a scope element for each new sight and gives subclasses the shared controllers and
 * images they build with.
 */
#include "ui/battle/aim/ui_aim_base_controller.h"

#include <memory>

#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "core/scene/scene_object_activator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "tables/battle/aim_sight_tables.h"

namespace zavudu {

void UIAimBaseController::SetAimMode(const RowRef<AimSightEntry>& sight) {
  Dispose();
  // Disposal comes first and the flag is cleared after it, so that what OnSetAimMode registers
  // belongs to the new sight.
  SetDisposed(false);
  entry_ = sight;
  OnSetAimMode();
}

void UIAimBaseController::OnSetContext() {
  aimingController_ = TryGetSharedObject<PlayerAimingController>();
  iconsManager_ = GetSharedObject<IconsManager>();
}

engine::UiImage& UIAimBaseController::GetImage(const std::string& name) {
  // Set container first, or the image lands under the element's own object.
  auto& object =
      engine::SceneObject::Create(name, container ? container.Get() : sceneObject_.Get());
  object.ResetLocal();
  AddDisposable(std::make_unique<SceneObjectActivator>(object, true));
  return object.AddComponent<engine::UiImage>();
}

}  // namespace zavudu
