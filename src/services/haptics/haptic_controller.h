#pragma once

#include <map>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

enum class PresetType {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  Soft1,
  Soft2,
  Soft3,
  Soft4,
  Soft5,
  Soft6,
  Soft7,
  Soft8,
  Soft9,
  Soft10,
  Soft11,
  Soft12
};

std::string ToString(PresetType preset);

struct HapticsDeveloperSettings {
  static inline bool log = false;
};

/// Short vibrations. A service of the root context.
class IHapticController {
 public:
  /// The player's setting; off until that has been applied.
  static inline bool Enabled = false;

  virtual ~IHapticController() = default;

  /// Drops a request that comes within `minInterval` seconds of game time of the same preset's
  /// last.
  void Vibrate(PresetType preset, float minInterval = 0);
  /// For the developer console: one heavy impact, whatever the player's setting.
  void PlayTestVibration() { ActuallyVibrate(PresetType::HeavyImpact); }

 protected:
  virtual void ActuallyVibrate(PresetType preset) = 0;

 private:
  std::map<PresetType, double> lastVibrationTimes_;
};

/// The haptics package's controller, registered as `IHapticController` in the root context at
/// start-up. It plays each preset on the device; this build's device notes it in the journal.
class HapticController final : public SharedObject, public IHapticController {
 protected:
  void ActuallyVibrate(PresetType preset) override;
};

}  // namespace zavudu
