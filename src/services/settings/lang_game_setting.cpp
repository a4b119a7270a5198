#include "services/settings/lang_game_setting.h"

#include "content/localisation/localisation.h"

namespace zavudu {

std::string LangGameSetting::DefaultValue() const { return Localisation::GetDefaultLanguage(); }

std::string LangGameSetting::GetValue() const { return Localisation::userPreferredLang; }

void LangGameSetting::Apply(std::string value) {
  Localisation::userPreferredLang = std::move(value);
}

}  // namespace zavudu
