#pragma once

#include "core/context/context_instance.h"
#include "core/registry/plugin_loader.h"
#include "services/notifications/init_notifications_task.h"

namespace zavudu {

/// Asks for the permission at start, and again after the last level of a chapter or contract.
class ZavuduNotificationsPermissionRequester final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;
};

/// Starts the scheduler and, once the content is in and the device's manager is up, adds the
/// standing reminders.
class ZavuduNotificationsAddon final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;

 private:
  /// The start-up task of the last deploy; a rebuilt game context replaces it.
  std::unique_ptr<InitNotificationsTask> initTask_;
};

}  // namespace zavudu
