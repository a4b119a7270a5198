#pragma once

#include "core/context/context.h"

namespace zavudu {

/// What the game's states ask of the level's aiming controller. The controller is registered in the
/// level context under this alias as well as its own class.
class IAimingState {
 public:
  virtual ~IAimingState() = default;
  virtual bool IsAiming() const = 0;
  /// Forbids or allows aiming; a forbidden aim ends at once.
  virtual void SetAllowAim(bool allow) = 0;
};

/// The level's aiming controller; empty outside a level. Never creates it.
inline Ref<IAimingState> FindAimingState(const Context& context) {
  return context.TryGetSharedObject<IAimingState>();
}

}  // namespace zavudu
