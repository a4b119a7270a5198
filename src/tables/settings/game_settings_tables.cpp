/*
 * Binds the columns of the player's options and of their types to row fields, in schemas that are
 * built on the first call and returned by reference from then on.
 */
#include "tables/settings/game_settings_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& GameSettingsEntry::Schema() {
  using Row = GameSettingsEntry;
  // "title" is listed under texts and has no field in the row.
  static const Table<Row> schema(
      "game_settings",
      {{"game_settings_type", &Row::GameSettingsType}, {"tech_title", &Row::TechTitle}},
      {.texts = {"title"}});
  return schema;
}

const TableSchema& GameSettingsTypesEntry::Schema() {
  using Row = GameSettingsTypesEntry;
  static const Table<Row> schema(
      "game_settings_types", {{"admin_title", &Row::AdminTitle}, {"tech_title", &Row::TechTitle}});
  return schema;
}

}  // namespace zavudu
