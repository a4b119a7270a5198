/*
 * Warns of tables without rows in one of two texts: a table listed in kEmptyByDesign gets its
 * written reason, another the note that the game finds nothing to do. Both go to `warnings`, apart
 * from the problem lines.
 */
#include "cook/check/empty_tables.h"

#include <fmt/format.h>

#include <algorithm>

#include "cook/tables/authored_tables.h"

namespace zavudu::cook {
namespace {

struct EmptyByDesign {
  std::string_view table;
  std::string_view reason;
};

/// The tables that no row of a deploy fills, and why.
constexpr EmptyByDesign kEmptyByDesign[] = {
    {"starting_characters",
     "the admin server keeps the starting characters, and the developer console lists them there"},
    {"generated_events", "no event generator is registered that would read its rows"},
};

const EmptyByDesign* FindByDesign(std::string_view key) {
  const auto found = std::ranges::find(kEmptyByDesign, key, &EmptyByDesign::table);
  // Turns the end of the array into null, so that the caller can test the result in its `if`.
  return found == std::end(kEmptyByDesign) ? nullptr : found;
}

}  // namespace

void CheckEmptyTables(CookedData& data) {
  for (const AuthoredTable& table : data.tables) {
    // A table listed as empty by design may still have rows; it is then passed over like the
    // others.
    if (!table.rows.empty()) continue;
    const std::string_view key = table.schema->Key();
    const std::string& row = table.schema->RowName();
    if (const EmptyByDesign* design = FindByDesign(key)) {
      data.problems.warnings.push_back(
          fmt::format("table \"{}\" ({}) is empty by design: {}", key, row, design->reason));
    } else {
      data.problems.warnings.push_back(fmt::format(
          "table \"{}\" ({}) is empty: the game reads it, and finds nothing to do", key, row));
    }
  }
}

}  // namespace zavudu::cook
