#include "app/registry_order.h"

#include "content/settings/settings_item.h"
#include "core/registry/executor_addon.h"
#include "core/registry/type_registry.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

void OrderGameRegistry(TypeRegistry& registry) {
  // The model manager's interface must exist before the save migrations look it up.
  registry.SetOrder<ExecutorAddon>({"BonusExecutorAddon", "ExecutorAddon",
                                    "MigrationsExecuterAddon", "ShardLogicAddon",
                                    "SaveSystemModuleController"});
  registry.SetOrder<SettingsItem>({"ZavuduContentSettingsEntry", "SaveSystemSettingsEntry",
                                   "NotificationsSettingsEntry", "AudioSettingsEntry"});
  registry.SetOrder<ISharedLogicCreateUserController>({"TimeMachineActivator",
                                                       "InitializeInventoryCommandController",
                                                       "MoneyCreateUserController"});
  registry.SetHolderOrder(
      {"UiDeveloperSettings", "BonusDeveloperSettings", "LogTargets",
       "VornhelmUtilsDeveloperSettings", "UISystemDeveloperSettings", "SaveSystemDeveloperSettings",
       "ErrorReporterDeveloperSettings", "DynamicTweenConstructorDeveloperSettings",
       "DeployLoaderDeveloperSettings", "FilesDeveloperSettings", "SharedLogicDeveloperSettings"});
}

}  // namespace zavudu
