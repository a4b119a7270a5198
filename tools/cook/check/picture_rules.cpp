#include "cook/check/picture_rules.h"

#include <regex>
#include <string>

#include "cook/check/rows.h"
#include "cook/package/conversion.h"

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

/// The picture decoder reads a bare number in a gradient that spans its shape's box as a length
/// in pixels, so the gradient collapses into one colour; such gradients give percentages.
void CheckGradients(CookedData& data) {
  static const std::regex gradient(R"re(<(linear|radial)Gradient\b[^>]*>)re");
  static const std::regex coordinate(R"re(\s(x1|y1|x2|y2|cx|cy|fx|fy|r)="([^"]*)")re");
  for (const Scope& scope : data.scopes) {
    for (const auto& [path, bytes] : scope.files) {
      if (!path.ends_with(".svg")) continue;
      for (std::sregex_iterator tag(bytes.begin(), bytes.end(), gradient), end; tag != end; ++tag) {
        const std::string text = tag->str();
        if (text.find(R"(gradientUnits="userSpaceOnUse")") != std::string::npos) continue;
        for (std::sregex_iterator at(text.begin(), text.end(), coordinate); at != end; ++at) {
          if ((*at)[2].str().ends_with('%')) continue;
          data.problems.lines.push_back(
              PlaceError(scope, path,
                         "the gradient's " + (*at)[1].str() + "=\"" + (*at)[2].str() +
                             "\" would be read in pixels; give it in percent of the shape"));
        }
      }
    }
  }
}

}  // namespace

void CheckPictures(CookedData& data) {
  CheckChapters(data);
  CheckAmmo(data);
  CheckGradients(data);
}

}  // namespace zavudu::cook
