/*
 * Describes three content tables by tying column names to the members that hold their values. Each
 * schema is built on the first call and lives until the program ends, so a `ContentTable` can keep
 * a plain pointer to it.
 */
#include "content/tables/content_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& LangSettingsEntry::Schema() {
  using Row = LangSettingsEntry;
  static const Table<Row> schema("lang_settings", {{"sort", &Row::Sort, ColumnRole::Sort},
                                                   {"tech_title", &Row::TechTitle},
                                                   {"tilte", &Row::Tilte}});
  return schema;
}

const TableSchema& ContentPackEntry::Schema() {
  using Row = ContentPackEntry;
  // The role belongs to the column, not to its place in the list: `sort` comes last here and first
  // in `lang_settings`.
  static const Table<Row> schema("content_pack", {{"admin_title", &Row::AdminTitle},
                                                  {"in_build", &Row::InBuild},
                                                  {"level", &Row::Level},
                                                  {"sort", &Row::Sort, ColumnRole::Sort}});
  return schema;
}

const TableSchema& ContentPackSettingsEntry::Schema() {
  using Row = ContentPackSettingsEntry;
  static const Table<Row> schema("content_pack_settings",
                                 {{"allow_load_after_level", &Row::AllowLoadAfterLevel},
                                  {"background_thread_count", &Row::BackgroundThreadCount}});
  return schema;
}

}  // namespace zavudu
