#pragma once

#include <optional>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// A numeric property of mobs and weapons. `GameStats` names the ids.
struct GameStatsEntry : ContentItem {
  static const TableSchema& Schema();

  float DefaultValue = 0;
  std::string Description;
  ContentLink<SpritesEntry> Icon;
  /// A negative value is stored as 0.
  Flag Positive;
  /// The stat's key in scale tables and behaviour trees.
  std::string TechTitle;
  /// Listed on the hero screen.
  Flag Visible;
};

/// A CSV file of values by level.
struct ScaleTableEntry : ContentItem {
  static const TableSchema& Schema();

  std::string GetFullFilePath() const { return GetFullPath("file"); }
  std::optional<std::string> TryGetFullFilePath() const { return TryGetFullPath("file"); }

  std::string AdminTitle;
  std::string File;
  int32_t MaxLevel = 0;
};

}  // namespace zavudu
