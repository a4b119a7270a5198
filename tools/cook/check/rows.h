#pragma once

#include <string_view>

#include "cook/package/cooker.h"
#include "cook/tables/authored_tables.h"

namespace zavudu::cook {

/// Visits each row of the table; nothing when the data has none.
template <class Visit>
void ForEachRow(const CookedData& data, std::string_view table, Visit visit) {
  if (const AuthoredTable* found = FindTable(data.tables, table)) {
    for (const AuthoredRow& row : found->rows) visit(row);
  }
}

/// A number or link column as cooked; 0 when it is absent or not a number, as the game reads it.
inline int64_t Number(const AuthoredRow& row, std::string_view column) {
  const engine::DataNode* value = row.cooked.Find(column);
  return value && value->IsNumber() ? value->AsInteger() : 0;
}

}  // namespace zavudu::cook
