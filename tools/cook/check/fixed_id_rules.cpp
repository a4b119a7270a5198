/*
 * Compares the row ids that the game's constants name with the rows of the tables they belong to,
 * and adds one problem for each absent id.
 */
#include "cook/check/fixed_id_rules.h"

#include "cook/tables/authored_tables.h"
#include "gameplay/settings/game_constants.h"

namespace zavudu::cook {
namespace {

using Sounds = ZavuduGameMainSoundGroups;

struct FixedIds {
  std::string_view table;
  // An initializer_list only refers to its numbers; they last here because kFixedIds is static.
  std::initializer_list<int32_t> ids;
};

constexpr FixedIds kFixedIds[] = {
    {"music",
     {ZavuduGameMainMusic::LevelBackground, ZavuduGameMainMusic::MusicMenuMain,
      ZavuduGameMainMusic::MusicMenuShop}},
    {"sound_groups",
     {Sounds::BodyHit, Sounds::Headshot, Sounds::Purchase, Sounds::Win, Sounds::MissShot,
      Sounds::MissSoundRicochet, Sounds::EnemyBodyHit, Sounds::EquipSound, Sounds::MoneyDropLoop,
      Sounds::DefaultChest, Sounds::FinalChest}},
    {"notifications",
     {ZavuduGameMainNotifications::ZavuduDaily, ZavuduGameMainNotifications::ZavuduContinueGame,
      ZavuduGameMainNotifications::ZavuduContracts}},
};

}  // namespace

void CheckFixedIds(CookedData& data) {
  for (const FixedIds& fixed : kFixedIds) {
    const AuthoredTable* table = FindTable(data.tables, fixed.table);
    // An empty table has no row to place a problem on; CheckEmptyTables warns of it instead.
    if (!table || table->rows.empty()) continue;
    for (const int32_t id : fixed.ids) {
      if (std::ranges::any_of(table->rows, [id](const AuthoredRow& row) { return row.id == id; }))
        continue;
      // The absent row has no place in the sources, so the table's first row stands in for it.
      data.problems.Add(
          table->rows.front().source,
          fmt::format("the game asks for \"{}\" row {}, which is missing", fixed.table, id));
    }
  }
}

}  // namespace zavudu::cook
