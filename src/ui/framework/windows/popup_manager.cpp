/*
 * Shows a tooltip from a template and closes it on a pointer release, on the back key, or when its
 * updater has no more text. ShowPopup destroys the old tooltip before making the next, so at most
 * one is up.
 */
#include "ui/framework/windows/popup_manager.h"

#include "core/input/input_manager.h"
#include "core/time/engine_events.h"
#include "engine/loop/time.h"
#include "engine/templates/template.h"
#include "ui/framework/actions/back_key.h"

namespace zavudu {

Ref<UIPopupHierarchy> PopupManager::ShowPopup(PopupArgs args) {
  // The release subscription is made at the first show only; repeating it would add a handler for
  // each tooltip.
  if (!std::exchange(started_, true)) {
    Subscribe(GetSharedObject<InputManager>()->PointerUp, &PopupManager::CloseLast);
  }
  Destroy();
  instance_ = engine::Instantiate(*Template, args.anchor.Get());
  instance_->Object().SetActive(true);
  if (args.anchor) instance_->Object().ResetLocal();
  instance_->label->SetText(args.text);
  shownInFrame_ = engine::time::FrameCount();
  // The back key closes it first, as the top of everything; the press goes no further.
  BackKey::RegisterBubble(instance_, engine::Action(this, &PopupManager::Destroy));
  if (args.autoUpdater)
    refreshing_ = context->events.Subscribe<EngineUpdateEvent>(
        this, [this, updater = args.autoUpdater] { Refresh(updater); });
  return instance_;
}

void PopupManager::CloseLast() {
  if (shownInFrame_ != engine::time::FrameCount()) Destroy();
}

void PopupManager::Destroy() {
  // Ended first, so no refresh outlives its tooltip.
  refreshing_.Dispose();
  if (instance_) instance_->Object().Destroy();
}

void PopupManager::Refresh(const GetToolTip& updater) {
  const std::optional<std::string> text = instance_ ? updater() : std::nullopt;
  // CloseLast spares the frame of the show, so an updater that has no text at once closes the
  // tooltip on a later refresh.
  text ? instance_->label->SetText(*text) : CloseLast();
}

}  // namespace zavudu
