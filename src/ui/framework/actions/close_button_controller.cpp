/*
 * Ties each present close button to two triggers: the actions bus, which is given the shared
 * handler, and the back key.
 */
#include "ui/framework/actions/close_button_controller.h"

#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/back_key.h"

namespace zavudu {

CloseButtonController::CloseButtonController(Context& context, const Action& handler,
                                             const CloseButtonHierarchy& view) {
  Add(context, handler, view.mainButton);
  for (const auto& button : view.additionalButtons) Add(context, handler, button);
}

CloseButtonController::CloseButtonController(Context& context, const Action& handler,
                                             const std::vector<Ref<engine::Button>>& buttons) {
  for (const auto& button : buttons) Add(context, handler, button);
}

void CloseButtonController::SetInteractable(bool interactable) const {
  for (const auto& button : buttons_) button->SetInteractable(interactable);
}

void CloseButtonController::Add(Context& context, const Action& handler,
                                const Ref<engine::Button>& button) {
  // Must precede the dereference of the button below.
  if (!button) return;
  // The bus registration ends with this controller, while the back-key entry stays until the
  // button itself is gone.
  AddDisposable(context.GetSharedObject<ActionsBusController>()->Register(UiElement::CommonButton,
                                                                          *button, handler));
  buttons_.push_back(button);
  // The back key tries the newest entry first: with a main button and two additional ones, the
  // order is second additional, first additional, main.
  BackKey::Register(button);
}

}  // namespace zavudu
