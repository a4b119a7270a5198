#pragma once

#include <optional>
#include <string>

#include "foundation/numbers/int_range.h"
#include "tables/row_types.h"

namespace zavudu {

/// The level and the rarity of an item.
struct LevelRarity {
  LevelRarity() = default;
  /// The level is at least 1, the rarity at least 0.
  LevelRarity(int32_t level, int32_t rarity, std::optional<IntRange> range = std::nullopt);
  LevelRarity(IntRange range, int32_t rarity) : level(1), rarity(rarity), levelRange(range) {}

  /// The override, or else the rolled rarity, of which the lowest is 1.
  int32_t ResultRarity() const;
  int32_t CalcRarity() const { return rarity; }
  /// The row of `ResultRarity`, or of the rolled rarity; empty on a miss.
  RowRef<RarityEntry> GetRarity(bool result = true) const;

  /// The override and the range do not count.
  bool operator==(const LevelRarity& other) const {
    return level == other.level && rarity == other.rarity;
  }
  std::string ToString() const;

  int32_t level = 0;
  int32_t rarity = 0;
  std::optional<int32_t> overridenRarity;
  /// What the level comes from.
  std::optional<IntRange> levelRange;
};

}  // namespace zavudu
