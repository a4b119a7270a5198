/*
 * Holds typed settings in a map that is filled once from a JSON file. Changes to the map set a
 * mark only when something really differs; Save then turns the whole map into text and leaves the
 * writing to a disk job. HandleWritten restores the mark when that job fails, so that the data is
 * not taken for saved.
 */
#include "engine/files/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"

namespace engine {

using Json = nlohmann::ordered_json;

Preferences::Preferences() : path_(JoinPath(DataFolder(), "preferences.json")) {
  try {
    if (const auto text = ReadFileIfPresent(path_)) Parse(*text);
  } catch (const std::exception& error) {
    console::Write(LogLevel::Warning, "Setting " + path_ + " aside: " + error.what());
    Guarded([&] { SetFileAside(path_); });
  }
  Engine::Current().PauseChanged.Add(this, &Preferences::Save);
}

template <class T>
T Preferences::Read(const std::string& key, T fallback) const {
  const auto entry = values_.find(key);
  // get_if gives null for another type, with no conversion: GetFloat on a stored integer 3 answers
  // the fallback.
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
  return Read(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  return Read(key, fallback);
}

std::string Preferences::GetString(const std::string& key, std::string fallback) const {
  return Read(key, std::move(fallback));
}

void Preferences::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

void Preferences::Set(const std::string& key, Value value) {
  const auto [entry, added] = values_.try_emplace(key);
  // A new entry starts as integer 0, so without `added` setting a new key to 0 would look like no
  // change.
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::Parse(const std::string& text) {
  const Json json = Json::parse(text);
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    // Other kinds, such as true or null, are skipped and so are missing from the next file
    // written.
    if (value.is_number_integer()) values_[key] = value.get<int32_t>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

void Preferences::Save() {
  // Cleared before the job starts, so a change made while it runs marks the store again.
  if (!std::exchange(changed_, false)) return;
  Json json = Json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  // The replace handler puts U+FFFD for invalid UTF-8, where the default would throw.
  auto write = [path = path_, text = json.dump(2, ' ', false, Json::error_handler_t::replace)] {
    WriteFileAtomically(path, text);
  };
  jobs_.Run(Lane::Disk, std::move(write), {this, &Preferences::HandleWritten});
}

void Preferences::HandleWritten(Outcome<>& outcome) {
  if (outcome.Ok()) return;
  changed_ = true;
  console::Write(LogLevel::Error, outcome.Error());
}

}  // namespace engine
