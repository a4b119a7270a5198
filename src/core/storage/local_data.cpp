#include "core/storage/local_data.h"

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/storage/key_value_data_holder.h"
#include "core/time/engine_events.h"
#include "engine/files/files.h"
#include "engine/files/storage.h"

namespace zavudu::LocalData {
namespace {

using engine::DataNode;
using LoadOutcome = engine::Outcome<std::optional<std::string>>;

/// An engine module, so that it lives exactly as long as the storage that it writes to.
class KeyValueStore : public engine::Module {
 public:
  void StartLoading() {
    if (std::exchange(started_, true)) return;
    storage_.Load(KEY_VALUE_DATA_KEY, {this, &KeyValueStore::HandleLoaded});
  }

  void Save() {
    if (initialized) storage_.Save(KEY_VALUE_DATA_KEY, keyValues.ToJson());
  }

  /// Early writes must not be lost to a quit that comes before the load's frame.
  void Shutdown() override {
    if (!started_ || initialized || keyValues.IsEmpty()) return;
    engine::Guarded([this] {
      LoadOutcome loaded(engine::ReadFileIfPresent(storage_.PathOf(KEY_VALUE_DATA_KEY)));
      HandleLoaded(loaded);
    });
  }

  KeyValueDataHolder keyValues;
  bool initialized = false;

 private:
  void HandleLoaded(LoadOutcome& loaded) {
    if (initialized) return;
    KeyValueDataHolder stored = ParseOrSetAside(loaded);
    const bool changedEarly = !keyValues.IsEmpty();
    stored.Merge(keyValues);
    keyValues = std::move(stored);
    initialized = true;
    if (changedEarly) Save();
    if (!Context::root) return;
    Context::root->events.Subscribe<HasFocusChanged>(this, &KeyValueStore::Save);
    Context::root->events.Subscribe<ApplicationQuit>(this, &KeyValueStore::Save);
    Context::root->events.Subscribe<IsPlayingChanged>(this, &KeyValueStore::Save);
  }

  KeyValueDataHolder ParseOrSetAside(LoadOutcome& loaded) {
    try {
      if (const auto& json = loaded.Value()) return KeyValueDataHolder::Parse(*json);
    } catch (const std::exception& exception) {
      storage_.SetAside(KEY_VALUE_DATA_KEY);
      detail::ReportUnreadable(KEY_VALUE_DATA_KEY, exception);
    }
    return {};
  }

  engine::Storage& storage_ = engine::Get<engine::Storage>();
  bool started_ = false;
};

KeyValueStore& TheStore() { return engine::Get<KeyValueStore>(); }

}  // namespace

void Initialize() { TheStore().StartLoading(); }

bool CheckInitialization(bool silent) {
  const bool initialized = TheStore().initialized;
  if (!initialized && !silent)
    Exc::Report(ExcMap::RUNTIME_WARNING, "LocalData has not been initialized");
  return initialized;
}

void Save() {
  if (CheckInitialization()) TheStore().Save();
}

void ClearLocalDataDebug() {
  if (CheckInitialization()) TheStore().keyValues = {};
}

DataNode detail::Write(DateTime& value) {
  return DataNode::List({value.Ticks(), static_cast<int>(value.Kind())});
}

void detail::Read(const DataNode& node, DateTime& value) {
  const std::vector<DataNode>& parts = node.AsList();
  if (parts.size() != 2) node.Fail("expected ticks and a kind");
  value = DateTime(parts[0].AsInteger(), static_cast<DateTimeKind>(parts[1].AsInteger()));
}

const DataNode* detail::Find(std::string_view storage, std::string_view key) {
  CheckInitialization();
  return TheStore().keyValues.Find(storage, key);
}

void detail::Store(std::string_view storage, std::string_view key, DataNode value) {
  TheStore().keyValues.SetValue(storage, key, std::move(value));
  TheStore().Save();
}

void detail::ReportUnreadable(std::string_view key, const std::exception& exception) {
  Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to read local data", key, {}, exception);
}

}  // namespace zavudu::LocalData
