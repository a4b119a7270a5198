/*
 * Reads and writes the static switch IHapticController::Enabled, so no controller object has to be
 * looked up.
 */
#include "services/settings/vibration_setting.h"

#include "services/haptics/haptic_controller.h"

namespace zavudu {

bool VibrationSetting::GetValue() const { return IHapticController::Enabled; }

void VibrationSetting::Apply(bool value) { IHapticController::Enabled = value; }

}  // namespace zavudu
