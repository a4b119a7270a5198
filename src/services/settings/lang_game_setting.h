#pragma once

#include <string>

#include "services/settings/game_setting.h"

namespace zavudu {

/// The player's language, "lang": it becomes the preferred language of `Localisation`, kept for the
/// next start; a language other than the one in use raises `LanguageChosen`.
class LangGameSetting final : public GameSettingBase<std::string> {
 public:
  std::string Id() const override { return "lang"; }
  void Load() override;

 protected:
  std::string DefaultValue() const override;
  std::string GetValue() const override;
  void Apply(std::string value) override;

 private:
  bool loading_ = false;
};

}  // namespace zavudu
