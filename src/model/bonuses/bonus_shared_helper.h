#pragma once

#include <optional>

#include "model/bonuses/bonus_roll_args.h"

namespace zavudu {

/// How commands give bonuses to the player.
namespace BonusSharedHelper {

/// Rolls the bonus, seeded by the time, without giving it. Nothing when the roll has failed, which
/// a command that takes a price should learn before it does.
std::optional<ItemList> TryRoll(Context& context, ContentLink<BonusEntry> bonus);
/// Gives items that were rolled earlier.
void Grant(Context& context, ISharedModelManager& manager, const ItemList& items);
/// Rolls the bonus, seeded by the time, and gives what drops.
ItemList Grant(Context& context, ISharedModelManager& manager, ContentLink<BonusEntry> bonus);

/// Rolls `amount` times, at least once, each time from the same seed. With a `rewardOriginType`
/// other than "bonus", `bonusId` is the id of a row of that type, and single items of it are given.
ItemList AddBonus(const BonusRollArgs& args);

}  // namespace BonusSharedHelper

}  // namespace zavudu
