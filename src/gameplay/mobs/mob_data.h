#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/rows/row_ref.h"
#include "tables/row_types.h"

namespace zavudu {

/// The generated facts of one mob: what it is drawn as, and what it carries.
struct MobData {
  RowRef<ZavuduMobsEntry> entry;
  /// Gives view, type and base items: `entry` itself or a member of its mob set.
  RowRef<ZavuduMobsEntry> baseEntry;
  RowRef<AvatarAnglesEntry> avatarEntry;
  /// None when nothing was generated.
  std::optional<std::vector<RowRef<ItemEntry>>> generatedItems;
  /// Bundle path to its colour-scheme list; none when nothing is painted.
  std::optional<std::map<std::string, std::string>> assetColors;
  bool ignorePlayerInvulnerability = false;
  /// False for mobs that stand for a target and never die in the ordinary way.
  bool alive = true;

  bool CanDie() const { return alive; }
};

}  // namespace zavudu
