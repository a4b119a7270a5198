#include "assets/tables/scale_table_entry.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& ScaleTableEntry::Schema() {
  using Row = ScaleTableEntry;
  static const Table<Row> schema("scale_table", {{"admin_title", &Row::AdminTitle},
                                                 {"file", &Row::File, ColumnRole::File},
                                                 {"max_level", &Row::MaxLevel}});
  return schema;
}

}  // namespace zavudu
