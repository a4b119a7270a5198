/*
 * Runs the content checks over `CookedData` and gathers what they find in `data.problems`. Check
 * first tries to load the files of each scope, then compares tables with assets and with each
 * other, and ends with the scale tables. The checks share only `data`, and a finding does not stop
 * those that follow. The first scope holds the resources that the others load against, so it must
 * stay at the front.
 */
#include "cook/check/check.h"

#include "assets/sprites/sprite_atlas_controller.h"
#include "cook/check/empty_tables.h"
#include "cook/check/fixed_id_rules.h"
#include "cook/check/hero_rules.h"
#include "cook/check/inventory_rules.h"
#include "cook/check/mob_rules.h"
#include "cook/check/picture_rules.h"
#include "cook/check/scene_rules.h"
#include "cook/check/table_rules.h"
#include "cook/package/conversion.h"
#include "engine/animator/animator_controller.h"
#include "engine/animator/skeleton_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/images/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

struct AssetKind {
  std::string_view endings;
  void (*load)(engine::AssetSource& source, const std::string& path);
};

template <class T>
constexpr AssetKind KindOf(std::string_view endings = T::kEndings) {
  // The loaded asset is dropped: a load passes when it does not throw. The lambda captures
  // nothing, which lets it become the plain function pointer that AssetKind stores.
  return {endings,
          [](engine::AssetSource& source, const std::string& path) { source.Load<T>(path); }};
}

/// A file is loaded as the first kind that has its ending. A configuration asset is listed with the
/// end of its path.
constexpr AssetKind kAssetKinds[] = {
    KindOf<engine::SceneAsset>(),         KindOf<engine::Template>(),
    KindOf<engine::SpriteAtlas>(),        KindOf<engine::Texture>(),
    KindOf<engine::Material>(),           KindOf<engine::AudioClip>(),
    KindOf<engine::BehaviourTreeAsset>(), KindOf<engine::AnimatorController>(),
    KindOf<engine::SkeletonData>(),       KindOf<engine::Document>(),
};

const AssetKind* FindKind(std::string_view path) {
  for (const AssetKind& kind : kAssetKinds) {
    // `endings` may hold several endings parted by spaces. When two kinds fit a path the earlier
    // one wins, so a longer ending has to stand before one that is its tail.
    for (const std::string& ending : Split(kind.endings, ' ')) {
      if (path.ends_with(ending)) return &kind;
    }
  }
  return nullptr;
}

void CheckScope(const Scope& scope, const Scope& resources, Problems& problems) {
  ScopeSource source(scope, resources);
  for (const auto& [path, bytes] : scope.files) {
    const AssetKind* kind = FindKind(path);
    if (!kind || IsPart(path)) continue;
    // Caught file by file, so one bad asset gives one line and the rest of the scope is still
    // loaded.
    try {
      kind->load(source, path);
    } catch (const std::exception& error) {
      problems.lines.push_back(PlaceError(scope, path, error.what()));
    }
  }
}

/// An atlas icon must be in one of the atlases that are shipped in bundles.
void CheckIcons(CookedData& data) {
  const AuthoredTable* sprites = FindTable(data.tables, "sprites");
  if (!sprites) return;
  // Sprites of all atlas scopes go into one set, so an icon passes if any of them has it, not just
  // the atlas its row names.
  std::set<std::string> known;
  for (const Scope& scope : data.scopes) {
    if (scope.kind != "sprite_atlases") continue;
    ScopeSource source(scope, data.scopes.front());
    for (const std::string& name : source.NamesOf<engine::SpriteAtlas>()) {
      data.problems.Try([&] {
        for (const auto& sprite : source.Load<engine::SpriteAtlas>(name)->sprites) {
          known.insert(sprite.first);
        }
      });
    }
  }
  for (const AuthoredRow& row : sprites->rows) {
    const DataNode* path = row.cooked.Find("file_path");
    const DataNode* atlas = row.cooked.Find("atlas");
    // A row with a bundle is tested only if its atlas is 1; a row without a bundle is tested
    // whatever its atlas.
    if (row.source.Find("bundle") && !(atlas && atlas->AsInteger() == 1)) continue;
    // Sprites are looked up without the picture ending: `icons/shop.png` is sought as
    // `icons/shop`.
    const std::string name =
        path ? ReplaceAll(ReplaceAll(path->AsText(), ".png", ""), ".jpg", "") : "";
    if (!known.contains(name))
      data.problems.Add(row.source, "no atlas has the sprite \"" + name + '"');
  }
}

/// The game loads atlas 1 at start-up, and reads the time it was made from its bundle's name. A
/// table of atlases without its row 1 is named with the settings tables.
void CheckProjectAtlas(CookedData& data) {
  const AuthoredTable* sprites = FindTable(data.tables, "sprites");
  const AuthoredTable* atlases = FindTable(data.tables, "sprite_atlases");
  if (!atlases || atlases->rows.empty()) {
    // With no atlas row to point at, the problem is placed on the first sprite row. Without
    // sprites nothing is reported.
    if (sprites && !sprites->rows.empty())
      data.problems.Add(sprites->rows.front().source, "there is no \"sprite_atlases\" row 1");
    return;
  }
  for (const AuthoredRow& row : atlases->rows) {
    const DataNode* bundle = row.cooked.Find("bundle");
    if (row.id == 1 && !(bundle && ReadAtlasStamp(bundle->AsText())))
      data.problems.Add(row.source, "atlas 1 needs a bundle, whose name carries a stamp");
  }
}

void CheckScaleTable(const std::string& path, std::string_view csv, Problems& problems) {
  int number = 0;
  for (const std::string& line : Split(csv, '\n')) {
    ++number;
    const std::vector<std::string> fields = Split(line, ',');
    // The first field of a line is not tested, and quotes are dropped before parsing: in
    // `a,"1.5",x` the 1.5 passes and x is reported.
    for (const std::string& field : std::span(fields).subspan(1)) {
      if (TryParseFloat(ReplaceAll(field, "\"", ""))) continue;
      problems.lines.push_back(
          fmt::format("scale_tables/{}:{}: \"{}\" is not a number", path, number, Trim(field)));
    }
  }
}

/// A bundle of a kind that no table has can never be asked for.
void CheckKind(const Scope& bundle, CookedData& data) {
  const AuthoredTable* table = FindTable(data.tables, bundle.kind);
  // Finding the table is not enough: one whose schema has no `bundle` field is reported just like
  // a missing one.
  if (table && table->schema->Find("bundle")) return;
  data.problems.lines.push_back(
      fmt::format("{}: \"{}\" is not a table with bundles", bundle.place, bundle.kind));
}

}  // namespace

void Check(CookedData& data) {
  for (const Scope& scope : data.scopes) {
    // A scope without a kind claims no table, so only its files are checked.
    if (!scope.kind.empty()) CheckKind(scope, data);
    CheckScope(scope, data.scopes.front(), data.problems);
  }
  CheckIcons(data);
  CheckProjectAtlas(data);
  CheckLevelScenes(data);
  CheckRows(data);
  CheckMobs(data);
  CheckInventory(data);
  CheckPictures(data);
  CheckHeroes(data);
  CheckFixedIds(data);
  CheckEmptyTables(data);
  for (const auto& [path, csv] : data.scaleTables) CheckScaleTable(path, csv, data.problems);
}

}  // namespace zavudu::cook
