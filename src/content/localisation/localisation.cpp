/*
 * Keeps the language in use and answers text lookups from two sources: first the getter of the
 * language file, then the built-in texts. The functions share one `State`, created on first use.
 * `Init` takes the override, else the preferred language, else the one chosen for the device, so
 * `RestorePreferredLang` influences it only when called earlier. `ChangeLanguage` swaps the
 * language afterwards and drops the getter, which leaves the built-in texts alone until a new
 * getter is set.
 */
#include "content/localisation/localisation.h"

#include <memory>
#include <stdexcept>

#include "content/localisation/lang_id_map.h"
#include "core/config/project_configs.h"
#include "core/errors/exc.h"
#include "core/errors/log_reporter_model.h"
#include "core/log/log.h"
#include "engine/assets/asset_source.h"
#include "engine/data/data_node.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"

namespace zavudu::Localisation {
namespace {

struct State {
  std::string lang;
  // Having a value, even an empty map, means that `Init` has run; `Init` and `ChangeLanguage` test
  // for that and not for the number of texts.
  std::optional<std::map<std::string, std::string, std::less<>>> embeddedLocs;
  Translate getter;
  std::shared_ptr<const LangIdMap> langIdMap;
};

State& Current() {
  static State state;
  return state;
}

// An exception, a null result and an empty list all end in the one-entry map, so callers can rely
// on `entries.front()`. Its entry is not marked as supported: `GetDefaultLanguage` reaches it only
// as the first entry, and `RestorePreferredLang` accepts no kept choice against it.
std::shared_ptr<const LangIdMap> LoadLangMap() {
  std::shared_ptr<const LangIdMap> map;
  try {
    map = ProjectConfigs::Get<LangIdMap>();
  } catch (const std::exception& error) {
    Log::Warning("{0}", error);
  }
  if (map && !map->entries.empty()) return map;
  Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, {}, {}, "Unable to load lang map. Using default!");
  LangIdMap fallback;
  fallback.entries.push_back({.target = "en", .title = "Default"});
  return std::make_shared<const LangIdMap>(std::move(fallback));
}

/// Adds the built-in texts in order; a repeated key ends the filling there.
void FillEmbedded(std::map<std::string, std::string, std::less<>>& texts) {
  // `lang` must be set before this call, as it completes the resource name: "en" gives
  // "langs/embeddedLang_en".
  const auto resource =
      engine::Resources().Find<engine::TextAsset>(Format(EMBEDDED_LANG_FILENAME, Current().lang));
  if (!resource) return;
  try {
    const engine::DataNode root = engine::DataNode::Parse(resource->text, "embeddedLang");
    for (const engine::DataNode& entry : root.At("objects").AsList()) {
      const std::string& id = entry.At("id").AsText();
      if (!texts.emplace(id, entry.At("text").AsText()).second) {
        throw std::invalid_argument("A second text for " + id);
      }
    }
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, {}, {}, "Unable to load embedded lang map", error);
  }
}

/// The language file's text under `key`, through `textHandler`.
std::optional<std::string> FromGetter(std::string_view key) {
  std::string text;
  // A text that is found but empty is still a value here; `TryGet` needs this to tell it from a
  // missing key.
  if (!Current().getter || !Current().getter(key, text)) return std::nullopt;
  return textHandler ? textHandler(std::move(text)) : text;
}

// The pointer leads into `embeddedLocs` and dies when `ChangeLanguage` or `Reset` replaces the
// map, so callers copy the text at once.
const std::string* FromEmbedded(std::string_view key) {
  const auto& texts = Current().embeddedLocs;
  if (!texts) return nullptr;
  const auto found = texts->find(key);
  return found == texts->end() ? nullptr : &found->second;
}

}  // namespace

void Init() {
  State& state = Current();
  if (state.embeddedLocs) return;
  if (OverrideLang) {
    state.lang = *OverrideLang;
  } else {
    state.lang = userPreferredLang.empty() ? GetDefaultLanguage() : userPreferredLang;
  }
  LogReporterModel::Set("locale", state.lang);
  // `emplace` gives the optional its value before any text is read, so `Init` counts as done even
  // when the resource is absent or broken.
  FillEmbedded(state.embeddedLocs.emplace());
}

void Reset() {
  Current() = {};
  OverrideLang.reset();
  userPreferredLang.clear();
}

void RestorePreferredLang() {
  const std::string kept = engine::Get<engine::Preferences>().GetString(PREFERRED_LANG_KEY);
  for (const LangIdMapEntry& entry : GetLangMap().entries) {
    if (entry.supported && !kept.empty() && entry.target == kept) userPreferredLang = kept;
  }
}

void KeepPreferredLang(std::string code) {
  engine::Get<engine::Preferences>().SetString(PREFERRED_LANG_KEY, code);
  userPreferredLang = std::move(code);
}

bool ChangeLanguage(const std::string& code) {
  State& state = Current();
  if (!state.embeddedLocs || code.empty() || code == state.lang) return false;
  state.lang = code;
  LogReporterModel::Set("locale", state.lang);
  FillEmbedded(state.embeddedLocs.emplace());
  // Comes last, so that listeners of `GetterChanged` already find the new language and its
  // built-in texts.
  SetGetter({});
  return true;
}

const std::string& Lang() { return Current().lang; }

std::string Get(std::string_view key, bool silent) {
  if (auto text = FromGetter(key)) return std::move(*text);
  if (const std::string* text = FromEmbedded(key)) return *text;
  if (!silent) {
    Exc::Report(ExcMap::RUNTIME_WARNING, {}, {},
                "Unable to find localisation for " + std::string(key));
  }
  return std::string(key);
}

std::optional<std::string> TryGet(std::string_view key) {
  // `Get` hands out an empty text of the language file as it is, whereas here it ends the search
  // with no result. Only a key that the getter lacks goes on to the built-in texts.
  if (Current().getter) {
    std::optional<std::string> text = FromGetter(key);
    if (text) return text->empty() ? std::nullopt : text;
  }
  if (const std::string* text = FromEmbedded(key)) return *text;
  return std::nullopt;
}

const Translate& Getter() { return Current().getter; }

void SetGetter(Translate getter) {
  Current().getter = std::move(getter);
  GetterChanged.SafeInvoke();
}

std::string GetDefaultLanguage() {
  return GetDefaultLanguage(GetLangMap(), engine::Get<engine::Device>().LanguageCode());
}

std::string GetDefaultLanguage(const LangIdMap& map, std::string_view device) {
  const LangIdMapEntry* fallback = nullptr;
  // Take supported entries "en" (default), "de" and "fr" (default), in this order. The device
  // language "de" returns at the second entry; "es" matches none and gives "fr", since a later
  // default replaces an earlier one.
  for (const LangIdMapEntry& entry : map.entries) {
    if (!entry.supported) continue;
    if (entry.engineLangId == device) return entry.target;
    if (entry.byDefault) fallback = &entry;
  }
  return fallback ? fallback->target : map.entries.front().target;
}

const LangIdMap& GetLangMap() {
  // A reference to the stored pointer, so the assignment below fills the shared state and later
  // calls reuse the map. The map returned lives until `Reset`, unless someone else holds it too.
  std::shared_ptr<const LangIdMap>& map = Current().langIdMap;
  if (!map) map = LoadLangMap();
  return *map;
}

}  // namespace zavudu::Localisation
