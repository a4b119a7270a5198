/*
 * Forwards the developer tools' reads and writes to the engine's preference store and keeps a
 * three-state flag in it. Both classes use the same store, so equal keys mean the same entry.
 */
#include "core/developer/prefs.h"

#include "core/storage/nullable_bool_int.h"
#include "engine/files/preferences.h"

namespace zavudu {
namespace {

engine::Preferences& Store() { return engine::Get<engine::Preferences>(); }

}  // namespace

float RuntimePreferences::GetFloat(const std::string& key) const { return Store().GetFloat(key); }
int32_t RuntimePreferences::GetInt(const std::string& key) const { return Store().GetInt(key); }
std::string RuntimePreferences::GetString(const std::string& key) const {
  return Store().GetString(key);
}

void RuntimePreferences::SetFloat(const std::string& key, float value) {
  Store().SetFloat(key, value);
}
void RuntimePreferences::SetInt(const std::string& key, int32_t value) {
  Store().SetInt(key, value);
}
void RuntimePreferences::SetString(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
}

bool RuntimePreferences::HasKey(const std::string& key) const { return Store().HasKey(key); }
void RuntimePreferences::DeleteKey(const std::string& key) { Store().DeleteKey(key); }

// The store is read once, here; a later change to the key by other code does not reach
// `nullableValue_`.
PreferencesToggle::PreferencesToggle(std::string key)
    : key_(std::move(key)), nullableValue_(NullableBoolInt::Convert(Store().GetInt(key_))) {}

void PreferencesToggle::Set(std::optional<bool> value) {
  nullableValue_ = value;
  // Unset is kept as a missing key, which tells it apart from a stored false.
  if (!value) return Store().DeleteKey(key_);
  Store().SetInt(key_, *value ? NullableBoolInt::True : NullableBoolInt::False);
}

}  // namespace zavudu
