/*
 * Ties the columns of the table "exceptions" to the fields of its row type. The schema is built on
 * the first call, and later calls return the same object.
 */
#include "tables/exceptions_entry.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& ExceptionsEntry::Schema() {
  using Row = ExceptionsEntry;
  // `message` has no field of its own: it is listed as a text, and `Message()` looks it up by this
  // same name, so the two must be renamed together. `pass` links to another row of this same
  // table.
  static const Table<Row> schema("exceptions",
                                 {{"type", &Row::Type},
                                  {"title", &Row::Title},
                                  {"description", &Row::Description},
                                  {"message_size", &Row::MessageSize},
                                  {"message_color", &Row::MessageColor},
                                  {"view_mode", &Row::ViewMode},
                                  {"is_critical", &Row::IsCritical},
                                  {"admin_only", &Row::AdminOnly},
                                  {"event_counter", &Row::EventCounter},
                                  {"reset_timeout", &Row::ResetTimeout},
                                  {"for_stat", &Row::ForStat},
                                  {"display_first_event", &Row::DisplayFirstEvent},
                                  {"pass", &Row::Pass},
                                  {"show_handled", &Row::ShowHandled}},
                                 {.texts = {"message"}, .labels = {"id", "title"}});
  return schema;
}

}  // namespace zavudu
