/*
 * Binds the notification columns to their fields in one schema, built on first use.
 */
#include "tables/settings/notification_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& NotificationsEntry::Schema() {
  using Row = NotificationsEntry;
  // Body() and TryGetBody() look up "body" by that same string, so a rename must reach both
  // places; the compiler will not notice a mismatch.
  static const Table<Row> schema(
      "notifications",
      {{"icon_big", &Row::IconBig},
       {"icon_small", &Row::IconSmall},
       {"repeat_count", &Row::RepeatCount},
       {"repeat_time", &Row::RepeatTime},
       {"schedule_time", &Row::ScheduleTime},
       {"sort", &Row::Sort, ColumnRole::Sort},
       {"tech_title", &Row::TechTitle}},
      {.texts = {"title", "body"}, .labels = {"tech_title", "title", "id"}});
  return schema;
}

}  // namespace zavudu
