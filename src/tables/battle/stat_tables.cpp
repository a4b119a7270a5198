/*
 * Binds the `game_stats` table to the stat row that `SpecificWeaponStatsEntry` links to twice.
 */
#include "tables/battle/stat_tables.h"

#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& GameStatsEntry::Schema() {
  using Row = GameStatsEntry;
  // `description` is bound to a member, while `title` is only named as a text. The tech title
  // comes first in the labels, as it is the stat's key.
  static const Table<Row> schema("game_stats",
                                 {{"default_value", &Row::DefaultValue},
                                  {"description", &Row::Description},
                                  {"icon", &Row::Icon},
                                  {"positive", &Row::Positive},
                                  {"tech_title", &Row::TechTitle},
                                  {"visible", &Row::Visible}},
                                 {.texts = {"title"}, .labels = {"tech_title", "title", "id"}});
  return schema;
}

}  // namespace zavudu
