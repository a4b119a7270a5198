/*
 * Decides once per run whether the last session goes on or a new one begins, then keeps that
 * session's end time moving. The sender needs both the loaded game and the first country try,
 * which may come in either order, so both signals lead to the same check. The tracker waits for
 * the decision, because its stamps would otherwise replace the end time that the decision is based
 * on.
 */
#include "services/statistics/sessions/session_time.h"

#include "core/time/engine_timer_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sessions/statistics_details_bases.h"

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
  // Set before the timeout check, so a session that merely goes on also counts as decided and lets
  // the tracker start stamping.
  if (std::exchange(statSentOnStart_, true)) return;

  const int32_t now = DeviceTimestamp();
  if (GetOfflineInterval(now) <= kSessionTimeout) return;

  const auto statistics = GetSharedObject<UniversalStatistics>();
  // The old session's end and length are read and reported before the command for the new session
  // is added. A length of zero or less sends no end event.
  const int32_t end = User().LastSessionEndTimestamp();
  if (const int32_t duration = GetLastSessionDuration(); duration > 0)
    statistics->SendSession({end, duration, SESSION_END});
  GetSharedObject<ISharedCommandsManager>()->Add(StartSessionCommand{});
  statistics->SendSession({now, 0, SESSION_START});
}

const UserSharedModel& SessionTimeStatisticsSender::User() const {
  return *GetSharedObject<ISharedModelManager>()->GetNode<UserSharedModel>();
}

int64_t SessionTimeStatisticsSender::GetOfflineInterval(int32_t now) const {
  // Widened before subtracting, so two 32-bit stamps can't overflow. A clock set back gives a
  // negative gap, which continues the last session.
  return int64_t{now} - User().LastSessionEndTimestamp();
}

int32_t SessionTimeStatisticsSender::GetLastSessionDuration() const {
  const UserSharedModel& user = User();
  const int32_t start = user.LastSessionStartTimestmp();
  const int32_t end = user.LastSessionEndTimestamp();
  // A start of 1000 and an end of 1600 give 600.
  return start != 0 && end != 0 ? end - start : 0;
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
