/*
 * Connects the settings button of the shooting screen, and the back key, to the game options
 * window. Both ways end in `HandleSettings`, which looks the window up in the `UIManager` at each
 * press, so the window may be registered later than this element.
 */
#include "ui/framework/elements/ui_shooting_controller.h"

#include "core/config/compile_constants.h"
#include "engine/ui/input/hit_test.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

UIShootingController::UIShootingController(UIShootingHierarchy& hierarchy)
    : UIElementController(hierarchy.Object(), ZavuduUiUiElement::Shooting), hierarchy_(hierarchy) {}

void UIShootingController::OnInit() {
  const Ref<ActionsBusController> actionsBus = GetSharedObject<ActionsBusController>();
  uiManager_ = GetSharedObject<UIManager>();
  if (CompileConstants::RELEASE && hierarchy_->adminButtons)
    hierarchy_->adminButtons->SetActive(false);
  // The registration is handed to the context, so it lasts as long as the context keeps it.
  if (hierarchy_->settingsButton)
    context->AddDisposable(
        actionsBus->Register(UiUiElement::SettingsButton, *hierarchy_->settingsButton,
                             {this, &UIShootingController::HandleSettings}, true, 0));
}

void UIShootingController::OnUpdate() {
  const Ref<engine::Button>& settings = hierarchy_->settingsButton;
  if (!settings || !settings->IsUsable() || !engine::TouchPointOf(*settings)) return;
  // In the scope the key only leaves the scope, which the scope's own screen does.
  if (const auto aim = uiManager_->TryGetElement(ZavuduUiUiElement::AimView);
      aim && aim->IsActive())
    return;
  // Taken last: a press that one of the checks above turns away stays available to other screens.
  if (BackKey::Take()) HandleSettings();
}

void UIShootingController::HandleSettings() {
  if (const auto window = uiManager_->TryGetElement(UiUiElement::GameOptionsWindow))
    window->SetActive(true);
}

}  // namespace zavudu
