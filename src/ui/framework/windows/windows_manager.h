#pragma once

#include <deque>

#include "content/rows/content_link.h"
#include "core/context/context_instance.h"

namespace zavudu {

class CameraController;
class UIManager;
struct WindowsEntry;

/// Raised in the level's context and above when a window opens, and when the last one closes.
struct GlobalWindowsEvent : GlobalEvent {
  /// The open window of the whole process; 0 for none.
  static inline int32_t currentWindow = 0;
};

/// One window is open at a time, and others wait in line. A window is a HUD state on the layer
/// `ByWindow`. Disposing the manager closes them all.
class WindowsManager final : public SharedObject {
 public:
  using Window = ContentLink<WindowsEntry>;

  int32_t CurrentWindow() const { return GlobalWindowsEvent::currentWindow; }
  /// The window is the current one or waits in line to come back.
  bool IsOpenOrWaiting(int32_t id) const;

  /// Behind another window it waits its turn. With `force` it opens at once and the line is
  /// dropped, but for the windows whose rows ask to come back: the one pushed aside first, then
  /// those already waiting, in their order. (Dropping those too would lose the chapters map that
  /// a tab had pushed aside when an offer is forced over the tab, and with it the stage's way on.)
  void OpenWindow(Window window, bool force = false);
  /// Closes the current one, and opens the next in line.
  void CloseWindow();
  /// Only if it is the current one.
  void CloseWindow(Window window);
  void CloseAll();
  void SetWindow(Window window, bool active, bool force = false);

 protected:
  void OnInit() override;
  /// Drops the queue before closing: a queued window opened now would run its controller in a
  /// context that is going away.
  void DisposeIfInitialized() override { CloseAll(); }

 private:
  void SetCurrentWindow(int32_t id);
  void OpenWindowNow(Window window);
  void Announce();

  Ref<UIManager> uiManager_;
  Ref<CameraController> cameraController_;
  std::deque<Window> queue_;
};

}  // namespace zavudu
