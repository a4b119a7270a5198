#pragma once

#include <initializer_list>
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

/// Names each of the columns that is absent or 0, with why the game needs it.
inline void Require(CookedData& data, const AuthoredRow& row,
                    std::initializer_list<std::string_view> columns, std::string_view why) {
  for (const std::string_view column : columns) {
    if (Number(row, column) == 0)
      data.problems.Add(row.source, fmt::format("\"{}\" is missing: {}", column, why));
  }
}

}  // namespace zavudu::cook
