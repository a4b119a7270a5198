/*
 * Moves the whole model between memory and one storage entry. A load locks the controller, reads
 * through callbacks with a few retries, applies the messages and ends in one place that raises the
 * loaded event, whatever the result. The lock and the loaded flag decide whether a save may be
 * written; the dirty flag, raised by each executed command, tells whether there is anything to
 * write. Storage failures surface when an outcome's value is taken, so the callbacks do that
 * inside a wrapper that logs and returns false.
 */
#include "model/save/save_system_controller.h"

#include "core/errors/exc.h"
#include "core/log/log.h"
#include "engine/files/storage.h"
#include "model/commands/shared_commands_manager.h"

namespace zavudu {
namespace {

engine::Storage& Storage() { return engine::Get<engine::Storage>(); }

/// False, after logging `failure` and the reason, when `body` throws.
template <class Body>
bool Try(std::string_view failure, Body body) {
  // Exceptions that do not derive from `std::exception` pass through to the caller.
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    Log::Error(failure);
    Log::Exception(error);
    return false;
  }
}

constexpr char kSaveFailure[] = "Error during saving process";
constexpr char kLoadFailure[] = "Error during loading process";
/// Reads of the entry before the run gives up on it.
constexpr int kReadAttempts = 3;

}  // namespace

void SaveSystemController::Initialize() {
  if (useLegacySerializer) {
    serializer_ = std::make_unique<SaveSystem::LegacySaveSerializer>();
  } else {
    serializer_ = std::make_unique<SaveSystem::JsonSaveSerializer>();
  }
  manager_ = GetSharedObject<ISharedModelManager>();
  Subscribe(GetSharedObject<ISharedCommandsManager>()->CommandExecuted,
            [this] { dirtyFlag_ = true; });
}

void SaveSystemController::OnDispose() {
  // `Save` checks the lock too, but would log a warning; asking first keeps a locked controller's
  // disposal quiet.
  if (enableAutoSave_ && !lockFlag_) Save();
}

void SaveSystemController::Load() {
  if (!Validate("Failed to load player data: ")) {
    // The read under way ends the load; a controller locked for good has nothing to read.
    if (!reading_) EndLoad();
    return;
  }
  // Both flags are needed: the lock holds off saves during the read, and `reading_` tells a second
  // `Load` that the end of this one is still to come.
  lockFlag_ = reading_ = true;
  readAttempts_ = 0;
  ReadEntry();
}

void SaveSystemController::ReadEntry() {
  Storage().Load(IDENTIFIER, {this, &SaveSystemController::HandleRead});
}

void SaveSystemController::HandleRead(engine::Outcome<std::optional<std::string>> entry) {
  std::optional<std::string> text;
  if (!Try(kLoadFailure, [&] { text = std::move(entry.Value()); })) return HandleReadError();
  const bool sound = Try(kLoadFailure, [&] {
    // No entry, as on a first run, counts as sound: the model stays as it is and the lock opens.
    if (!text) return;
    // The whole text is parsed before the first message is written, so a parsing error leaves the
    // model untouched.
    const std::vector<SharedModelMessage> messages = serializer_->Parse(*text, *manager_);
    const ModelWriteScope writable;
    for (const SharedModelMessage& message : messages) message.Write(*manager_);
    Log::Info("Player data loaded.");
  });
  if (!sound) return SetUnreadableEntryAside();
  lockFlag_ = false;
  EndLoad();
}

void SaveSystemController::HandleReadError() {
  // With a limit of 3, the first and second failures start another read and the third goes on to
  // the report.
  if (++readAttempts_ < kReadAttempts) return ReadEntry();
  // The entry itself may be sound: this run keeps to the defaults and stays locked, so that
  // nothing is written over it.
  Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to read player data; this session is not saved");
  EndLoad();
}

void SaveSystemController::SetUnreadableEntryAside() {
  Storage().SetAside(IDENTIFIER, {this, [this](engine::Outcome<> moved) {
                                    // If it cannot be moved, this run must not write over it.
                                    lockFlag_ = !Try(kLoadFailure, [&] { moved.Value(); });
                                    EndLoad();
                                  }});
}

void SaveSystemController::EndLoad() {
  // The flags are settled before the event is raised, so its handlers already see the controller
  // as loaded.
  reading_ = false;
  loaded_ = true;
  // A locked controller saves nothing, so its timer has nothing to try.
  enableAutoSave_ = !lockFlag_;
  OnDataLoaded.SafeInvoke();
}

void SaveSystemController::Save() {
  // The dirty flag is tested first, so a save with nothing to write returns without the lock's
  // warning.
  if (!dirtyFlag_ || !Validate("Failed to save player data: ") || !loaded_) return;
  const auto handleWritten = [this](engine::Outcome<> written) {
    if (!Try(kSaveFailure, [&] { written.Value(); })) {
      dirtyFlag_ = true;
    } else if (SaveSystemDeveloperSettings::log) {
      Log::Info("Player data saved.");
    }
  };
  // The flag is cleared when the write has started, not when it has ended. A command that runs in
  // between raises it again, and a successful write leaves that alone, so the change goes into the
  // next save. If serializing or starting throws, the model stays dirty.
  dirtyFlag_ = !Try(kSaveFailure, [&] {
    Storage().Save(IDENTIFIER, GetSerializedData(), {this, handleWritten});
  });
}

std::string SaveSystemController::GetSerializedData() const {
  std::vector<SharedModelMessage> messages;
  for (const auto& node : manager_->Data()) {
    for (const auto& object : node->GetObjects()) {
      messages.push_back(SharedModelMessage::Read(*object));
    }
  }
  return serializer_->Serialize(messages);
}

void SaveSystemController::Overwrite(std::string payload, Delegate<void(bool)> done) {
  // The parsed messages are dropped; this only proves that the current serializer can read the
  // payload before it replaces the entry.
  if (!Try(kSaveFailure, [&] { serializer_->Parse(payload, *manager_); })) return done(false);
  const bool wasLocked = std::exchange(lockFlag_, true);
  Storage().Save(IDENTIFIER, std::move(payload),
                 {this, [this, wasLocked, done](engine::Outcome<> outcome) {
                    const bool written = Try(kSaveFailure, [&] { outcome.Value(); });
                    // A success locks for good. A failure restores the earlier state: an unlocked
                    // controller opens again, while one that `Load` left locked stays so.
                    lockFlag_ = written || wasLocked;
                    done(written);
                  }});
}

void SaveSystemController::Reset() {
  Storage().Delete(IDENTIFIER, {this, [this](engine::Outcome<> deleted) {
                                  // The model is emptied only after the deletion has worked; a
                                  // failure is logged and leaves it as it was.
                                  if (Try(kSaveFailure, [&] { deleted.Value(); }))
                                    manager_->Clear();
                                }});
}

bool SaveSystemController::Validate(std::string_view failure) const {
  if (lockFlag_) Log::Warning("{0}Another process is running", failure);
  return !lockFlag_;
}

}  // namespace zavudu
