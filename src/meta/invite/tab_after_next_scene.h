#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// The main-menu tab to switch to once the next level is ready for the player, for a screen that
/// moves on to the next level first. A service of "Permanent".
class TabAfterNextScene final : public SharedObject {
 public:
  std::optional<MainUiModel::Tab> tab;
};

/// Switches to the waiting tab, once, as soon as the player could pick it himself: the level's
/// scene has loaded, no window is open, the level plays and a tab bar shows. Made in every level.
class TabAfterNextSceneOpener final : public SharedObjectWithDisposeFlagCheck,
                                      public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  void Update();

  bool sceneLoaded_ = false;
};

}  // namespace zavudu
