#include "cook/check/picture_rules.h"

#include <set>

#include "cook/check/rows.h"

namespace zavudu::cook {
namespace {

void Require(CookedData& data, const AuthoredRow& row,
             std::initializer_list<std::string_view> columns, std::string_view why) {
  for (const std::string_view column : columns) {
    if (Number(row, column) == 0)
      data.problems.Add(row.source, fmt::format("\"{}\" is missing: {}", column, why));
  }
}

void CheckChapters(CookedData& data) {
  ForEachRow(data, "chapters", [&](const AuthoredRow& row) {
    Require(data, row, {"icon", "art_image"}, "the map and the progress bars show the chapter");
  });
}

/// Every hero of a chapter's set shows on the map, on the hero screen and in the battle.
void CheckHeroes(CookedData& data) {
  std::set<int64_t> sets;
  ForEachRow(data, "chapters", [&](const AuthoredRow& row) { sets.insert(Number(row, "heroes")); });
  std::set<int64_t> heroes;
  ForEachRow(data, "mobs_set_mobs", [&](const AuthoredRow& row) {
    if (sets.contains(Number(row, "parent_set"))) heroes.insert(Number(row, "zavudu_mob"));
  });
  ForEachRow(data, "zavudu_mobs", [&](const AuthoredRow& row) {
    if (heroes.contains(row.id))
      Require(data, row, {"portrait", "portrait_icon"}, "a playable hero shows his face");
  });
}

/// A sight without an ammo widget draws its bullets, its counter or its endless round from its
/// ammo icon, and a widget places its rounds.
void CheckAmmo(CookedData& data) {
  ForEachRow(data, "aim_sight", [&](const AuthoredRow& row) {
    if (Number(row, "ammo_widget") == 0)
      Require(data, row, {"ammo_icon"}, "the sight shows its ammo with it");
  });
  ForEachRow(data, "ammo_widget", [&](const AuthoredRow& row) {
    Require(data, row, {"ammo"}, "the widget shows a round for each shot");
  });
}

}  // namespace

void CheckPictures(CookedData& data) {
  CheckChapters(data);
  CheckHeroes(data);
  CheckAmmo(data);
}

}  // namespace zavudu::cook
