#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// A kind of level; the id is a `GameStateEnum`.
struct GameStateEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<HudStateEntry> HudState;
  std::string TechTitle;
};

/// The HUD and the header at one moment of a kind of level.
struct GameStateHudStateEntry : ContentItem {
  static const TableSchema& Schema();

  /// None matches every kind.
  ContentLink<GameStateEntry> GameState;
  ContentLink<HudStateEntry> HudState;
  /// 0 any moment, 1 the scene has loaded, 3 the level is being played.
  int32_t Moment = 0;
  ContentLink<HeaderResourcesStateEntry> ResourcesState;
};

}  // namespace zavudu
