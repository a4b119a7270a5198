#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// Keeps the cursor shown and free while any of its reasons holds, else hidden and locked. Does
/// nothing on mobile builds.
class MouseCursorManager : public SharedObjectWithDisposeFlagCheck {
 public:
  bool visibleByAltButton = false;
  bool visibleByOpenedWindow = false;
  bool visibleByGameState = false;

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();
};

}  // namespace zavudu
