#include "services/settings/lang_game_setting.h"

#include "content/localisation/language_events.h"
#include "content/localisation/localisation.h"
#include "core/context/context.h"

namespace zavudu {

std::string LangGameSetting::DefaultValue() const { return Localisation::GetDefaultLanguage(); }

std::string LangGameSetting::GetValue() const { return Localisation::userPreferredLang; }

/// The value applied at load is mostly the one that the language was chosen by at start, and
/// changes nothing; any other is taken at once.
void LangGameSetting::Apply(std::string value) {
  Localisation::KeepPreferredLang(value);
  if (value != Localisation::Lang() && Context::root)
    Context::root->events.Invoke<LanguageChosen>();
}

}  // namespace zavudu
