#pragma once

#include <string>

#include "services/settings/game_setting.h"

namespace zavudu {

/// The player's language, "lang": it becomes the preferred language of `Localisation`, which takes
/// it at the next start.
class LangGameSetting final : public GameSettingBase<std::string> {
 public:
  std::string Id() const override { return "lang"; }

 protected:
  std::string DefaultValue() const override;
  std::string GetValue() const override;
  void Apply(std::string value) override;
};

}  // namespace zavudu
