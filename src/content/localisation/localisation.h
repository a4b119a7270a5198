#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/events/event.h"

namespace zavudu {

struct LangIdMap;

/// The texts of free keys such as "UI_Loading". The language is chosen once, by `Init`; until the
/// language file is installed as the `Getter`, the built-in texts of that language are the only
/// ones. A key found nowhere reads as itself. Main thread only.
namespace Localisation {

inline constexpr char EMBEDDED_LANG_FILENAME[] = "langs/embeddedLang_{0}";

/// The language file's lookup: true with the text when it has the key.
using Translate = Delegate<bool(std::string_view key, std::string& translation)>;

/// Raised, through a safe call, whenever the getter is set.
inline Event<> GetterChanged;
/// Applied to texts of the language file; nothing sets it.
inline std::function<std::string(std::string)> textHandler;
/// Wins over every other choice when set; nothing sets it.
inline std::optional<std::string> OverrideLang;
/// Written by the language setting.
inline std::string userPreferredLang;

/// Where the player's choice is kept for the next start, which chooses the language before the
/// player settings are read.
inline constexpr char PREFERRED_LANG_KEY[] = "Localisation_userPreferredLang";

/// Chooses the language and reads its built-in texts; does nothing after its first run.
void Init();
/// Forgets the language, its texts, the language file's getter, the language map and the choices,
/// as a new process starts. For a process that runs many starts, as a test run does.
void Reset();
/// Takes the kept choice as `userPreferredLang` when the language map supports it.
void RestorePreferredLang();
/// Sets `userPreferredLang` and keeps it for the next start.
void KeepPreferredLang(std::string code);
/// Makes `code` the language in use: its built-in texts replace the old ones, and the language
/// file's getter goes until the language step installs the file of `code`. False, and nothing
/// changes, for the language in use or before `Init`.
bool ChangeLanguage(const std::string& code);
/// The chosen code; empty until `Init`.
const std::string& Lang();

/// The text, or the key itself, which is reported as "RUNTIME_WARNING" unless `silent`.
std::string Get(std::string_view key, bool silent = false);
/// An empty text of the language file counts as none, and does not fall back.
std::optional<std::string> TryGet(std::string_view key);

const Translate& Getter();
void SetGetter(Translate getter);

/// The code for the device's language: the first supported entry for it, else the last supported
/// fallback, else the first entry.
std::string GetDefaultLanguage();
/// The same choice from any map; the map must not be empty.
std::string GetDefaultLanguage(const LangIdMap& map, std::string_view deviceLanguage);
/// Loaded on first use; one entry for "en" when the build has none.
const LangIdMap& GetLangMap();

}  // namespace Localisation
}  // namespace zavudu
