#pragma once

#include "content/settings/settings_item.h"
#include "core/context/context_instance.h"
#include "core/registry/executor_addon.h"

namespace zavudu {

class ITimeManager;
class SaveSystemController;

class SaveSystemSettingsEntry final : public SettingsItem {
 public:
  static constexpr int32_t kDefaultInterval = 5;

  void Deserialize() override {
    AutoSaveInterval = TryGetInt("AutoSaveInterval", kDefaultInterval);
  }

  /// In seconds.
  int32_t AutoSaveInterval = kDefaultInterval;
};

/// Saves a dirty model once more than the interval has passed since it last did.
class AutoSaveSystemTimer final : public SharedObjectWithDisposeFlagCheck {
 public:
  int32_t AutoSaveInterval() const;
  bool NeedsAutoSave() const;

 protected:
  void Initialize() override;

 private:
  void HandleEachSecondTick();

  Ref<SaveSystemController> saveSystemController_;
  Ref<ITimeManager> timeManager_;
  int64_t lastAutoSaveMoment_ = 0;
};

/// Saves a dirty model on quit, on pause and when the focus is lost.
class AutoSaveSystemEventsHandler final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void SaveIf(bool leaving);

  Ref<SaveSystemController> saveSystemController_;
};

/// Puts the save and its two triggers into "Permanent".
class SaveSystemModuleController final : public ExecutorAddon {
 public:
  void Execute(Context& context) override;
};

}  // namespace zavudu
