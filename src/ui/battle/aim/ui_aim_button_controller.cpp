#include "ui/battle/aim/ui_aim_button_controller.h"

#include <algorithm>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// How much the button shows while the scope is up: nothing, for in a wide window it stands in the
/// scope's hole and even a faint ghost of it hides a target behind it. Faded out, it still takes
/// the finger that holds it, which drags the scope and fires as it lets go.
constexpr float kAlphaThroughTheScope = 0;
/// The highest that the button's top reaches in a landscape window, as a share of its height: a
/// little below the middle, under the band about the horizon where the enemies stand as a wave
/// opens, the feet of the nearest ones included (a boss's stand opens looking a little higher, and
/// its guard stands lower in the view), so that turning the view sideways brings none under it. A
/// drag down through the scope keeps a third of its view there, and a drag up, towards the heads,
/// more than half, as far as a boss's head on his tower.
constexpr float kLandscapeHighestTop = 0.43f;

/// The button's centre above its rectangle's pivot, in the canvas's units.
float CentreAbovePivot(const engine::RectTransform& rect) {
  return (0.5f - rect.Pivot().y) * rect.Height();
}

/// Where the centre of a button `height` tall that stands `templateCentre` above the bottom of the
/// upright layout goes in a landscape `parent`: a drag down through the scope turns the view by the
/// share of the window's width that it crosses, so the centre keeps the upright layout's share of
/// the width below it, as far as its top stays within `kLandscapeHighestTop` of the height; never
/// lower than the template puts it.
float LandscapeCentre(float templateCentre, float height, float layoutWidth, engine::Vec2 parent) {
  const float room = templateCentre / layoutWidth * parent.x;
  return std::max(templateCentre, std::min(room, parent.y * kLandscapeHighestTop - height / 2));
}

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
  KeepRoomToDrag();
}

// The button goes from sight while the scope is up and comes back as it lowers.
void UIAimButtonController::HandleAimChanged() {
  if (auto* group = hierarchy_ ? hierarchy_->Object().GetComponent<engine::CanvasGroup>() : nullptr)
    group->SetAlpha(AimChangedEvent::isAiming ? kAlphaThroughTheScope : 1);
}

void UIAimButtonController::OnEnable() { KeepRoomToDrag(); }

void UIAimButtonController::KeepRoomToDrag() {
  auto* rect = hierarchy_ ? hierarchy_->Object().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  if (!templateOffset_) templateOffset_ = rect->AnchoredPosition();
  const engine::RectTransform* parent = rect->Parent();
  if (!parent) return;
  engine::Vec2 offset = *templateOffset_;
  const engine::Canvas* canvas = engine::Canvas::Of(rect->Object());
  if (canvas && parent->Width() > parent->Height()) {
    const float lift = CentreAbovePivot(*rect);
    offset.y = LandscapeCentre(offset.y + lift, rect->Height(), canvas->ReferenceResolution().x,
                               parent->Size()) -
               lift;
  }
  rect->SetAnchoredPosition(offset);
}

void UIAimButtonController::HandleDown() {
  if (!aimingController_) return;
  aimingController_->userAiming_ = true;
  aimingController_->UpdateAiming();
}

}  // namespace zavudu
