/*
 * Ties kinds of weapon to what depends on them: the sight and HUD, the body worn, the trial offer
 * and the stats that count for one kind only. No column here has the master role, so none of these
 * rows is owned by another.
 */
#include "tables/battle/weapon_tables.h"

#include "content/rows/table_schema.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/stat_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/settings/tuning_tables.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

const TableSchema& WeaponTypesEntry::Schema() {
  using Row = WeaponTypesEntry;
  static const Table<Row> schema("weapon_types",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"aim_sights", &Row::AimSights},
                                  {"hud_state", &Row::HudState},
                                  {"inventory_tab", &Row::InventoryTab},
                                  {"tech_title", &Row::TechTitle}},
                                 {.labels = {"tech_title", "admin_title", "id"}});
  return schema;
}

const TableSchema& WeaponTryEntry::Schema() {
  using Row = WeaponTryEntry;
  static const Table<Row> schema("weapon_try",
                                 {{"bonus", &Row::Bonus}, {"disable_ab_test", &Row::DisableAbTest}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& SpecificWeaponStatsEntry::Schema() {
  using Row = SpecificWeaponStatsEntry;
  // Say the main stat is 10 and an item gives 3 of the specific stat: with a weapon of `item_type`
  // the main stat counts as 13, with another kind it stays 10.
  static const Table<Row> schema("specific_weapon_stats", {{"item_type", &Row::ItemType},
                                                           {"main_stat", &Row::MainStat},
                                                           {"specific_stat", &Row::SpecificStat}});
  return schema;
}

const TableSchema& PlayerBodiesEntry::Schema() {
  using Row = PlayerBodiesEntry;
  // The two links go to different row types: `item` is the body itself, `item_type` the kind of
  // weapon it is worn with.
  static const Table<Row> schema("player_bodies",
                                 {{"item", &Row::Item}, {"item_type", &Row::ItemType}});
  return schema;
}

}  // namespace zavudu
