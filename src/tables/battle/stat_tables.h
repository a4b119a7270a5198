#pragma once

#include <string>

#include "assets/tables/scale_table_entry.h"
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

}  // namespace zavudu
