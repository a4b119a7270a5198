#pragma once

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// Starts the city level when the city tab is picked, and decides whether the city is open. Made
/// in every level context. A scene of another kind of level leaves the city tab.
class CityBuilderTabUiController final : public SharedObjectWithDisposeFlagCheck,
                                         public ILevelContextObject {
 public:
  /// Open once `UnlockLevelsCount` campaign levels are complete, never in A/B test 8; without
  /// settings it stays shut with `requiredLevel` -1.
  static bool CheckUnlocked(Context& context, int32_t& requiredLevel);

 protected:
  void Initialize() override;

 private:
  void HandleTab(MainUiModel::Tab tab);
  void HandleSceneLoaded();
};

}  // namespace zavudu
