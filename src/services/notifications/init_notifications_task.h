#pragma once

#include "core/tasks/task.h"

namespace zavudu {

class NotificationsScheduler;

/// Registers the permission requester in its context and completes once the device's notifications
/// manager reports itself initialised: at once when it already has, else at the first change of
/// `Loaded` to true. A manager that never does keeps the task from completing.
class InitNotificationsTask final : public AsynchronousTask {
 public:
  void Start() override;

 private:
  void HandleLoadedChanged(bool loaded);

  Ref<NotificationsScheduler> scheduler_;
  Subscription loadedSubscription_;
};

}  // namespace zavudu
