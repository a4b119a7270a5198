#pragma once

#include "core/context/context_instance.h"
#include "engine/loop/routine.h"
#include "gameplay/states/level_context.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// Opens the window of a meta tab when the main menu changes to it: the shop, the inventory or the
/// contracts, found in table "windows" by the tech titles "Shop", "Inventory" and "Contracts". A
/// change back to the campaign closes the tab's window. When the tab's window is gone, neither
/// shown nor in line (a window was forced over it whose row does not put it back in line), the tab
/// changes back to the campaign on the next frame, also when a window that waited behind it shows:
/// the tab marked current is never one whose window is gone. A level starts with no tab's window
/// shown: once its scene has loaded, the window of a tab already current (one set while the level
/// before was left) opens, so the tab marked current is never one whose window does not show. Made
/// in every level.
class MainMenuTabWindows final : public SharedObjectWithDisposeFlagCheck,
                                 public ILevelContextObject {
 public:
  /// The window's tech title of a tab; empty for a tab without a window of its own.
  static const char* WindowOf(MainUiModel::Tab tab);

 protected:
  void Initialize() override;

 private:
  void HandleTabChanged(MainUiModel::Tab tab);
  void HandleSceneLoaded();
  void HandleWindows();
  engine::Routine LeaveTabWithoutWindow();
  /// 0 when the content has no such window.
  int32_t FindWindow(MainUiModel::Tab tab) const;

  MainUiModel::Tab shown_ = MainUiModel::Tab::Nothing;
  Ref<engine::RunningRoutine> check_;
};

}  // namespace zavudu
