#include "services/statistics/sessions/session_time.h"

#include "core/time/engine_timer_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sessions/statistics_details.h"

namespace zavudu {

void SessionTimeStatisticsSender::Initialize() {
  Subscribe(GetSharedObject<GeoController>(false)->OnFirstGeoRequested,
            &SessionTimeStatisticsSender::TrySendSessionStats);
  AddDisposable(context->events.Subscribe<SessionStartGlobalEvent>(this, [this] {
    sessionStarted_ = true;
    TrySendSessionStats();
  }));
}

void SessionTimeStatisticsSender::TrySendSessionStats() {
  const auto geo = GetSharedObject<GeoController>(false);
  if (!sessionStarted_ || !(geo->IsGeoSet() || geo->FirstGeoRequested())) return;
  if (std::exchange(statSentOnStart_, true)) return;

  const auto user = GetSharedObject<ISharedModelManager>()->GetNode<UserSharedModel>();
  const int32_t now = DeviceTimestamp();
  const int32_t start = user->LastSessionStartTimestmp();
  const int32_t end = user->LastSessionEndTimestamp();
  if (int64_t{now} - end <= kSessionTimeout) return;

  const auto statistics = GetSharedObject<UniversalStatistics>();
  if (start > 0 && end > start) statistics->SendSession({end, end - start, SESSION_END});
  GetSharedObject<ISharedCommandsManager>()->Add(StartSessionCommand{});
  statistics->SendSession({now, 0, SESSION_START});
}

void SessionTimeTracker::Initialize() {
  AddDisposable(GetSharedObject<EngineTimerManager>()->SetTimer(2)->SetRepeatable(true)->Subscribe(
      this, &SessionTimeTracker::UpdateLastSessionTimestamp));
}

void SessionTimeTracker::UpdateLastSessionTimestamp() {
  if (!GetSharedObject<SessionTimeStatisticsSender>()->StatSentOnStart()) return;
  SetSessionTimeCommand stamp{.Finish = DeviceTimestamp()};
  stamp.Silent = true;
  GetSharedObject<ISharedCommandsManager>()->Add(stamp);
}

}  // namespace zavudu
