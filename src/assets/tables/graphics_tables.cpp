#include "assets/tables/graphics_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& AnchorsEntry::Schema() {
  using Row = AnchorsEntry;
  static const Table<Row> schema("anchors", {{"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& ItemModelEntry::Schema() {
  using Row = ItemModelEntry;
  static const Table<Row> schema("item_model", {{"admin_title", &Row::AdminTitle},
                                                {"anchor", &Row::Anchor},
                                                {"bundle", &Row::Bundle, ColumnRole::File}});
  return schema;
}

const TableSchema& GraphicsSettingsEntry::Schema() {
  using Row = GraphicsSettingsEntry;
  static const Table<Row> schema("graphics_settings", {{"shadow_distance", &Row::ShadowDistance}});
  return schema;
}

const TableSchema& MobBehaviorEntry::Schema() {
  using Row = MobBehaviorEntry;
  static const Table<Row> schema("mob_behavior", {{"admin_title", &Row::AdminTitle},
                                                  {"bundle", &Row::Bundle, ColumnRole::File}});
  return schema;
}

}  // namespace zavudu
