/*
 * Defines the player's vibration flag, on by default, which GameSettingBase stores under the key
 * "gs_vibration" when it changes.
 */
#pragma once

#include "services/settings/game_setting.h"

namespace zavudu {

/// Whether the phone vibrates, "vibration".
class VibrationSetting final : public GameSettingBase<bool> {
 public:
  std::string Id() const override { return "vibration"; }

 protected:
  bool DefaultValue() const override { return true; }
  bool GetValue() const override;
  void Apply(bool value) override;
};

}  // namespace zavudu
