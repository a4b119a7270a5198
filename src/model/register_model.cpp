/*
 * Fills the type registry for the model: the schema first, then the executor add-ons, the new-user
 * hook, the rules and the save settings. The developer switches and debug methods come last. All
 * of it happens in one call, and the rules of money, levels, inventory and bonuses have their own
 * function.
 */
#include "model/register_model.h"

#include "core/developer/debug_method.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_debug.h"
#include "model/register_rules.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/register_schema.h"
#include "model/startup/migrations.h"
#include "model/startup/shard_logic_addon.h"
#include "model/startup/time_machine.h"

namespace zavudu {

void RegisterModel(TypeRegistry& registry) {
  RegisterSchema(registry);
  registry.Add<ExecutorAddon, MigrationsExecuterAddon>();
  registry.Add<ExecutorAddon, ShardLogicAddon>();
  registry.Add<ExecutorAddon, SaveSystemModuleController>();
  // Registered ahead of the inventory and money hooks for new users, which `RegisterRules` adds.
  registry.Add<ISharedLogicCreateUserController, TimeMachineActivator>();
  RegisterRules(registry);
  registry.Add<SettingsItem, SaveSystemSettingsEntry>();

  registry.AddSwitches("SaveSystemDeveloperSettings", {{"log", &SaveSystemDeveloperSettings::log}});
  registry.AddSwitches("SharedLogicDeveloperSettings",
                       {{"logDiffs", &SharedLogicDeveloperSettings::logDiffs}}, 0);
  AddDebugMethod(registry, "TimeMachineDebug.Go", &TimeMachineDebug::Go,
                 {"days", "hours", "minutes", "seconds"});
  AddDebugMethod(registry, "SaveSystemController.ResetDebug", &SaveSystemController::ResetDebug);
  AddDebugArguments(registry, "MoneyDebug.AddMoneyArgs", &MoneyDebug::AddMoneyArgs);
  // The names follow the order of the function's parameters, so a change of its signature has to
  // be repeated here.
  AddDebugMethod(registry, "MoneyDebug.AddMoney", &MoneyDebug::AddMoney, {"type", "amount"});
}

}  // namespace zavudu
