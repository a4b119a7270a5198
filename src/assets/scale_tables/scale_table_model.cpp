/*
 * Turns a CSV file into entries by key, the first field of a line being the key and the rest its
 * values by level.
 */
#include "assets/scale_tables/scale_table_model.h"

#include <algorithm>

#include "assets/scale_tables/csv_reader.h"
#include "assets/tables/scale_table_entry.h"
#include "core/errors/exc.h"
#include "engine/files/files.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {

float ScaleEntry::GetClamped(int32_t level) const {
  if (values.empty()) return 0;
  const int64_t last = static_cast<int64_t>(values.size()) - 1;
  // With values {5, 7, 9}, level 2 gives index 1 and 7, while level 10 is clamped to index 2 and
  // gives 9. The 64-bit arithmetic keeps level - 1 from overflowing at the lowest int32_t.
  return values[std::clamp<int64_t>(int64_t{level} - 1, 0, last)];
}

ScaleTableModel::ScaleTableModel(std::shared_ptr<const Content> content, const ScaleTableEntry& row,
                                 const std::string& path)
    : maxLevel(row.MaxLevel), content_(std::move(content)) {
  try {
    Parse(engine::ReadFile(path));
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to read scale table " + row.ToString(), error);
  }
}

const ScaleEntry* ScaleTableModel::TryGetEntry(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

void ScaleTableModel::Parse(std::string_view text) {
  for (std::vector<std::string>& fields : ReadCsv(text)) {
    ScaleEntry entry{.key = std::move(fields.front())};
    for (size_t i = 1; i < fields.size(); ++i) {
      entry.values.push_back(ParseFloat(fields[i]));
    }
    // The key is copied because the entry keeps its own. A repeated key replaces the earlier line.
    std::string key = entry.key;
    entries_.insert_or_assign(std::move(key), std::move(entry));
  }
}

}  // namespace zavudu
