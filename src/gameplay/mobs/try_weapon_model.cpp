/*
 * Looks up the stored answer for a level, keeping a refusal (false) apart from no answer at all.
 */
#include "gameplay/mobs/try_weapon_model.h"

namespace zavudu {

std::optional<bool> TryWeaponModel::TryGetWeaponChoice(int32_t levelIndex) const {
  const auto found = tryWeaponChoices.find(levelIndex);
  if (found == tryWeaponChoices.end()) return std::nullopt;
  return found->second;
}

}  // namespace zavudu
