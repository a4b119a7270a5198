#pragma once

#include "model/bonuses/bonus_roll_args.h"

namespace zavudu {

/// Adds the item's count to `group` when the two are alike and the roll combines them. With
/// `skipLocked` a locked item combines with nothing.
bool TryCombine(const BonusRollArgs& args, ItemModel& group, ItemModel& itemModel, bool skipLocked);

/// Of each set of results that combine, leaves the last one, with the sum.
void Combine(BonusRollArgs& args);

}  // namespace zavudu
