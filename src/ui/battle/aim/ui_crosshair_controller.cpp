/*
 * Takes the crosshair image of the current sight entry when the aim mode is set, then rescales it
 * on each update by the aiming progress.
 */
#include "ui/battle/aim/ui_crosshair_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UICrosshairController::UICrosshairController(engine::SceneObject& transform)
    : UIAimBaseController(transform, ZavuduUiUiElement::AimCross) {
  container = transform;
}

void UICrosshairController::OnSetAimMode() {
  // Cleared first, so that an entry without a crosshair also stops the scaling in `OnUpdate`.
  crossHair_ = nullptr;
  if (!entry_->Crosshair) return;
  crossHair_ = GetImage("CrossHair");
  if (iconsManager_) iconsManager_->AssignIconAndResize(entry_->Crosshair, *crossHair_);
}

void UICrosshairController::OnUpdate() {
  if (!crossHair_ || !entry_ || entry_->CrosshairAimScale <= 0) return;
  const float p = aimingController_ ? std::clamp(aimingController_->Progress(), 0.0f, 1.0f) : 0;
  // Linear between 1 and the entry's scale: with 3, progress 0.5 gives 1 + 2 × 0.5 = 2.
  const float scale = 1 + (entry_->CrosshairAimScale - 1) * p;
  crossHair_->Object().SetLocalScale(engine::Vec3(scale));
}

}  // namespace zavudu
