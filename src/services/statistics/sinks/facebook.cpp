/*
 * Starts the Facebook SDK and passes on the events whose table row asks for it. Each event first
 * joins the sink's pending list; it is released at once unless the SDK is still starting, in which
 * case the controller remembers the sink and releases it on success.
 */
#include "services/statistics/sinks/facebook.h"

#include "core/config/compile_constants.h"
#include "core/log/log.h"
#include "engine/platform/device.h"
#include "services/sdk/analytics_sdks.h"
#include "tables/settings/statistics_tables.h"

namespace zavudu {

void FacebookController::OnInit() {
  if (CompileConstants::STANDALONE || CompileConstants::EDITOR) return;
  const auto sdk = GetSharedObject<IFacebookSdk>();
  // The SDK may be running already, and then only the activation is left to do.
  if (sdk->IsInitialized()) return HandleInit();
  // Set before `Init`, so that an answer arriving during the call isn't overwritten.
  starting_ = true;
  sdk->Init({this, &FacebookController::HandleInit});
}

void FacebookController::HandleInit() {
  // Cleared on failure too, so that later events stop waiting.
  starting_ = false;
  const auto sdk = GetSharedObject<IFacebookSdk>();
  if (!sdk->IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
  sdk->ActivateApp();
  if (waitingSink_) waitingSink_->ReleasePendingEvents();
}

void FacebookController::SetWaitingSink(FBStatistics& sink) { waitingSink_ = sink; }

void FBStatistics::ReleasePendingEvents() {
  const auto sdk = GetSharedObject<IFacebookSdk>();
  // The list is emptied before the loop, so an event goes out at most once, and is discarded if
  // the SDK isn't ready.
  for (const EventData& event : std::exchange(pending_, {})) {
    if (sdk->IsInitialized()) sdk->LogAppEvent(event.EventName, event.Parameters);
  }
}

void FBStatistics::HandleEventRequested(const std::string& name, const StatisticEventArgs& args,
                                        const StatEventsEntry& row) {
  if (!row.Facebook) return;
  EventParams parameters = {{"user_id", engine::Get<engine::Device>().UniqueId()}};
  for (const EventParams* params : {&args.baseParams, &args.eventParams}) {
    for (const auto& [key, value] : *params) {
      // An `EventText` built without a value is swapped for an empty text, so its key still goes
      // out.
      parameters.Set(key, value == EventValue(EventText()) ? EventText("") : value);
    }
  }
  pending_.push_back({name, std::move(parameters)});
  const Ref<FacebookController> controller = GetSharedObject<FacebookController>(false);
  if (!controller->IsStarting()) return ReleasePendingEvents();
  controller->SetWaitingSink(*this);
}

}  // namespace zavudu
