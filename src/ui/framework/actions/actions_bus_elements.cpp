#include "ui/framework/actions/actions_bus_elements.h"

#include "engine/scene/scene_object.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

void ActionsBusElement::Dispose() {
  listeners_.MarkGone();
  disposed_ = true;
}

std::string ActionsBusElement::ToString() const {
  return disposed_ ? "Disposed ActionsBusElement" : "ActionsBusElement " + elementId;
}

ActionsBusButton::ActionsBusButton(ActionsBusController& controller, std::string id,
                                   engine::Button& button, Action handler)
    : ActionsBusElement(controller, std::move(id)), button_(button), handler_(std::move(handler)) {}

engine::SceneObject* ActionsBusButton::SceneObject() const {
  return button_ && !Disposed() ? &button_->Object() : nullptr;
}

void ActionsBusButton::TryInvoke() {
  if (Disposed()) return;
  SafeInvoke(handler_);
  controller_.InvokeElement(*this, true);
}

void ActionsBusButton::AddClickHandler() {
  button_->Clicked.Add(&listeners_, [this] { Handle(); });
}

void ActionsBusButton::Handle() {
  if (controller_.CheckEnabled(*this)) TryInvoke();
}

ActionsBusHoldButton::ActionsBusHoldButton(ActionsBusController& controller, std::string id,
                                           HoldButton& button, Action downHandler, Action upHandler)
    : ActionsBusButton(controller, std::move(id), button, std::move(downHandler)),
      upHandler_(std::move(upHandler)) {}

void ActionsBusHoldButton::AddClickHandler() {
  HoldButton& button = *button_.As<HoldButton>();
  button.OnButtonDown.Subscribe(&listeners_, [this] {
    Handle();
    pressed_ = true;
  });
  button.OnButtonUp.Subscribe(&listeners_, [this] { HandleUp(); });
  button.OnButtonExit.Subscribe(&listeners_, [this] { HandleExit(); });
}

void ActionsBusHoldButton::HandleUp() {
  if (!std::exchange(pressed_, false)) return;
  SafeInvoke(upHandler_);
  controller_.InvokeElement(*this, true);
}

}  // namespace zavudu

namespace zavudu {

void ActionsBusHoldButton::HandleExit() {
  if (!IgnoreButtonExit) HandleUp();
}

}  // namespace zavudu
