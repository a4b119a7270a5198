/*
 * Prepares Firebase and logs events to it. The manager asks the SDK to check its dependencies and
 * counts as initialized only after a good answer. Table-driven events and the developer's JSON
 * event both end in `SendEvent`, which drops them until then.
 */
#include "services/statistics/sinks/firebase.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "engine/data/field_types.h"
#include "foundation/text/format.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {
namespace {

// `param` and `value` are matched by position, and only `name` is required: param ["a", "b"] with
// value ["1", "2"] sends a=1 and b=2.
struct TestEventJson {
  void Fields(engine::FieldList& fields) {
    fields.Require("name", name);
    fields.Add("param", param);
    fields.Add("value", value);
  }

  std::string name;
  std::vector<std::string> param;
  std::vector<std::string> value;
};

}  // namespace

void FirebaseCoreManager::OnInit() {
  GetSharedObject<IFirebaseSdk>()->CheckAndFixDependencies(
      {this, &FirebaseCoreManager::HandleDependencies});
  Log::Info("Initialize FirebaseApp");
}

void FirebaseCoreManager::HandleDependencies(std::string_view status) {
  // Any other status is reported as a warning and leaves the manager uninitialized, so events go
  // on being dropped.
  if (status != IFirebaseSdk::kAvailable) {
    return Exc::Report(ExcMap::RUNTIME_WARNING,
                       Format("Could not resolve all Firebase dependencies: {0}", status),
                       "FirebaseInitializer");
  }
  Log::Info("FirebaseApp Initialized");
  if (CompileConstants::IOS)
    GetSharedObject<IFirebaseSdk>()->logLevel = IFirebaseSdk::LogLevel::Assert;
  Inited.Invoke();
  initialized_ = true;
}

void FirebaseStatistics::SendEventDebug(std::string_view json) {
  const auto event = engine::ReadValue<TestEventJson>(engine::DataNode::Parse(json, "the event"));
  EventParams params;
  // `at` throws when there are fewer values than parameters; surplus values are ignored.
  for (size_t i = 0; i < event.param.size(); ++i) params.Set(event.param[i], event.value.at(i));
  // This path doesn't look at the events table, so the name needs no row there.
  SendEvent(event.name, {}, params);
}

void FirebaseStatistics::HandleEventRequested(const std::string& name,
                                              const StatisticEventArgs& args,
                                              const StatEventsEntry& row) {
  if (row.Firebase) SendEvent(name, args.baseParams, args.eventParams);
}

void FirebaseStatistics::SendEvent(const std::string& name, const EventParams& baseParams,
                                   const EventParams& eventParams) {
  // Nothing is kept for later: an event that comes before the dependency check has succeeded is
  // lost.
  if (!GetSharedObject<FirebaseCoreManager>(false)->Initialized()) return;
  EventParamList parameters;
  // Base parameters go first, then the event's own, with numbers turned into text as well.
  for (const EventParams* params : {&baseParams, &eventParams}) {
    for (const auto& [key, value] : *params) parameters.emplace_back(key, EventValueText(value));
  }
  GetSharedObject<IFirebaseSdk>()->LogEvent(name, parameters);
}

}  // namespace zavudu
