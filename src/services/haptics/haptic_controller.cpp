/*
 * Limits how often each preset may vibrate and passes what is left to `ActuallyVibrate`, which
 * appends the preset's name to the "haptics" journal.
 */
#include "services/haptics/haptic_controller.h"

#include "core/log/log.h"
#include "engine/files/journal.h"
#include "engine/loop/time.h"
#include "foundation/text/format.h"

namespace zavudu {

std::string ToString(PresetType preset) {
  constexpr const char* kNames[] = {"None",        "Selection",   "Success",      "Warning",
                                    "Failure",     "LightImpact", "MediumImpact", "HeavyImpact",
                                    "RigidImpact", "SoftImpact"};
  // `None` is -1, so names sit one place after their value: `Success` is 1 and reads index 2.
  // Values past `SoftImpact` (8) are built instead: `Soft3` is 11, and 11 - 8 gives "Soft3".
  const int number = static_cast<int>(preset);
  const int soft = number - static_cast<int>(PresetType::SoftImpact);
  return soft > 0 ? "Soft" + std::to_string(soft) : kNames[std::max(0, number + 1)];
}

void IHapticController::Vibrate(PresetType preset, float minInterval) {
  if (HapticsDeveloperSettings::log) Log::Info("[Haptics] Playing {0}", preset);
  const double now = engine::time::Now();
  // A preset's first request always passes. With an interval of 0.5, requests at 10.0, 10.3 and
  // 10.6 pass, drop and pass, since a dropped one leaves the time alone. The time is also stored
  // while `Enabled` is off.
  const auto [last, isFirst] = lastVibrationTimes_.try_emplace(preset, now);
  if (!isFirst && now < last->second + minInterval) return;
  last->second = now;
  if (Enabled) ActuallyVibrate(preset);
}

void HapticController::ActuallyVibrate(PresetType preset) {
  engine::Get<engine::Journal>().Append("haptics", Format("{0}", preset));
}

}  // namespace zavudu
