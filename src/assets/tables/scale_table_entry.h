#pragma once

#include <optional>
#include <string>

#include "content/rows/content_item.h"

namespace zavudu {

/// A CSV file of values by level, under "content/scale_table/file/".
struct ScaleTableEntry : ContentItem {
  static constexpr char FILE_PATH[] = "content/scale_table/file/";
  static const TableSchema& Schema();

  std::string GetFullFilePath() const { return GetFullPath("file"); }
  /// Nothing while `File` is empty.
  std::optional<std::string> TryGetFullFilePath() const { return TryGetFullPath("file"); }

  std::string AdminTitle;
  std::string File;
  /// Kept on the parsed model; lookups are not clamped to it.
  int32_t MaxLevel = 0;
};

}  // namespace zavudu
