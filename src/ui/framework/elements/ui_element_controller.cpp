#include "ui/framework/elements/ui_element_controller.h"

#include "core/log/log.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/elements/press_hold.h"

namespace zavudu {

UIElementController::UIElementController(engine::SceneObject& object, std::string elementId)
    : elementId_(std::move(elementId)) {
  SetSceneObject(object);
}

void UIElementController::SetActive(bool state) {
  if (appearanceTween_) appearanceTween_->Stop();
  const bool isFirstShow = state && !inited_ && !Disposed();
  if (isFirstShow) {
    // Set first: the hook may change the HUD state, which leads back here.
    inited_ = true;
    OnInit();
  } else if (state == isActive_) {
    return;
  }
  isActive_ = state;
  state ? Show() : Hide();
}

void UIElementController::SetContext(Context& owner) {
  context = owner;
  OnSetContext();
  Reset();
}

void UIElementController::Reset() { isActive_ = sceneObject_ && sceneObject_->ActiveSelf(); }

void UIElementController::Update() {
  if (isActive_ && inited_) OnUpdate();
}

void UIElementController::Dispose() {
  // A hide in progress must not leave the object up for the next level.
  if (appearanceTween_) appearanceTween_->Finish();
  DisposableList::Dispose();
  if (appearanceTween_) appearanceTween_->Dispose();
}

void UIElementController::SetSceneObject(engine::SceneObject& object) {
  sceneObject_ = object;
  debugName_ = object.Name();
}

Ref<ActionsBusButton> UIElementController::AddButton(const Ref<engine::Button>& button,
                                                     Action handler, std::string elementId) {
  return AddDisposable(GetSharedObject<ActionsBusController>()->Register(
      std::move(elementId), *button, std::move(handler)));
}

void UIElementController::Show() {
  if (Disposed()) return;
  if (sceneObject_) {
    sceneObject_->SetActive(true);
    if (const float hold = PressHoldSeconds(); hold > 0) HoldPresses(*sceneObject_, hold);
    if (appearanceTween_) appearanceTween_->PlayForward();
  }
  OnEnable();
}

void UIElementController::Hide() {
  const auto deactivate = [this] {
    if (sceneObject_) sceneObject_->SetActive(false);
    OnDisable();
  };
  if (!appearanceTween_) return deactivate();
  if (!sceneObject_) return;
  // A screen that holds presses as it comes takes none as it goes: its buttons fade with it.
  if (PressHoldSeconds() > 0) HoldPressesTillShown(*sceneObject_);
  appearanceTween_->PlayBackwards({this, deactivate});
}

void WarnOfMissingView(const std::type_info& view) {
  Log::Warning("UI template {0} is not found", view);
}

}  // namespace zavudu
