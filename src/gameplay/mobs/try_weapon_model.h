#pragma once

#include <map>
#include <optional>
#include <set>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "tables/row_types.h"

namespace zavudu {

/// The player's answer to a weapon trial, per level index, for as long as the process lives.
/// A service of "Permanent".
class TryWeaponModel final : public SharedObject {
 public:
  /// None when the player has not answered for that level.
  std::optional<bool> TryGetWeaponChoice(int32_t levelIndex) const;

  /// true = try, false = declined.
  std::map<int32_t, bool> tryWeaponChoices;
  /// The item ids lent so far.
  std::set<int32_t> triedWeapons;
};

}  // namespace zavudu
