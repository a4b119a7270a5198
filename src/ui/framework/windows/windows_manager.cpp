/*
 * Keeps one current window and a queue of those waiting, and switches the HUD to match. Requests
 * go through OpenWindow, which opens, queues or forces; CloseWindow clears the window's HUD layer
 * and opens the next in the queue. The current id is set before the HUD is touched, because
 * elements shown by that change may ask for windows themselves.
 */
#include "ui/framework/windows/windows_manager.h"

#include <algorithm>
#include <iterator>

#include "core/log/log.h"
#include "core/scene/camera_controller.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

void WindowsManager::OnInit() {
  uiManager_ = GetSharedObject<UIManager>();
  cameraController_ = GetSharedObject<CameraController>();
}

void WindowsManager::OpenWindow(Window window, bool force) {
  const Window current = CurrentWindow();
  // Asking for the window that is already current applies its HUD state again instead of queueing
  // a second copy.
  if (current.Id() == 0 || window == current) return OpenWindowNow(window);
  if (!force) return queue_.push_back(window);
  std::deque<Window> comingBack;
  std::ranges::copy_if(queue_, std::back_inserter(comingBack),
                       [](const Window& each) { return each && each->AddToQueue; });
  // With A open, B and C waiting, and only A and C marked AddToQueue, forcing W leaves W open and
  // the queue as A, C. The queue holds W alone during the close, so that W is what opens next.
  queue_ = {window};
  CloseWindow();
  if (current && current->AddToQueue) queue_.push_back(current);
  // Appended, not assigned: if an element opened its own window during the close, W is still
  // waiting and must stay in front.
  queue_.insert(queue_.end(), comingBack.begin(), comingBack.end());
}

bool WindowsManager::IsOpenOrWaiting(int32_t id) const {
  if (id != 0 && CurrentWindow() == id) return true;
  return std::ranges::any_of(queue_, [id](const Window& each) { return each && each.Id() == id; });
}

void WindowsManager::CloseWindow() {
  if (CurrentWindow() == 0) return;
  SetCurrentWindow(0);
  uiManager_->Clear(HudLayer::ByWindow);
  // An element that this has just shown may have opened a window of its own.
  if (CurrentWindow() != 0) return;
  while (!queue_.empty()) {
    const Window next = queue_.front();
    queue_.pop_front();
    if (next) return OpenWindowNow(next);
  }
  Announce();
}

void WindowsManager::CloseWindow(Window window) {
  if (window.Id() == CurrentWindow()) CloseWindow();
}

// The queue is emptied first, or closing would open the next window in it.
void WindowsManager::CloseAll() {
  queue_.clear();
  CloseWindow();
}

void WindowsManager::SetWindow(Window window, bool active, bool force) {
  active ? OpenWindow(window, force) : CloseWindow(window);
}

void WindowsManager::SetCurrentWindow(int32_t id) {
  if (UiDeveloperSettings::logWindow) Log::Info("Set window {0}", id);
  GlobalWindowsEvent::currentWindow = id;
}

void WindowsManager::OpenWindowNow(Window window) {
  if (!window) return CloseWindow();
  SetCurrentWindow(window.Id());
  uiManager_->UpdateHud(window->HudState, HudLayer::ByWindow);
  Announce();
}

void WindowsManager::Announce() {
  context->InvokeEventInParents<GlobalWindowsEvent>();
  const Window current = CurrentWindow();
  // A full-screen window hides the scene, so the camera's renderer is off until another state is
  // announced.
  if (cameraController_) cameraController_->ToggleRenderer(!current || !current->FullScreen);
}

}  // namespace zavudu
