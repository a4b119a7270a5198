#include "ui/battle/aim/ui_aim_controller.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/shooting/dynamic_shooting_controller.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

void UIAimHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("darker", darker);
  fields.Add("aimCancelButton", aimCancelButton);
}

UIAimController::UIAimController(UIAimHierarchy& hierarchy)
    : UIAimBaseController(hierarchy.Object(), ZavuduUiUiElement::AimView), hierarchy_(hierarchy) {}

UIAimController::~UIAimController() { sightSet_.Dispose(); }

void UIAimController::OnSetContext() {
  UIAimBaseController::OnSetContext();
  // One subscription for the element's life: each sight disposes what the previous one added.
  sightSet_ =
      context->events.Subscribe<AimSightSetEvent>(this, &UIAimController::FollowShootingSight);
  FollowShootingSight();
}

void UIAimController::FollowShootingSight() {
  const auto shooting = TryGetSharedObject<DynamicShootingController>();
  if (shooting && shooting->Sight()) ApplySight(shooting->Sight());
}

void UIAimController::ApplySight(const RowRef<AimSightEntry>& sight) {
  Clear();
  SetAimMode(sight);
  for (const char* id :
       {ZavuduUiUiElement::AimCross, ZavuduUiUiElement::AimButton, ZavuduUiUiElement::Bullets})
    HandOn(id);
  autoRaycaster_ = GetSharedObject<AutoRaycaster>();
  autoRaycaster_->autoShootDelay = sight->AutoShootDelay;
  autoRaycaster_->autoShoot = static_cast<bool>(sight->AutoShoot);
}

void UIAimController::HandOn(const char* elementId) {
  const auto manager = TryGetSharedObject<UIManager>();
  const auto element = manager ? manager->TryGetElement<UIAimBaseController>(elementId) : nullptr;
  if (element) element->SetAimMode(entry_);
}

void UIAimController::OnSetAimMode() {
  const auto actionsBus = GetSharedObject<ActionsBusController>();
  // Owned by the element, so that the next sight replaces the handler instead of adding another.
  if (hierarchy_->aimCancelButton)
    AddDisposable(actionsBus->Register(ZavuduUiUiElement::AimCloseButton,
                                       *hierarchy_->aimCancelButton,
                                       {this, [this] { AimCancelClickHandler(); }}));
  if (entry_->DarkBackground && hierarchy_->darker) {
    hierarchy_->darker->Object().SetActive(true);
    if (entry_->Mask) ApplyMask();
  }
}

void UIAimController::ApplyMask() {
  engine::UiImage& darker = *hierarchy_->darker;
  backup_ = darker.GetSprite();
  if (iconsManager_) iconsManager_->AssignIconAndResize(entry_->Mask, darker);
}

void UIAimController::OnUpdate() {
  if (!entry_) return;
  if (engine::Get<engine::Input>().WasKeyPressed(engine::Key::Escape)) AimCancelClickHandler();
}

void UIAimController::OnDispose() { Clear(); }

void UIAimController::Clear() {
  if (!backup_) return;
  if (hierarchy_->darker) {
    hierarchy_->darker->SetSprite(*backup_);
    hierarchy_->darker->SetNativeSize();
  }
  backup_.reset();
}

void UIAimController::AimCancelClickHandler() {
  if (aimingController_) aimingController_->SetUserAiming(false);
}

}  // namespace zavudu
