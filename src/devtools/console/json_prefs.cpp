/*
 * Keeps preferences as text in an ordered map and converts them on each typed read or write. The
 * setters go through Put, which skips equal text and otherwise saves under `autoSave`; DeleteKey
 * saves only when a key was removed. Load must pick the path first, since Save writes to the path
 * that Load last set.
 */
#include "devtools/console/json_prefs.h"

#include "core/log/log.h"
#include "engine/base/utf8.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

constexpr std::string_view kProductName = "Zavudu";

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // For " true " the first kept index is 1 and the last is 4, so 4 - 1 + 1 = 4 characters remain.
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

std::string JsonPrefs::GetFileName() { return std::string(kProductName) + "debugPrefs.txt"; }

// Letter case and surrounding white space do not matter, so a hand-edited " TRUE " reads as true.
// A missing key is false, while any other text throws FormatError.
bool JsonPrefs::GetBool(const std::string& key) const {
  const std::string* text = map_.Find(key);
  if (!text) return false;
  const std::string word = engine::ToLower(Trimmed(*text));
  if (word == "true") return true;
  if (word == "false") return false;
  throw FormatError("Not a flag: " + *text);
}

float JsonPrefs::GetFloat(const std::string& key) const {
  const std::string* text = map_.Find(key);
  return text ? ParseFloat(*text) : 0;
}

int32_t JsonPrefs::GetInt(const std::string& key) const {
  const std::string* text = map_.Find(key);
  return text ? ParseInt(*text) : 0;
}

std::string JsonPrefs::GetString(const std::string& key) const {
  const std::string* text = map_.Find(key);
  return text ? *text : std::string();
}

void JsonPrefs::SetBool(const std::string& key, bool value) { Put(key, value ? "True" : "False"); }
void JsonPrefs::SetFloat(const std::string& key, float value) { Put(key, NumberToText(value)); }
void JsonPrefs::SetInt(const std::string& key, int32_t value) { Put(key, std::to_string(value)); }
void JsonPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void JsonPrefs::DeleteKey(const std::string& key) {
  if (map_.Remove(key) && autoSave) Save();
}

void JsonPrefs::Load(const std::string& folder) {
  if (folder.empty() && !path_.empty()) return;
  path_ = (folder.empty() ? engine::DataFolder() : folder) + "/" + GetFileName();
  // The path is already switched here, so with no file at the new place the next save creates it
  // from the current map.
  if (engine::FileExists(path_)) ReadFile();
}

void JsonPrefs::Save() const {
  engine::DataNode keys = engine::DataNode::List();
  engine::DataNode values = engine::DataNode::List();
  // Key and value are appended together, so that equal positions in the two lists form a pair.
  for (const auto& [key, value] : map_) {
    keys.Append(key);
    values.Append(value);
  }
  engine::DataNode record = engine::DataNode::Map();
  record.Set("keys", std::move(keys));
  record.Set("values", std::move(values));
  engine::WriteFileAtomically(path_, record.ToJson());
}

void JsonPrefs::Put(const std::string& key, std::string text) {
  if (const std::string* old = map_.Find(key); old && *old == text) return;
  map_.Set(key, std::move(text));
  if (autoSave) Save();
}

void JsonPrefs::ReadFile() {
  map_ = {};
  try {
    const engine::DataNode record = engine::DataNode::Parse(engine::ReadFile(path_), path_);
    const auto& keys = record.At("keys").AsList();
    const auto& values = record.At("values").AsList();
    // The shorter list sets the end: three keys with two values load two pairs.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      map_.Set(keys[i].AsText(), values[i].AsText());
    }
  } catch (const std::exception& error) {
    // Reading can fail after some pairs were stored, so the partial map is dropped.
    map_ = {};
    Log::Warning("The console's preferences are not readable and start empty: {0}", error.what());
  }
}

}  // namespace zavudu
