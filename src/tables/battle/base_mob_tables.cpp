/*
 * Maps the columns of three content tables onto struct members, each through a schema that is
 * built on the first call and then shared. The master columns tie the effect and item rows to the
 * mob that owns them.
 */
#include "tables/battle/base_mob_tables.h"

#include "assets/tables/graphics_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

const TableSchema& MobsEntry::Schema() {
  using Row = MobsEntry;
  // `Items` and `Effects` have no column here: their rows live in the two tables below and point
  // back to the mob.
  static const Table<Row> schema("mobs", {{"admin_title", &Row::AdminTitle},
                                          {"behavior", &Row::Behavior},
                                          {"mob_type", &Row::MobType},
                                          {"nav_mesh_agent", &Row::NavMeshAgent}});
  return schema;
}

const TableSchema& MobEffectsEntry::Schema() {
  using Row = MobEffectsEntry;
  static const Table<Row> schema(
      "mob_effects",
      {{"effect", &Row::Effect}, {"mob", &Row::Mob, ColumnRole::Master}, {"moment", &Row::Moment}});
  return schema;
}

const TableSchema& MobItemsEntry::Schema() {
  using Row = MobItemsEntry;
  // `MobsEntry::Items` lists items rather than link rows, and the target role marks the column
  // that leads to them.
  static const Table<Row> schema("mob_items", {{"item", &Row::Item, ColumnRole::Target},
                                               {"mob", &Row::Mob, ColumnRole::Master}});
  return schema;
}

}  // namespace zavudu
