/*
 * Keeps the meta tabs' windows in step with the current tab. A tab change closes the window of
 * `shown_` and opens the new one; a scene load catches up with a tab set earlier; a windows event
 * starts a delayed check that resets the tab if its window is gone. `shown_` is the tab last
 * handled here, which can differ from the model's current tab until the change is handled.
 */
#include "meta/menu/main_menu_tab_windows.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/states/level_events.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

const char* MainMenuTabWindows::WindowOf(MainUiModel::Tab tab) {
  switch (tab) {
    case MainUiModel::Tab::Shop: return "Shop";
    case MainUiModel::Tab::Inventory: return "Inventory";
    case MainUiModel::Tab::Contracts: return "Contracts";
    default: return "";
  }
}

void MainMenuTabWindows::Initialize() {
  AddDisposable(GetSharedObject<MainUiModel>()->currentTab.ChangedValuedEvent().Subscribe(
      this, &MainMenuTabWindows::HandleTabChanged));
  AddDisposable(
      context->events.Subscribe<GlobalWindowsEvent>(this, &MainMenuTabWindows::HandleWindows));
  AddDisposable(
      context->events.Subscribe<SceneLoadedEvent>(this, &MainMenuTabWindows::HandleSceneLoaded));
}

void MainMenuTabWindows::HandleSceneLoaded() {
  const MainUiModel::Tab tab = GetSharedObject<MainUiModel>()->currentTab.Value();
  // Skips a tab already handled, so its window is not closed and opened a second time.
  if (tab != shown_) HandleTabChanged(tab);
}

int32_t MainMenuTabWindows::FindWindow(MainUiModel::Tab tab) const {
  const std::string_view title = WindowOf(tab);
  // Stops before the search, so a tab without a window cannot match a row whose tech title is
  // empty.
  if (title.empty()) return 0;
  for (const auto& row : context->content->GetMap<WindowsEntry>()) {
    if (row->TechTitle == title) return row->Id;
  }
  return 0;
}

void MainMenuTabWindows::HandleWindows() {
  // One pending check is enough for several windows events in a frame, as it looks at the state
  // only after the wait.
  if (check_) return;
  check_ = engine::StartRoutine(*this, LeaveTabWithoutWindow());
}

engine::Routine MainMenuTabWindows::LeaveTabWithoutWindow() {
  // Who closes a tab's window to change the tab himself does so within the frame, and a level
  // going away takes this with it.
  co_await engine::NextFrame();
  // The object may have been disposed during the wait, so this comes before any shared object is
  // fetched.
  if (Disposed()) co_return;
  Reactive<MainUiModel::Tab>& tab = GetSharedObject<MainUiModel>()->currentTab;
  const int32_t window = FindWindow(shown_);
  // A tab that has changed without being handled yet is left to `HandleTabChanged`, and a tab
  // without a window has nothing to lose.
  if (tab.Value() != shown_ || window == 0) co_return;
  if (!GetSharedObject<WindowsManager>()->IsOpenOrWaiting(window))
    tab.Set(MainUiModel::Tab::Nothing);
}

void MainMenuTabWindows::HandleTabChanged(MainUiModel::Tab tab) {
  const Ref<WindowsManager> windows = GetSharedObject<WindowsManager>();
  // Uses the old `shown_`, so it has to run before the assignment. From Shop to Contracts it
  // closes "Shop" and then opens "Contracts"; from Shop to Nothing the second lookup gives 0 and
  // nothing opens.
  if (const int32_t previous = FindWindow(shown_)) windows->CloseWindow(previous);
  shown_ = tab;
  if (const int32_t window = FindWindow(tab)) windows->OpenWindow(window, true);
}

}  // namespace zavudu
