/*
 * Describes items, their stats and effects, and the sets from which mobs are dressed. An item or a
 * set does not list its parts in its own table: each part row names its owner in a column with the
 * Master role, and the owner reaches the parts through its link collections. Item types and slots
 * are separate tables that an item links to. The functions only describe columns; what the values
 * mean is applied elsewhere.
 */
#include "tables/economy/item_tables.h"

#include "assets/tables/graphics_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/battle/stat_tables.h"

namespace zavudu {

const TableSchema& ItemEntry::Schema() {
  using Row = ItemEntry;
  // `Stats` and `Fx` are missing from the columns because their rows point to the item.
  // `connected_item` is a link into this same table.
  static const Table<Row> schema("item",
                                 {{"aim_sights", &Row::AimSights},
                                  {"animation", &Row::Animation},
                                  {"connected_item", &Row::ConnectedItem},
                                  {"item_type", &Row::ItemType},
                                  {"model_id", &Row::ModelId},
                                  {"projectile_type", &Row::ProjectileType},
                                  {"slot", &Row::Slot},
                                  {"surface_type", &Row::SurfaceType}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& ItemFxEntry::Schema() {
  using Row = ItemFxEntry;
  // A pure join between items and effects. The Master side is the item that owns the row and the
  // Target side is the effect, which lets `ItemEntry::Fx` offer effects and not join rows.
  static const Table<Row> schema(
      "item_fx", {{"fx", &Row::Fx, ColumnRole::Target}, {"item", &Row::Item, ColumnRole::Master}});
  return schema;
}

const TableSchema& ItemStatsEntry::Schema() {
  using Row = ItemStatsEntry;
  // One row holds one stat, so an item with three stats has three rows with the same `item`.
  static const Table<Row> schema("item_stats", {{"infinity", &Row::Infinity},
                                                {"item", &Row::Item, ColumnRole::Master},
                                                {"stat", &Row::Stat},
                                                {"value", &Row::Value}});
  return schema;
}

const TableSchema& ItemTypesEntry::Schema() {
  using Row = ItemTypesEntry;
  static const Table<Row> schema(
      "item_types",
      {{"admin_title", &Row::AdminTitle}, {"icon", &Row::Icon}, {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& SlotsEntry::Schema() {
  using Row = SlotsEntry;
  // `title` is a text and not a column with a field, while `tech_title` is read into the row.
  static const Table<Row> schema("slots", {{"rig", &Row::Rig}, {"tech_title", &Row::TechTitle}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& ItemsSetsEntry::Schema() {
  using Row = ItemsSetsEntry;
  static const Table<Row> schema("items_sets", {{"admin_title", &Row::AdminTitle}});
  return schema;
}

const TableSchema& ItemsSetItemsEntry::Schema() {
  using Row = ItemsSetItemsEntry;
  // Only `parent_set` is the Master, so the row belongs to the set and not to the item. The same
  // item can be in several sets, each time with its own colours. `color_scheme` is bound as one
  // string and is not split here.
  static const Table<Row> schema("items_set_items",
                                 {{"color_scheme", &Row::ColorScheme},
                                  {"item", &Row::Item},
                                  {"parent_set", &Row::ParentSet, ColumnRole::Master}});
  return schema;
}

}  // namespace zavudu
