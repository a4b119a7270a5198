#pragma once

#include <optional>

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// The main-menu tab to switch to as soon as the next level's scene has loaded, for a screen that
/// moves on to the next level first. A service of "Permanent".
class TabAfterNextScene final : public SharedObject {
 public:
  std::optional<MainUiModel::Tab> tab;
};

/// Switches to the waiting tab, once, when the level's scene has loaded: the player lands on the
/// tab before the wave's countdown, its trial or an offer, and the wave waits for him there, as it
/// does behind a tab that he opened himself. Made in every level.
class TabAfterNextSceneOpener final : public SharedObjectWithDisposeFlagCheck,
                                      public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  void HandleSceneLoaded();
};

}  // namespace zavudu
