#pragma once

#include "core/context/context_instance.h"
#include "core/registry/plugin_loader.h"

namespace zavudu {

/// Asks for the permission at start, and again after the last level of a chapter or contract.
class ZavuduNotificationsPermissionRequester final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;
};

/// Starts the scheduler and, once the content is in, adds the standing reminders.
class ZavuduNotificationsAddon final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;
};

}  // namespace zavudu
