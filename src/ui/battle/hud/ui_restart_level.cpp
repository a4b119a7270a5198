/*
 * Lets the player restart the level after a confirmation. The button only activates the window,
 * found by its id in the UIManager; the window freezes time while enabled and gives the old time
 * scale back when disabled. Both answers close it, and confirming then announces loading and
 * resets the level.
 */
#include "ui/battle/hud/ui_restart_level.h"

#include <memory>

#include "core/context/context.h"
#include "core/events/global_events_controller.h"
#include "engine/loop/time.h"
#include "gameplay/levels/levels_provider.h"
#include "ui/framework/actions/close_button_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/windows/modal_input.h"

namespace zavudu {
namespace {

// Accepts a missing button or one without a label, so a view may leave either out.
void SetLabel(const Ref<UILabeledButton>& button, std::string_view key) {
  if (button && button->Label) button->Label->SetText(UiText(key));
}

}  // namespace

UIRestartButtonController::UIRestartButtonController(engine::Button& button)
    : UIElementController(button.Object(), ZavuduUiUiElement::RestartLevelButton),
      button_(button) {}

void UIRestartButtonController::OnInit() {
  AddButton(button_, {this, &UIRestartButtonController::HandleClick},
            ZavuduUiUiElement::RestartLevelButton);
}

// The window is looked up at each click, not kept; when it can't be found the click does nothing.
void UIRestartButtonController::HandleClick() {
  const Ref<UIManager> manager = TryGetSharedObject<UIManager>();
  const auto window =
      manager ? manager->TryGetElement(ZavuduUiUiElement::RestartLevelWindow) : nullptr;
  if (window) window->SetActive(true);
}

void UIRestartLevelWidnowHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("description", description);
  fields.Add("confirmButton", confirmButton);
  fields.Add("cancelButton", cancelButton);
  fields.Add("closeButton", closeButton);
}

std::string UIRestartLevelWindowController::ElementId() const {
  return ZavuduUiUiElement::RestartLevelWindow;
}

void UIRestartLevelWindowController::OnInit() {
  UIRestartLevelWidnowHierarchy& view = *hierarchy_;
  if (view.confirmButton && view.confirmButton->Button)
    AddButton(view.confirmButton->Button, {this, &UIRestartLevelWindowController::HandleConfirm});
  // The cancel button is one more close button: one handler, registered once.
  std::vector<Ref<engine::Button>> closers;
  if (view.closeButton) {
    closers.push_back(view.closeButton->mainButton);
    for (const auto& extra : view.closeButton->additionalButtons) closers.push_back(extra);
  }
  if (view.cancelButton && view.cancelButton->Button) closers.push_back(view.cancelButton->Button);
  AddDisposable(std::make_unique<CloseButtonController>(
      *context, Action(this, &UIRestartLevelWindowController::HandleCancel), closers));
  if (view.title) view.title->SetText(UiText("UI_RestartLevelTitle"));
  if (view.description) view.description->SetText(UiText("UI_RestartLevelDescription"));
  SetLabel(view.confirmButton, "UI_Yes");
  SetLabel(view.cancelButton, "UI_No");
}

void UIRestartLevelWindowController::OnEnable() {
  // Saved because the level may not be running at 1: opened at a scale of 0.5, the window returns
  // it to 0.5.
  previousTimeScale_ = engine::time::Scale();
  engine::time::SetScale(0);
  OwnPointers(*context, true);
}

// Undoes both steps of OnEnable, whichever way the window was closed.
void UIRestartLevelWindowController::OnDisable() {
  engine::time::SetScale(previousTimeScale_);
  OwnPointers(*context, false);
}

void UIRestartLevelWindowController::HandleCancel() { SetActive(false); }

void UIRestartLevelWindowController::HandleConfirm() {
  // Closing comes before the reset, so that the frozen time scale and the hold on the pointers are
  // given up through OnDisable and not carried into the new run.
  SetActive(false);
  // The flag is static and the event is invoked without arguments, so it has to be set first for
  // listeners to read the new state.
  LoadingStatusChangedEvent::IsLoading = true;
  Context::root->events.Invoke<LoadingStatusChangedEvent>();
  if (const auto levels = TryGetSharedObject<LevelsProvider>()) levels->ResetLevel();
}

}  // namespace zavudu
