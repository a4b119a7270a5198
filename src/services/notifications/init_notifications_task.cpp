/*
 * Holds its completion back until the scheduler's `Loaded` flag is true, which it reads once and
 * otherwise waits for through the change event.
 */
#include "services/notifications/init_notifications_task.h"

#include "services/notifications/notifications_scheduler.h"
#include "services/notifications/zavudu_notifications_addon.h"

namespace zavudu {

void InitNotificationsTask::Start() {
  context->shared.Add<ZavuduNotificationsPermissionRequester>();
  scheduler_ = GetSharedObject<NotificationsScheduler>();
  if (scheduler_->Loaded().Value()) return Complete();
  loadedSubscription_ = scheduler_->Loaded().ChangedValuedEvent().Subscribe(
      this, &InitNotificationsTask::HandleLoadedChanged);
}

void InitNotificationsTask::HandleLoadedChanged(bool loaded) {
  if (!loaded) return;
  // Unsubscribing first keeps a later change of `Loaded` from completing the task a second time.
  loadedSubscription_.Dispose();
  Complete();
}

}  // namespace zavudu
