#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zavudu {

/// A small store for the developer tools. An absent key reads as false, 0 or empty text.
class IPrefs {
 public:
  virtual ~IPrefs() = default;

  virtual bool GetBool(const std::string& key) const = 0;
  virtual float GetFloat(const std::string& key) const = 0;
  virtual int32_t GetInt(const std::string& key) const = 0;
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  /// Reads the store from that folder, if it keeps a file of its own.
  virtual void Load(const std::string& folder) = 0;
};

/// Over the engine's preference store.
class RuntimePreferences : public IPrefs {
 public:
  bool GetBool(const std::string& key) const override { return GetInt(key) == 1; }
  float GetFloat(const std::string& key) const override;
  int32_t GetInt(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;
  void SetBool(const std::string& key, bool value) override { SetInt(key, value ? 1 : 0); }
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void Load(const std::string&) override {}
};

/// A flag that may be unset, kept in the engine's preference store as a `NullableBoolInt`.
class PreferencesToggle {
 public:
  explicit PreferencesToggle(std::string key);

  std::optional<bool> nullableValue() const { return nullableValue_; }
  /// Nothing deletes the key.
  void Set(std::optional<bool> value);

 private:
  std::string key_;
  std::optional<bool> nullableValue_;
};

/// Something that the developer console can mark as a favourite.
class IFavoriteItem {
 public:
  virtual ~IFavoriteItem() = default;
  /// Where the mark is kept.
  virtual std::string FavoriteKey() const = 0;

  bool FavoriteValue = false;
};

}  // namespace zavudu
