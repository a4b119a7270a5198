/*
 * Connects widget events to handlers under the control of the bus. A click, or the press of a hold
 * button, goes through `Handle`, which asks the controller before it runs the handler and
 * announces the element. The release of a hold button takes a separate path that does not ask. The
 * subscriptions hang on `listeners_`, so marking it gone silences an element while the object
 * itself still exists.
 */
#include "ui/framework/actions/actions_bus_elements.h"

#include "core/log/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/views.h"

namespace zavudu {
namespace {

/// The screen that holds `button`: the outermost of its parents that has a view; empty for a
/// button in no view.
std::string WindowOf(const engine::SceneObject& button) {
  std::string window;
  // Climbs to the root and overwrites the name at each view, so the last one found wins: a button
  // in view "Panel" inside view "Shop" gives "Shop".
  for (const engine::SceneObject* each = button.Parent(); each; each = each->Parent())
    if (each->GetComponent<UIBaseHierarchy>()) window = each->Name();
  return window;
}

/// What the player reads on `button`: its first shown text, else its name.
std::string AnswerOn(const engine::SceneObject& button) {
  const engine::Text* label = button.GetComponentInChildren<engine::Text>();
  return label && !label->GetText().empty() ? label->GetText() : button.Name();
}

/// Journals the answer given on a window's button, before its handler closes the window.
void LogAnswer(const engine::SceneObject& button) {
  const std::string window = WindowOf(button);
  if (!window.empty()) Log::Info("Window {0}: {1}", window, AnswerOn(button));
}

}  // namespace

// Frees nothing: the bus drops the element later, so a handler may dispose of the very button that
// is running it.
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
  // `ActionsBusController::GetElement` relies on this null to pass over elements whose button no
  // longer exists.
  return button_ && !Disposed() ? &button_->Object() : nullptr;
}

void ActionsBusButton::TryInvoke() {
  if (Disposed()) return;
  SafeInvoke(handler_);
  // Announced after the handler, and with `checked` set, so a handler that locks the bus or
  // disposes of this element does not suppress its own announcement.
  controller_.InvokeElement(*this, true);
}

void ActionsBusButton::AddClickHandler() {
  button_->Clicked.Add(&listeners_, [this] { Handle(elementId == UiElement::CommonButton); });
}

void ActionsBusButton::Handle(bool journalAnswer) {
  // Comes first, so a refused press leaves no line in the journal.
  if (!controller_.CheckEnabled(*this)) return;
  if (journalAnswer) LogAnswer(button_->Object());
  TryInvoke();
}

ActionsBusHoldButton::ActionsBusHoldButton(ActionsBusController& controller, std::string id,
                                           HoldButton& button, Action downHandler, Action upHandler)
    : ActionsBusButton(controller, std::move(id), button, std::move(downHandler)),
      upHandler_(std::move(upHandler)) {}

void ActionsBusHoldButton::AddClickHandler() {
  // `button_` is kept as a plain button, but the constructor accepts only a `HoldButton`, so the
  // cast finds one as long as the widget exists.
  HoldButton& button = *button_.As<HoldButton>();
  button.OnButtonDown.Subscribe(&listeners_, [this] {
    Handle();
    // Set whether or not `Handle` let the press through, which is why a refused press still gets
    // its release.
    pressed_ = true;
  });
  button.OnButtonUp.Subscribe(&listeners_, [this] { HandleUp(); });
  button.OnButtonExit.Subscribe(&listeners_, [this] { HandleExit(); });
}

void ActionsBusHoldButton::HandleUp() {
  // Clearing the flag as it is read allows one release per press. Press, slide off, lift: the exit
  // runs the handler, and the lift finds false and stops.
  if (!std::exchange(pressed_, false)) return;
  SafeInvoke(upHandler_);
  // An accepted press has already announced the element once, so listeners hear of a complete hold
  // twice.
  controller_.InvokeElement(*this, true);
}

}  // namespace zavudu

namespace zavudu {

void ActionsBusHoldButton::HandleExit() {
  // When the exit is ignored, `pressed_` stays set, and the later button-up event still counts as
  // the release.
  if (!IgnoreButtonExit) HandleUp();
}

}  // namespace zavudu
