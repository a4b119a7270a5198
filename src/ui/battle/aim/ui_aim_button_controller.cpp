#include "ui/battle/aim/ui_aim_button_controller.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// How much the button shows while the scope is up: nothing, for it stands inside the scope's lens,
/// where even a faint ghost of it hides a target behind it. Faded out, it still takes
/// the finger that holds it, which drags the scope and fires as it lets go.
constexpr float kAlphaThroughTheScope = 0;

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
  AddDisposable(
      context->events.Subscribe<AimChangedEvent>(this, &UIAimButtonController::HandleAimChanged));
  HandleAimChanged();
}

// The button goes from sight while the scope is up and comes back as it lowers.
void UIAimButtonController::HandleAimChanged() {
  if (auto* group = hierarchy_ ? hierarchy_->Object().GetComponent<engine::CanvasGroup>() : nullptr)
    group->SetAlpha(AimChangedEvent::isAiming ? kAlphaThroughTheScope : 1);
}

void UIAimButtonController::HandleDown() {
  if (!aimingController_) return;
  aimingController_->userAiming_ = true;
  aimingController_->UpdateAiming();
}

}  // namespace zavudu
