#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// An option of the player's. The tech title is the setting's id.
struct GameSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<GameSettingsTypesEntry> GameSettingsType;
  std::string TechTitle;
};

struct GameSettingsTypesEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  std::string TechTitle;
};

}  // namespace zavudu
