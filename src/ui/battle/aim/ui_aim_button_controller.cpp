#include "ui/battle/aim/ui_aim_button_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// The least share of a landscape window's width between the button's centre and its right edge.
constexpr float kLandscapeRightRoom = 0.22f;

}  // namespace

UIAimButtonController::UIAimButtonController(UIAimButtonHierarchy& hierarchy)
    : UIAimBaseController(hierarchy.Object(), ZavuduUiUiElement::AimButton),
      hierarchy_(hierarchy) {}

void UIAimButtonController::OnSetAimMode() {
  const Ref<ActionsBusController> actionsBus = GetSharedObject<ActionsBusController>();
  if (entry_->ButtonIcon && hierarchy_->anchor && iconsManager_) {
    container = &hierarchy_->anchor->Object();
    iconsManager_->AssignIconAndResize(entry_->ButtonIcon, GetImage("Icon"));
  }
  if (hierarchy_->Button)
    AddDisposable(actionsBus->RegisterHoldButton(ZavuduUiUiElement::AimButton, *hierarchy_->Button,
                                                 {this, [this] { HandleDown(); }}, nullptr, true, 0,
                                                 false));
  KeepRoomToDrag();
}

void UIAimButtonController::OnEnable() { KeepRoomToDrag(); }

void UIAimButtonController::KeepRoomToDrag() {
  auto* rect = hierarchy_ ? hierarchy_->Object().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  if (!templateOffset_) templateOffset_ = rect->AnchoredPosition();
  const engine::RectTransform* parent = rect->Parent();
  if (!parent) return;
  engine::Vec2 offset = *templateOffset_;
  if (parent->Width() > parent->Height())
    offset.x = std::min(offset.x, -parent->Width() * kLandscapeRightRoom);
  rect->SetAnchoredPosition(offset);
}

void UIAimButtonController::HandleDown() {
  if (!aimingController_) return;
  aimingController_->userAiming_ = true;
  aimingController_->UpdateAiming();
}

}  // namespace zavudu
