/*
 * Ties the game rules to the keys and base types under which the registry holds them. Hooks for
 * new users, level providers and the level extension are added directly, the bonus controllers
 * through a helper. A new bonus element or kind of level with progress needs its line here as well
 * as its class.
 */
#include "model/register_rules.h"

#include "core/developer/debug_method.h"
#include "model/bonuses/bonus_commands.h"
#include "model/bonuses/bonus_roll.h"
#include "model/bonuses/element_controllers.h"
#include "model/bonuses/element_view_controllers.h"
#include "model/conditions/shared_conditions_manager.h"
#include "model/inventory/inventory_commands.h"
#include "model/levels/level_commands.h"
#include "model/levels/shared_levels_provider.h"
#include "model/money/money_commands.h"
#include "tables/ids/economy_ids.h"

namespace zavudu {
namespace {

// Each element controller is entered under the element type that it handles, and the types come
// from three enumerations: inventory, ads and the general one.
void RegisterBonuses(TypeRegistry& registry) {
  using Controller = BonusElementController;
  registry.Add<Controller, ItemBonusElementModelController>({InventoryBonusElementType::Item});
  registry.Add<Controller, NoAdsBonusElementModelController>(
      {AdsSharedLogicBonusElementType::NoAds});
  registry.Add<Controller, MoneyBonusElementModelController>({BonusElementType::Money});
  registry.Add<Controller, BonusAsBonusElementController>({BonusElementType::Bonus});
  registry.Add<Controller, DefaultBonusElementController>({BonusElementType::Default});
  // No element of ours takes extra components; the base is still asked for.
  registry.Mark<IBonusElementComponentAssigner>();
  // Money is the one element given a view controller here, beside its model controller above.
  registry.Add<BonusElementViewController, MoneyBonusElementViewController>(
      {BonusElementType::Money});

  registry.Add<ExecutorAddon, BonusExecutorAddon>();
  registry.AddSwitches("BonusDeveloperSettings", {{"log", &BonusDeveloperSettings::log}});
  AddDebugMethod(registry, "BonusPlayerModelUtils.AddBonus", &BonusPlayerModelUtils::AddBonus,
                 {"bonusId", "amount", "seed", "type"});
}

}  // namespace

void RegisterRules(TypeRegistry& registry) {
  registry.Add<ISharedLogicCreateUserController, InitializeInventoryCommandController>();
  // Runs for a new player and creates the zero balances, so that currencies have entries before
  // anything is earned.
  registry.Add<ISharedLogicCreateUserController, MoneyCreateUserController>();
  // The id must equal the game state's number, because `SharedLevelsProvider::GetProvider` looks
  // the provider up by it.
  registry.Add<SharedLevelsProvider, CampaignSharedLevelsProvider>(
      {.id = ZavuduContentGameState::Campaign});
  registry.Add<SharedLevelsProvider, ContractSharedLevelsProvider>(
      {.id = ZavuduContentGameState::Contract});
  registry.Add<ICompleteLevelCommandExtension, MarloCompleteLevelCommandExtension>();
  // No condition type of ours needs an on-demand tracker; the base is still asked for.
  registry.Mark<ISharedConditionTracker>();
  RegisterBonuses(registry);
}

}  // namespace zavudu
