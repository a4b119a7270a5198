/*
 * Cuts a health fraction down to whole percents: 0.996 gives 99, 0.004 gives 1.
 */
#include "ui/battle/heroes/carried_health.h"

#include <algorithm>

namespace zavudu {

std::optional<int> CarriedHealthPercent(double fraction) {
  if (fraction <= 0 || fraction >= 1) return std::nullopt;
  return std::max(1, static_cast<int>(fraction * 100));
}

}  // namespace zavudu
