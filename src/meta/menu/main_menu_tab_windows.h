#pragma once

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// Opens the window of a meta tab when the main menu changes to it: the shop, the inventory or the
/// contracts, found in table "windows" by the tech titles "Shop", "Inventory" and "Contracts". A
/// change back to the campaign closes the tab's window. Made in every level.
class MainMenuTabWindows final : public SharedObjectWithDisposeFlagCheck,
                                 public ILevelContextObject {
 public:
  /// The window's tech title of a tab; empty for a tab without a window of its own.
  static const char* WindowOf(MainUiModel::Tab tab);

 protected:
  void Initialize() override;

 private:
  void HandleTabChanged(MainUiModel::Tab tab);
  /// 0 when the content has no such window.
  int32_t FindWindow(MainUiModel::Tab tab) const;

  MainUiModel::Tab shown_ = MainUiModel::Tab::Nothing;
};

}  // namespace zavudu
