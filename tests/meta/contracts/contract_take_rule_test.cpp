/*
 * Checks what taking a contract does in each case: lead to a missing item, close the menu, ask for
 * a contract level or do nothing. The fixture puts slot 1 in play with the Contracts tab open and
 * records the type of each SetLevelEvent. Tests then read the outcome from three places: the
 * recorded events, the current tab and the provider's slot index. Changes to a contract are made
 * on a copy handed to TakeContract, not on the provider's own data.
 */
#include "meta/contracts/contract_take_rule.h"

#include "core/storage/local_data.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/register_states.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "meta/menu/main_ui_model.h"
#include "model/inventory/inventory_shared_helper.h"
#include "model/schema/contract_models.h"
#include "support/rules/rules_test.h"
#include "tables/economy/item_tables.h"

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

// Both slots have a single contract type to draw, of two levels, so the draw can't change the
// outcome. Item 101 reaches the inventory through bonus 1, which inventory item 1 points to.
constexpr const char* kRules = R"(
      "contract_slots": [{"id": 1}, {"id": 2}],
      "contract_types": [{"id": 1, "levels_count": 2}],
      "slot_contract_types": [{"id": 1, "slot": 1, "contract_type": 1, "weight": 1},
                              {"id": 2, "slot": 2, "contract_type": 1, "weight": 1}],
      "level_scene": [{"id": 11}, {"id": 12}, {"id": 13}, {"id": 14}],
      "contract_levels": [{"id": 1, "level_scene": 11, "final_level": 1},
                          {"id": 2, "level_scene": 12, "final_level": 1},
                          {"id": 3, "level_scene": 13, "common_level": 1},
                          {"id": 4, "level_scene": 14, "common_level": 1}],
      "slots": [{"id": 2}],
      "item": [{"id": 101, "slot": 2}],
      "bonus": [{"id": 1}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2}])";

/// A contract level of slot 1 in play, with a game-state tree that only holds its variables.
class ContractTakeRuleTest : public RulesTest {
 protected:
  ContractTakeRuleTest() {
    RegisterStates(Registry());
    RegisterLevelFlow(Registry());
    RegisterInventory(Registry());
    // The flag is static and outlives the fixture, so the destructor has to clear it or later
    // tests would run with it set.
    ContractLevelsProvider::debugUnrestrictedContracts = true;
    LoadRules(kRules);
    SetNow(1700000000);
    StartLocalData();
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                            engine::Get<engine::BehaviourCatalog>());
    // Written before the level context is created, so that the state tree is there when it is
    // wanted. Its one long wait leaves the variables as given: progress Play and level type
    // Contract.
    WriteResource("ZavuduGameStates.tree.json", R"({
      "variables": {"progress": {"type": "LevelProgress", "value": "Play"},
                    "levelType": {"type": "GameStateEnum", "value": "Contract"},
                    "endType": {"type": "EndScreenType", "value": "WinCampaign"},
                    "hasAmmo": {"type": "bool", "value": true}},
      "type": "Wait", "seconds": 1000})");
    level_ = CreateLevelContext();
    // Code that asks for the general LevelsProvider gets the contract provider, the same object
    // the test holds.
    level_->shared.AddAlias<ContractLevelsProvider, LevelsProvider>();
    provider_ = level_->GetSharedObject<ContractLevelsProvider>();
    provider_->CurrentSlotIndex = 1;
    // Starting on Contracts lets the tests tell the three outcomes apart: Inventory, Nothing or
    // unchanged.
    level_->GetSharedObject<MainUiModel>()->currentTab.Set(Tab::Contracts);
    // The event carries no arguments to the handler; they are read from its static levelArgs while
    // it is being handled.
    permanent_->events.Subscribe<SetLevelEvent>(
        this, [this] { asked_.push_back(SetLevelEvent::levelArgs.type); });
  }
  ~ContractTakeRuleTest() override { ContractLevelsProvider::debugUnrestrictedContracts = false; }

  // Returns a copy, so a test may set requiredItem or updated without touching the provider's
  // contract.
  ContractData Contract(int32_t slot) { return provider_->Contracts()->at(slot); }
  Tab Current() { return level_->GetSharedObject<MainUiModel>()->currentTab.Value(); }

  Ref<Context> level_;
  Ref<ContractLevelsProvider> provider_;
  std::vector<GameStateEnum> asked_;
};

TEST_F(ContractTakeRuleTest, AContractThatNeedsAnItemLeadsToItAndIsNotStarted) {
  InventoryItemModel* rifle = level_->GetSharedObject<InventoryManager>()->GetItemWithItemId(101);
  ASSERT_NE(rifle, nullptr);
  ContractData contract = Contract(2);
  // Set by hand, since the rules above demand no item for a contract.
  contract.requiredItem = rifle;
  TakeContract(*level_, contract);
  EXPECT_EQ(level_->GetSharedObject<SelectedInventoryItemHolder>()->SelectedItem, rifle);
  EXPECT_EQ(Current(), Tab::Inventory);
  EXPECT_TRUE(asked_.empty()) << "no contract level is asked for without the item";
  EXPECT_EQ(provider_->CurrentSlotIndex, 1);

  // The contract still names the rifle as required. Only its ownership has changed, so that is
  // what lets the second call through.
  Edit([&] { InventorySharedHelper::AddItem(Model(), *Store().Get<ItemEntry>(101)); });
  TakeContract(*level_, contract);
  EXPECT_EQ(asked_, std::vector{GameStateEnum::Contract}) << "once owned, the contract starts";
  EXPECT_EQ(provider_->CurrentSlotIndex, 2);
  EXPECT_EQ(Current(), Tab::Nothing);
}

TEST_F(ContractTakeRuleTest, TheContractInPlayOnlyClosesTheMenuUntilItIsRefreshedOrEnded) {
  ContractData contract = Contract(1);
  TakeContract(*level_, contract);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(Current(), Tab::Nothing);

  // Slot 1 is still the one in play, so the mark alone makes the difference from the call above.
  contract.updated = true;
  TakeContract(*level_, contract);
  EXPECT_EQ(asked_.size(), 1u) << "a refreshed contract is started anew";
  // TakeContract clears the mark on the caller's contract, so taking it again isn't a fresh start.
  EXPECT_FALSE(contract.updated);

  // With the mark now cleared, only the end screen can explain a second request.
  level_->GetSharedObject<GameStateManager>()->SetProgress(LevelProgress::EndScreen);
  TakeContract(*level_, contract);
  EXPECT_EQ(asked_.size(), 2u) << "from the end screen the next level is asked for";
}

TEST_F(ContractTakeRuleTest, AFinishedContractDoesNothing) {
  // The type has two levels, so two completed ones finish slot 2's contract. The edit comes before
  // Contract(2), which copies the state of that moment.
  Edit([&] { Model().GetNode<ContractSlotsSharedModel>(2)->SetLevelsComplete(2); });
  ContractData contract = Contract(2);
  ASSERT_TRUE(contract.IsComplete());
  TakeContract(*level_, contract);
  EXPECT_TRUE(asked_.empty());
  // Unlike the contract in play, a finished one doesn't even close the menu.
  EXPECT_EQ(Current(), Tab::Contracts);
}

}  // namespace
}  // namespace zavudu::testing
