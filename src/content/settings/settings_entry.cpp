/*
 * Maps the columns of the settings table to the fields of its row.
 */
#include "content/settings/settings_entry.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& SettingsEntry::Schema() {
  using Row = SettingsEntry;
  // Built on the first call and shared from then on. `Row::Id` hides the inherited integer `Id`,
  // so "ref_id" has to name `ContentItem` explicitly.
  static const Table<Row> schema("settings",
                                 {{"ref_id", &ContentItem::Id},
                                  {"id", &Row::Id},
                                  {"name", &Row::Name},
                                  {"skip_in_build", &Row::SkipInBuild},
                                  {"type", &Row::Type},
                                  {"value", &Row::Value}},
                                 {.labels = {"id", "name"}});
  return schema;
}

}  // namespace zavudu
