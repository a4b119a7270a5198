#pragma once

#include <string>

#include "content/rows/content_item.h"

namespace zavudu {

/// One named value of the settings blocks. Unlike in other tables, `Id` is that name, and the row's
/// integer key is the column "ref_id".
struct SettingsEntry : ContentItem {
  static const TableSchema& Schema();

  int32_t RefId() const { return intKey(); }

  std::string Id;
  std::string Name;
  int32_t SkipInBuild = 0;
  std::string Type;
  std::string Value;
};

}  // namespace zavudu
