/*
 * Keeps an item's level and rarity within their lower bounds and resolves which rarity, and which
 * rarity row, the item ends up with.
 */
#include "model/bonuses/level_rarity.h"

#include <algorithm>

#include "foundation/text/format.h"
#include "tables/economy/bonus_tables.h"

namespace zavudu {

LevelRarity::LevelRarity(int32_t level, int32_t rarity, std::optional<IntRange> range)
    : level(std::max(level, 1)), rarity(std::max(rarity, 0)), levelRange(range) {}

// An override is returned as it is, even 0, whereas a rolled 0 is raised to 1.
int32_t LevelRarity::ResultRarity() const { return overridenRarity.value_or(std::max(rarity, 1)); }

RowRef<RarityEntry> LevelRarity::GetRarity(bool result) const {
  return ContentLink<RarityEntry>(result ? ResultRarity() : rarity).Entry();
}

std::string LevelRarity::ToString() const { return Format("level:{0} rarity:{1}", level, rarity); }

}  // namespace zavudu
