/*
 * Describes how contracts map to their tables. A slot has weighted candidates, each linking to a
 * contract type, which in turn links to its requirement and reward. The scenes stand apart in a
 * pool of their own, with no link to a slot or a type.
 */
#include "tables/levels/contract_tables.h"

#include "content/rows/table_schema.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

const TableSchema& ContractSlotsEntry::Schema() {
  using Row = ContractSlotsEntry;
  // `requirement_level` counts campaign levels and opens the slot; it has nothing to do with the
  // item requirement of a contract type.
  static const Table<Row> schema("contract_slots", {{"admin_title", &Row::AdminTitle},
                                                    {"requirement_level", &Row::RequirementLevel},
                                                    {"update_price", &Row::UpdatePrice},
                                                    {"updates_count", &Row::UpdatesCount}});
  return schema;
}

const TableSchema& SlotContractTypesEntry::Schema() {
  using Row = SlotContractTypesEntry;
  // Weights are relative to the other candidates of the same slot: with weights 3 and 1, the first
  // is drawn three times out of four on average. Adding a candidate lowers the chances of the
  // rest.
  static const Table<Row> schema("slot_contract_types", {{"contract_type", &Row::ContractType},
                                                         {"slot", &Row::Slot, ColumnRole::Master},
                                                         {"weight", &Row::Weight}});
  return schema;
}

const TableSchema& ContractTypesEntry::Schema() {
  using Row = ContractTypesEntry;
  // `update_time` is in seconds and runs from completion, so 3600 leaves the slot waiting for an
  // hour after the contract is done.
  static const Table<Row> schema("contract_types",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"levels_count", &Row::LevelsCount},
                                  {"only_first_generation", &Row::OnlyFirstGeneration},
                                  {"rarity", &Row::Rarity},
                                  {"requirement", &Row::Requirement},
                                  {"reward", &Row::Reward},
                                  {"update_time", &Row::UpdateTime}});
  return schema;
}

const TableSchema& ContractRequirementsEntry::Schema() {
  using Row = ContractRequirementsEntry;
  // The links narrow each other. A row with `rarity` and `slot` set asks for an item that matches
  // both, while a link left empty restricts nothing.
  static const Table<Row> schema("contract_requirements",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"item_presence", &Row::ItemPresence},
                                  {"item_restriction", &Row::ItemRestriction},
                                  {"rarity", &Row::Rarity},
                                  {"slot", &Row::Slot}});
  return schema;
}

const TableSchema& ContractLevelsEntry::Schema() {
  using Row = ContractLevelsEntry;
  // The three flags are separate columns, so one scene can be in several pools at once.
  static const Table<Row> schema("contract_levels",
                                 {{"common_level", &Row::CommonLevel},
                                  {"final_level", &Row::FinalLevel},
                                  {"for_first_generation", &Row::ForFirstGeneration},
                                  {"level_scene", &Row::LevelScene}});
  return schema;
}

}  // namespace zavudu
