#include "services/settings/lang_game_setting.h"

#include "content/localisation/language_events.h"
#include "content/localisation/localisation.h"
#include "core/context/context.h"

namespace zavudu {

std::string LangGameSetting::DefaultValue() const { return Localisation::GetDefaultLanguage(); }

std::string LangGameSetting::GetValue() const { return Localisation::userPreferredLang; }

void LangGameSetting::Load() {
  loading_ = true;
  GameSettingBase::Load();
  loading_ = false;
}

/// The start has chosen the language already, so the value applied at load changes nothing. Without
/// a stored one the preferred language is the one in use, which the options then show; it is not
/// kept, so that a later start follows the device again. A choice of the player's is raised for the
/// game to take: at once, or once the level in play is left.
void LangGameSetting::Apply(std::string value) {
  if (loading_) {
    if (IsStored()) {
      Localisation::KeepPreferredLang(std::move(value));
    } else if (Localisation::userPreferredLang.empty()) {
      Localisation::userPreferredLang = Localisation::Lang();
    }
    return;
  }
  Localisation::KeepPreferredLang(value);
  if (value != Localisation::Lang() && Context::root)
    Context::root->events.Invoke<LanguageChosen>();
}

}  // namespace zavudu
