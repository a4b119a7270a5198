#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "core/storage/local_data.h"
#include "tables/settings/game_settings_tables.h"

namespace zavudu {

/// One option of the player's, found through the type registry. Without a row in "game_settings" it
/// stays dormant: nothing is loaded or applied at start.
class IGameSetting : public Tracked {
 public:
  static constexpr std::string_view LOCAL_DATA_PREFIX = "gs_";

  virtual std::string Id() const = 0;
  /// Empty when there is no row.
  RowRef<GameSettingsEntry> Entry() const;
  /// The id of the row's type; 0 for none.
  int32_t Type() const;

  void Init(Context& context) { context_ = context; }
  /// The player has chosen a value at some time.
  virtual bool IsStored() const = 0;
  /// Applies the stored value, or else the default.
  virtual void Load() = 0;

 protected:
  std::string StorageKey() const { return std::string(LOCAL_DATA_PREFIX) + Id(); }

  Ref<Context> context_;
};

/// `T` is bool, float or std::string.
template <class T>
class GameSettingBase : public IGameSetting {
 public:
  /// Asks the part of the game that the setting controls.
  T Value() { return value_ = GetValue(); }

  /// Applies, announces and stores a value that differs from the last one seen.
  void SetValue(T value) {
    if (value == value_) return;
    value_ = value;
    Apply(value);
    ChangedEvent.SafeInvoke(value);
    LocalData::SetValue(StorageKey(), value);
  }

  bool IsStored() const override { return LocalData::HasValue<T>(StorageKey()); }
  void Load() override { Apply(value_ = LocalData::GetValueSafe(StorageKey(), DefaultValue())); }

  Event<T> ChangedEvent;

 protected:
  virtual T DefaultValue() const = 0;
  virtual T GetValue() const = 0;
  virtual void Apply(T value) = 0;

 private:
  T value_{};
};

/// The settings by id. One of another type than asked for counts as absent.
class GameSettingsManager final : public ContextInstance {
 public:
  template <class T>
  Ref<GameSettingBase<T>> GetSetting(std::string_view id) const {
    return dynamic_cast<GameSettingBase<T>*>(GetSetting(id));
  }
  IGameSetting* GetSetting(std::string_view id) const;

  template <class T>
  T GetValue(std::string_view id, T defaultValue) const {
    const auto setting = GetSetting<T>(id);
    return setting ? setting->Value() : defaultValue;
  }
  template <class T>
  void SetValue(std::string_view id, T value) const {
    if (const auto setting = GetSetting<T>(id)) setting->SetValue(std::move(value));
  }

 protected:
  void OnInit() override;

 private:
  std::vector<std::unique_ptr<IGameSetting>> settings_;
};

}  // namespace zavudu
