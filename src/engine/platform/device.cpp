/*
 * Answers what the program asks about its machine: an identity, names, language and screen. It
 * also passes pages and clipboard text to the desktop, which may be absent. The identity is kept
 * in the preferences between runs, and SystemLanguage depends on the code that SetLocale stored.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/base/utf8.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/files/preferences.h"
#include "engine/loop/random.h"
#include "engine/net/web_address.h"

namespace engine {
namespace {

constexpr const char* kUniqueIdKey = "device.unique_id";
constexpr float kScreenWidthInches = 1080.0f / 420;

constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"ar", Language::Arabic},     {"cs", Language::Czech},      {"da", Language::Danish},
    {"de", Language::German},     {"el", Language::Greek},      {"en", Language::English},
    {"es", Language::Spanish},    {"fi", Language::Finnish},    {"fr", Language::French},
    {"he", Language::Hebrew},     {"hi", Language::Hindi},      {"hu", Language::Hungarian},
    {"id", Language::Indonesian}, {"it", Language::Italian},    {"ja", Language::Japanese},
    {"ko", Language::Korean},     {"nb", Language::Norwegian},  {"nl", Language::Dutch},
    {"pl", Language::Polish},     {"pt", Language::Portuguese}, {"ro", Language::Romanian},
    {"ru", Language::Russian},    {"sv", Language::Swedish},    {"th", Language::Thai},
    {"tr", Language::Turkish},    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
    {"zh", Language::Chinese}};

/// Has a stream of its own, or a first run would draw differently from later ones.
std::string DrawUniqueId() {
  std::random_device entropy;
  const auto seed = Engine::Current().Options().seed;
  // A given seed yields the same id on each run; its complement is used so that this stream does
  // not start from the seed itself. Without one, two 32-bit draws fill 64 bits.
  RandomStream random(seed ? ~*seed : uint64_t{entropy()} << 32 | entropy());
  std::string id;
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random.Bits());
  return id;
}

utsname SystemNames() {
  // Zeroed first, so the names are empty strings if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

const std::string& Device::UniqueId() {
  if (!uniqueId_.empty()) return uniqueId_;
  Preferences& preferences = Get<Preferences>();
  // The fresh id is only the fallback, but it is drawn even when one is stored.
  uniqueId_ = preferences.GetString(kUniqueIdKey, DrawUniqueId());
  preferences.SetString(kUniqueIdKey, uniqueId_);
  preferences.Save();
  return uniqueId_;
}

std::string Device::Model() const { return std::string("Desktop ") + SystemNames().machine; }

std::string Device::OperatingSystem() const {
  const utsname names = SystemNames();
  return std::string(names.sysname) + " " + names.release;
}

Language Device::SystemLanguage() const {
  for (const auto& [code, language] : kLanguages) {
    if (code == languageCode_) return language;
  }
  return Language::Unknown;
}

void Device::SetLocale(std::string_view locale) {
  // Cuts off region and encoding: "pt_BR.UTF-8" gives "pt", while "C" is too short and "POSIX" too
  // long, so both become "en".
  const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@")));
  languageCode_ = code.size() == 2 || code.size() == 3 ? code : "en";
}

std::string Device::EnvironmentLocale() {
  // The order in which POSIX lets one override the next; a variable set to nothing counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

// A screen 1080 pixels wide reports 420 dots per inch, and one 2160 wide reports 840.
float Device::Dpi() const { return SafeArea().width / kScreenWidthInches; }

Rect Device::SafeArea() const {
  const ScreenSize screen = Engine::Current().Screen();
  return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

bool Device::OpenAddress(const std::string& address) {
  std::string url = address;
  if (!HasScheme(address)) {
    const std::optional<std::string> file = PackagedFile(address);
    if (!file) {
      console::Write(LogLevel::Warning, "The package has no page " + address);
      return false;
    }
    // The web-only rule below applies to addresses that came with a scheme, so this one is not
    // held to it.
    url = FileAddress(*file);
  } else if (!IsWebAddress(address)) {
    console::Write(LogLevel::Warning,
                   "Only http and https addresses can be opened, not " + address);
    return false;
  }
  Get<Journal>().Append("browser", url);
  // Without a desktop nothing opens, yet the address is in the journal and the result is true.
  return !desktop_ || desktop_->OpenInBrowser(url);
}

void Device::SetClipboard(const std::string& text) {
  clipboard_ = text;
  if (desktop_) desktop_->SetClipboard(text);
}

}  // namespace engine
