#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/jobs.h"

namespace engine {

/// The small key/value store, "preferences.json" in the data folder. It is read on first use; a
/// file that cannot be understood is set aside with a warning. Changes are written by `Save`, on
/// pause and when the engine ends.
class Preferences : public Module {
 public:
  Preferences();

  bool HasKey(const std::string& key) const { return values_.contains(key); }

  // A key holds one value. The fallback answers for a missing key and for one of another type.
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, std::string fallback = {}) const;

  void SetInt(const std::string& key, int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  void DeleteKey(const std::string& key) { changed_ |= values_.erase(key) > 0; }
  void DeleteAll();

  /// Starts an atomic write if anything has changed. A failure is logged, and the next `Save` tries
  /// again.
  void Save();

  void Shutdown() override { Save(); }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  template <class T>
  T Read(const std::string& key, T fallback) const;
  void Set(const std::string& key, Value value);
  void Parse(const std::string& text);
  void HandleWritten(Outcome<>& outcome);

  Jobs& jobs_ = Get<Jobs>();
  std::string path_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
};

}  // namespace engine
