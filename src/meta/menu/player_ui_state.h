#pragma once

#include <cstdint>

#include "core/context/context_instance.h"
#include "core/registry/executor_addon.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

/// The window to open once the next level scene has loaded. A service of "Permanent".
class PlayerUiStatePermanentModel final : public SharedObject {
 public:
  /// A window id; 0 is none.
  int32_t pendingWindow = 0;
  /// A pending window is recorded only while this is 0; it is 0 again once the window opens.
  int32_t priority = 0;
};

/// Puts `PlayerUiStatePermanentModel` into "Permanent" at start-up.
class PlayerUiStatePermanentModelAddon final : public ExecutorAddon {
 public:
  void Execute(Context& permanent) override;
};

/// Opens the pending window, forced, once the level's scene has loaded and its HUD state is set.
/// Made in every level.
class PendingWindowOpener final : public SharedObjectWithDisposeFlagCheck,
                                  public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  void HandleSceneLoaded();
};

}  // namespace zavudu
