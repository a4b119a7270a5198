#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "engine/platform/outcome.h"
#include "model/save/save_serializers.h"

namespace zavudu {

struct SaveSystemDeveloperSettings {
  /// Logs each save.
  static inline bool log = false;
};

/// Keeps the whole model in one storage entry. Nothing is written before `Load` has ended, and an
/// entry that cannot be parsed is set aside first, so a player's progress is never overwritten. An
/// entry that the storage fails to read is tried again; when it still fails the run goes on with
/// the defaults and writes nothing, since the entry itself may be sound.
class SaveSystemController final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr std::string_view IDENTIFIER = "SharedModel.dat";
  /// Read when the controller starts.
  static inline bool useLegacySerializer = false;

  /// Reads the entry into the model on a later frame, then raises `OnDataLoaded`, also when there
  /// was none or it was unreadable. While a read is under way a second call waits for that one;
  /// on a controller locked for good it raises `OnDataLoaded` at once.
  void Load();
  /// Whether `OnDataLoaded` has been raised.
  bool IsLoaded() const { return loaded_; }

  /// Starts writing a dirty model. If the write fails the model is dirty again.
  void Save();
  /// Some command has run since the last save.
  bool DirtyFlag() const { return dirtyFlag_; }
  /// Gates the automatic saves. `Load` turns it on, unless the controller stays locked.
  bool EnableAutoSave() const { return enableAutoSave_; }
  void SetEnableAutoSave(bool enable) { enableAutoSave_ = enable; }

  /// What a save would store now.
  std::string GetSerializedData() const;
  /// Stores `payload` as the entry and locks this controller for good: restart the game once `done`
  /// is called with true. After a failure the entry and the controller are as they were.
  void Overwrite(std::string payload, Delegate<void(bool written)> done = {});

  /// Deletes the entry and then empties the model.
  void Reset();
  void ResetDebug() { Reset(); }

  Event<> OnDataLoaded;

 protected:
  void Initialize() override;
  /// Saves what is unsaved, since "Permanent" is also disposed to be built again.
  void OnDispose() override;

 private:
  /// False, with a warning, while the controller is locked.
  bool Validate(std::string_view failure) const;
  void ReadEntry();
  void HandleRead(engine::Outcome<std::optional<std::string>> entry);
  void HandleReadError();
  void SetUnreadableEntryAside();
  void EndLoad();

  Ref<ISharedModelManager> manager_;
  std::unique_ptr<SaveSystem::ISerializer> serializer_;
  bool lockFlag_ = false;
  bool reading_ = false;
  int readAttempts_ = 0;
  bool loaded_ = false;
  bool dirtyFlag_ = false;
  bool enableAutoSave_ = false;
};

}  // namespace zavudu
