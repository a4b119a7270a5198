#pragma once

#include "core/context/context_instance.h"
#include "core/registry/executor_addon.h"

namespace zavudu {

class IHapticController;

/// Vibrates on hits and explosions: soft when the hero is hurt, light for any other hit but an
/// explosion's, heavy for each explosion. Lives in "Permanent".
class HapticsObserver : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleMobDamaged();
  void HandleExplosion();

  Ref<IHapticController> hapticController_;
};

/// Puts the haptics observer into "Permanent" at start-up.
class ZavuduHapticsExecutorAddon final : public ExecutorAddon {
 public:
  void Execute(Context& context) override;
};

}  // namespace zavudu
