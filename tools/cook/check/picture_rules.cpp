#include "cook/check/picture_rules.h"

#include "cook/check/rows.h"

namespace zavudu::cook {
namespace {

void CheckChapters(CookedData& data) {
  ForEachRow(data, "chapters", [&](const AuthoredRow& row) {
    Require(data, row, {"icon", "art_image"}, "the map and the progress bars show the chapter");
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
  CheckAmmo(data);
}

}  // namespace zavudu::cook
