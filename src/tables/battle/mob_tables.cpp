/*
 * Binds the tables of heroes and enemies to their row structs. A mob row links to its type,
 * navigation, portraits and stat values; its levels, effects and items are separate rows that name
 * the mob in a master column. A set groups mobs, and an entry of the set can bring its own
 * additions, as can the mob row itself. The schemas are function-local statics: the first caller
 * builds one, later callers get the same object, and C++ guarantees a single construction even
 * when threads race.
 */
#include "tables/battle/mob_tables.h"

#include "assets/tables/graphics_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/battle/stat_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

const TableSchema& ZavuduMobsEntry::Schema() {
  using Row = ZavuduMobsEntry;
  // `title` appears under the texts by name alone, with no member pointer, while the columns bind
  // to fields. It is also the first label, before the admin title and the id. `Effects`, `Items`
  // and `Levels` are absent because their rows are stored in tables of their own.
  static const Table<Row> schema("zavudu_mobs",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"behavior", &Row::Behavior},
                                  {"cant_try", &Row::CantTry},
                                  {"disappears_after_death", &Row::DisappearsAfterDeath},
                                  {"disappears_after_death_delay", &Row::DisappearsAfterDeathDelay},
                                  {"mob_additions", &Row::MobAdditions},
                                  {"mobs_set", &Row::MobsSet},
                                  {"mob_type", &Row::MobType},
                                  {"nav_mesh_agent", &Row::NavMeshAgent},
                                  {"portrait", &Row::Portrait},
                                  {"portrait_icon", &Row::PortraitIcon},
                                  {"scale_table", &Row::ScaleTable}},
                                 {.texts = {"title"}, .labels = {"title", "admin_title", "id"}});
  return schema;
}

const TableSchema& ZavuduMobLevelsEntry::Schema() {
  using Row = ZavuduMobLevelsEntry;
  // No column has the sort role, and the steps follow their ids, not `level`. If rows 10 and 11
  // start at levels 1 and 5, a later row 12 for level 3 still comes third, so adding a step in the
  // middle of a path takes care with the ids.
  static const Table<Row> schema("zavudu_mob_levels", {{"level", &Row::Level},
                                                       {"mob", &Row::Mob, ColumnRole::Master},
                                                       {"money", &Row::Money},
                                                       {"price", &Row::Price},
                                                       {"rank", &Row::Rank}});
  return schema;
}

const TableSchema& ZavuduMobRanksEntry::Schema() {
  using Row = ZavuduMobRanksEntry;
  static const Table<Row> schema("zavudu_mob_ranks", {{"icon", &Row::Icon}});
  return schema;
}

const TableSchema& ZavuduMobEffectsEntry::Schema() {
  using Row = ZavuduMobEffectsEntry;
  // The column names match those of `mob_effects`, but `mob` leads to a `ZavuduMobsEntry` here, so
  // the two tables cannot share a row type.
  static const Table<Row> schema(
      "zavudu_mob_effects",
      {{"effect", &Row::Effect}, {"mob", &Row::Mob, ColumnRole::Master}, {"moment", &Row::Moment}});
  return schema;
}

const TableSchema& ZavuduMobItemsEntry::Schema() {
  using Row = ZavuduMobItemsEntry;
  // `ZavuduMobsEntry::Items` names this link type through `typeid`, which needs the complete
  // struct, so the header has to define it before the mob.
  static const Table<Row> schema("zavudu_mob_items", {{"item", &Row::Item, ColumnRole::Target},
                                                      {"mob", &Row::Mob, ColumnRole::Master}});
  return schema;
}

const TableSchema& MobsSetsEntry::Schema() {
  using Row = MobsSetsEntry;
  static const Table<Row> schema("mobs_sets", {{"admin_title", &Row::AdminTitle}});
  return schema;
}

const TableSchema& MobsSetMobsEntry::Schema() {
  using Row = MobsSetMobsEntry;
  // `zavudu_mob` has no target role, unlike `item` in the item links: `MobsSetsEntry::Mobs` lists
  // these rows themselves, which keeps the additions of an entry within reach.
  static const Table<Row> schema("mobs_set_mobs",
                                 {{"items_set", &Row::ItemsSet},
                                  {"mob_additions", &Row::MobAdditions},
                                  {"parent_set", &Row::ParentSet, ColumnRole::Master},
                                  {"zavudu_mob", &Row::ZavuduMob}});
  return schema;
}

const TableSchema& MobsAdditionsEntry::Schema() {
  using Row = MobsAdditionsEntry;
  static const Table<Row> schema("mobs_additions",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"avatar_angles", &Row::AvatarAngles},
                                  {"ignore_invulnerability", &Row::IgnoreInvulnerability},
                                  {"items_set", &Row::ItemsSet}});
  return schema;
}

const TableSchema& MobTypesEntry::Schema() {
  using Row = MobTypesEntry;
  // `sort` is the one column in these mob tables with the sort role. The rewards link to money
  // batches, whereas the price of a level pairs an amount with a single money row.
  static const Table<Row> schema("mob_types", {{"admin_title", &Row::AdminTitle},
                                               {"battle_icon", &Row::BattleIcon},
                                               {"bonus_kill_reward", &Row::BonusKillReward},
                                               {"icon", &Row::Icon},
                                               {"icon_objective", &Row::IconObjective},
                                               {"kill_reward", &Row::KillReward},
                                               {"level_boss", &Row::LevelBoss},
                                               {"optional", &Row::Optional},
                                               {"sort", &Row::Sort, ColumnRole::Sort},
                                               {"tech_title", &Row::TechTitle}});
  return schema;
}

}  // namespace zavudu
