/*
 * Puts the scheduler into the context and, on each deploy, gives it the content and runs a new
 * `InitNotificationsTask`, whose completion adds the standing reminders. The permission requester
 * that this task registers asks through the same scheduler's manager.
 */
#include "services/notifications/zavudu_notifications_addon.h"

#include "core/storage/local_data.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "services/notifications/notifications_scheduler.h"

namespace zavudu {
namespace {

constexpr int32_t kComeBack = 1;
constexpr int32_t kFirstDay = 2;
constexpr char kFirstLaunchKey[] = "FIRST_LAUNCH_DATE";

void AddStandingReminders(NotificationsScheduler& scheduler) {
  // The scheduler outlives a rebuilt "Permanent", which brings us here again.
  scheduler.Cancel(kComeBack);
  scheduler.Add(kComeBack);
  if (LocalData::HasValue<DateTime>(kFirstLaunchKey)) return;
  const ContentLink<NotificationsEntry> firstDay = kFirstDay;
  // Only a reminder that still falls on today is added: with a delay of 7200 seconds, a launch at
  // 20:00 adds it and one at 23:00 does not. The key is stored either way, so later launches do
  // not try again.
  if (firstDay && (DateTime::Now() + std::chrono::seconds(firstDay->ScheduleTime)).Date() ==
                      DateTime::Today()) {
    scheduler.Add(firstDay);
  }
  LocalData::SetValue(kFirstLaunchKey, DateTime::Today());
}

}  // namespace

void ZavuduNotificationsPermissionRequester::Initialize() {
  const auto scheduler = GetSharedObject<NotificationsScheduler>();
  AddDisposable(GetSharedObject<ISharedCommandsManager>()->AddCommandHandler<CompleteLevelCommand>(
      this, [scheduler](const CompleteLevelCommand& command) {
        if (command.LevelArgs.isLastLevel()) scheduler->Manager().RequestPermission(1);
      }));
  scheduler->Manager().RequestPermission(0);
}

void ZavuduNotificationsAddon::Execute(Context& context) {
  context.shared.Add<NotificationsScheduler>();
}

void ZavuduNotificationsAddon::OnDeployLoaded(Context& context) {
  const auto scheduler = context.GetSharedObject<NotificationsScheduler>();
  // Set before the task starts, because adding the reminders runs `SpaceOut`, which reads its
  // settings from here.
  scheduler->content = context.content;
  if (initTask_) Retire(std::move(initTask_));
  initTask_ = std::make_unique<InitNotificationsTask>();
  initTask_->Init(context);
  // Subscribed before `Start`, which completes within the call when the manager is already up.
  initTask_->Completed.Subscribe(scheduler, [scheduler] { AddStandingReminders(*scheduler); });
  initTask_->Start();
}

}  // namespace zavudu
