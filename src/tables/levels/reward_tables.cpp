/*
 * Describes how the kinds of level reward and the two kinds of chest offer map to their tables.
 * The three schemas are independent of each other, and each is built once, when first asked for.
 */
#include "tables/levels/reward_tables.h"

#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/condition_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

const TableSchema& LevelRewardTypesEntry::Schema() {
  using Row = LevelRewardTypesEntry;
  // `title` is a text looked up by name, while `tech_title` is an ordinary field. `hidden` and
  // `show_if_zero` are separate columns, and the schema does not rule out a row that sets both.
  static const Table<Row> schema("level_reward_types",
                                 {{"hidden", &Row::Hidden},
                                  {"icon", &Row::Icon},
                                  {"mob_type", &Row::MobType},
                                  {"show_if_zero", &Row::ShowIfZero},
                                  {"sort", &Row::Sort, ColumnRole::Sort},
                                  {"tech_title", &Row::TechTitle}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& ChestWithTimerEntry::Schema() {
  using Row = ChestWithTimerEntry;
  // No texts are listed, so this table declares no localized column.
  static const Table<Row> schema("chest_with_timer",
                                 {{"activation_conditions", &Row::ActivationConditions},
                                  {"bonus", &Row::Bonus},
                                  {"level_to_unlock", &Row::LevelToUnlock},
                                  {"timer", &Row::Timer}});
  return schema;
}

const TableSchema& ThreeChestsEntry::Schema() {
  using Row = ThreeChestsEntry;
  // Each chest has its own column instead of a child row, so a row always describes three; a
  // fourth would need a new field and a new column.
  static const Table<Row> schema("three_chests", {{"first_chest", &Row::FirstChest},
                                                  {"second_chest", &Row::SecondChest},
                                                  {"third_chest", &Row::ThirdChest}});
  return schema;
}

}  // namespace zavudu
