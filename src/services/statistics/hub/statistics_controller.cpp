/*
 * Takes an event code with its arguments and turns it into a named, numbered event for the sinks
 * subscribed to EventRequested. OnInit installs SendEvent as the delegate of StatisticsSender, so
 * a typed Send ends up here. SendEvent then checks the once-only list, builds the base parameters,
 * looks up the catalogue row, advances the id, and calls the sinks before it records the event as
 * sent. The id starts from the user model's command index, and the once-only list lives in the
 * preferences.
 */
#include "services/statistics/hub/statistics_controller.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "core/versions/version_util.h"
#include "engine/assets/asset_source.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/hub/statistics_data.h"
#include "services/statistics/hub/statistics_sender.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {
namespace {

engine::Preferences& Preferences() { return engine::Get<engine::Preferences>(); }

// Appends the key behind a semicolon and saves at once. From an empty list, sending code 5 and
// then a custom event "intro" leaves ";5;intro".
void MarkSent(const std::string& key) {
  const char* list = StatisticsController::StatKey;
  Preferences().SetString(list, Preferences().GetString(list) + ';' + key);
  Preferences().Save();
}

}  // namespace

// A missing or blank override falls back to the device's own id.
std::string StatisticsDeviceId(const ISharedModelManager& model) {
  const std::string did = model.GetNode<UserSharedModel>()->OverridenDid().value_or("");
  return IsBlank(did) ? engine::Get<engine::Device>().UniqueId() : did;
}

void StatisticsController::OnInit() {
  // Without the asset version_ stays empty, and events carry an empty client version.
  if (const auto version = engine::Resources().Find<engine::TextAsset>("version")) {
    version_ = VersionUtil::GetThreePartsVersion(Trim(version->text));
  }
  data_ = GetSharedObject<StatisticsData>();
  // Installed after data_ is set, because SendEvent dereferences data_.
  GetSharedObject<StatisticsSender>()->SendEvent = {
      this, [this](StatisticEventArgs args) { SendEvent(std::move(args)); }};
}

void StatisticsController::SendEvent(int32_t code, std::string customEventName,
                                     bool impossibleToSendTwice) {
  SendEvent({.code = code,
             .customEventName = std::move(customEventName),
             .impossibleToSendTwice = impossibleToSendTwice});
}

void StatisticsController::SendEvent(StatisticEventArgs args) {
  const bool isCustom = !args.customEventName.empty();
  // A custom name is its own key, so two custom events under one code are remembered separately.
  // Otherwise the key is the decimal code, which is what WasSent(int32_t) looks for.
  const std::string onceKey = isCustom ? args.customEventName : std::to_string(args.code);
  // Returning here leaves the event unmarked, so a later call can still send it.
  if (args.impossibleToSendTwice && !data_->IsInitialized()) {
    return Exc::Report(ExcMap::RUNTIME_WARNING,
                       Format("Try SendEvent {0} Not initialized", args.code));
  }
  if (args.impossibleToSendTwice && WasSent(onceKey)) return;

  const std::string name = isCustom ? args.customEventName : data_->GetName(args.code);
  // Must come before the id is advanced below: the first call also loads commandId_ from the
  // model.
  args.baseParams = BaseParams(name);
  if (args.eventArguments) {
    for (auto& [key, value] : args.eventArguments->GetArguments(false)) {
      args.eventParams.Set(key, value);
    }
  }
  if (StatisticsDeveloperSettings::log) {
    Log::Info("[StatisticsLog]:{0}; baseParams:{1} eventParams: {2}", name,
              DescribeParams(args.baseParams), DescribeParams(args.eventParams));
  }

  // The row is looked up by code even for a custom event, whose name replaces just the catalogue's
  // name. Without a row no id is used up and nothing is marked as sent.
  const RowRef<StatEventsEntry> row = data_->TryGetSetting(args.code);
  if (!row) return;
  // Set before the sinks run, so a balance change they cause can name this event. With commandId_
  // at 7, the event carries 7, this field becomes 7, and an event sent from a sink gets 8.
  if (row->ResourceChange) LastResourceCommandId = commandId_;
  // Moved on before the sinks run, so that an event which one of them causes has its own id.
  ++commandId_;
  EventRequested.Invoke(name, args, *row);
  if (args.impossibleToSendTwice) MarkSent(onceKey);
  GetSharedObject<ISharedCommandsManager>()->Add(IncrementCommandIndexCommand{});
}

EventParams StatisticsController::BaseParams(const std::string& eventName) {
  const auto model = GetSharedObject<ISharedModelManager>();
  const auto user = model->GetNode<UserSharedModel>();
  const auto abTest = model->GetNode<AbTestSharedModel>()->AbTestEntry();
  const auto progress = TryGetSharedObject<IProgressData>();
  const auto screens = TryGetSharedObject<ICurrentScreenData>();
  const auto& device = engine::Get<engine::Device>();
  // Read from the model once and counted locally afterwards. An index of 0 becomes 1, since 0 here
  // means not loaded yet; an index of 41 is used as it is.
  if (commandId_ == 0) commandId_ = user->CommandIndex() == 0 ? 1 : user->CommandIndex();

  namespace keys = StatisticsConstants;
  return {{keys::EventName, eventName},
          {keys::CommandId, commandId_},
          {keys::DeviceID, StatisticsDeviceId(*model)},
          {keys::EventTimestamp, DeviceTimestamp()},
          {keys::AccountRegistrationTimestamp, user->RegistrationTimestamp()},
          {keys::AccountProgress, progress ? progress->GetProgress() : ""},
          {keys::Geo, user->Geo().value_or("")},
          {keys::ClientVersion, version_},
          {keys::Platform, EventText(CompileConstants::IOS ? "ios" : "android")},
          {keys::Language, static_cast<int32_t>(device.SystemLanguage())},
          {keys::Device, device.Model()},
          {keys::SessionId, user->SessionIndex()},
          {keys::CurrentScreen, screens ? screens->CurrentScreen() : ""},
          {keys::PreviousScreen, screens ? screens->PreviousScreen() : ""},
          {keys::AbTest, abTest ? abTest->TechTitle : ""}};
}

bool StatisticsController::WasSent(const std::string& key) const {
  // Compares whole entries, so a stored 15 does not count as 5.
  return std::ranges::count(Split(Preferences().GetString(StatKey), ';'), key) > 0;
}

void StatisticsController::DropSavedEvents() {
  Preferences().DeleteKey(StatKey);
  Preferences().Save();
}

void StatisticsSink::OnInit() {
  // The hub is looked up without being created, so it has to be in the context before a sink
  // starts.
  Subscribe(GetSharedObject<StatisticsController>(false)->EventRequested,
            &StatisticsSink::HandleEventRequested);
  Initialize();
}

}  // namespace zavudu
