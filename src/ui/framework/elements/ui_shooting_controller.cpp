#include "ui/framework/elements/ui_shooting_controller.h"

#include "core/config/compile_constants.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

namespace zavudu {

UIShootingController::UIShootingController(UIShootingHierarchy& hierarchy)
    : UIElementController(hierarchy.Object(), ZavuduUiUiElement::Shooting), hierarchy_(hierarchy) {}

void UIShootingController::OnInit() {
  const Ref<ActionsBusController> actionsBus = GetSharedObject<ActionsBusController>();
  uiManager_ = GetSharedObject<UIManager>();
  if (CompileConstants::RELEASE && hierarchy_->adminButtons)
    hierarchy_->adminButtons->SetActive(false);
  if (hierarchy_->settingsButton)
    context->AddDisposable(
        actionsBus->Register(UiUiElement::SettingsButton, *hierarchy_->settingsButton,
                             {this, &UIShootingController::HandleSettings}, true, 0));
}

void UIShootingController::HandleSettings() {
  if (const auto window = uiManager_->TryGetElement(UiUiElement::GameOptionsWindow))
    window->SetActive(true);
}

}  // namespace zavudu
