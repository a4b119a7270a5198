#pragma once

#include <string>

#include "content/rows/content_item.h"

namespace zavudu {

/// A language that the player can choose.
struct LangSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  int32_t Sort = 0;
  /// The language code.
  std::string TechTitle;
  /// The name in the list.
  std::string Tilte;
};

/// A group of assets that are downloaded together.
struct ContentPackEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// Packaged with the application.
  Flag InBuild;
  int32_t Level = 0;
  int32_t Sort = 0;
};

/// Only row 1 is read.
struct ContentPackSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// The first global level index at which packs are fetched.
  int32_t AllowLoadAfterLevel = 0;
  /// How many downloads may run at once.
  int32_t BackgroundThreadCount = 0;
};

}  // namespace zavudu
