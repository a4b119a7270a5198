/*
 * Describes how the kinds of level, and the HUD and header they show at given moments, map to
 * their tables.
 */
#include "tables/levels/game_state_tables.h"

#include "content/rows/table_schema.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

const TableSchema& GameStateEntry::Schema() {
  using Row = GameStateEntry;
  static const Table<Row> schema("game_state",
                                 {{"hud_state", &Row::HudState}, {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& GameStateHudStateEntry::Schema() {
  using Row = GameStateHudStateEntry;
  // Both `game_state` and `moment` can be wildcards: an empty link matches every kind, and 0
  // matches any moment.
  static const Table<Row> schema("game_state_hud_state",
                                 {{"game_state", &Row::GameState},
                                  {"hud_state", &Row::HudState},
                                  {"moment", &Row::Moment},
                                  {"resources_state", &Row::ResourcesState}});
  return schema;
}

}  // namespace zavudu
