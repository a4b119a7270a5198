#pragma once

#include <string>

#include "core/developer/prefs.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// The developer console's store: one JSON file, {"keys":[...],"values":[...]}, that a developer
/// may edit by hand. Every value is kept as text. A change that alters the store is written through
/// at once (when `autoSave` is set); setting a key to the value it has writes nothing.
class JsonPrefs final : public IPrefs {
 public:
  /// The product's name followed by "debugPrefs.txt".
  static std::string GetFileName();

  bool GetBool(const std::string& key) const override;
  float GetFloat(const std::string& key) const override;
  int32_t GetInt(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetBool(const std::string& key, bool value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override { return map_.Contains(key); }
  void DeleteKey(const std::string& key) override;
  /// Reads the file of that folder; an empty folder keeps the file already loaded, or else takes
  /// the data folder. A missing file keeps the store as it is. A file that is not a record of two
  /// lists of texts reads as empty; a key without a value is passed over.
  void Load(const std::string& folder) override;

  /// Replaces the file whole through a temporary file.
  void Save() const;
  const std::string& Path() const { return path_; }

  bool autoSave = true;

 private:
  void Put(const std::string& key, std::string text);
  void ReadFile();

  std::string path_;
  OrderedMap<std::string, std::string> map_;
};

}  // namespace zavudu
