#pragma once

#include <string>

#include "foundation/numbers/reliable_float.h"
#include "tables/row_types.h"

namespace zavudu {

/// A loot table.
struct BonusEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// The most picks among the weighted elements.
  int32_t DropSizeMax = 0;
  int32_t DropSizeMin = 0;
  ContentLinks<BonusElementsEntry> Elements{*this};
};

/// What a bonus may drop: by weight when it has one, otherwise by probability.
struct BonusElementsEntry : ContentItemLink {
  static const TableSchema& Schema();

  int32_t ProbabilitySafe() const { return Probability == 0 ? 100 : Probability; }
  ReliableFloat WeightValue() const { return Weight; }
  /// The id in `Object`; 0 when that is not an integer.
  int32_t ObjectId() const;
  template <class T>
  ContentLink<T> GetLink() const {
    return ObjectId();
  }

  /// A sub-bonus that may be returned as one combined item.
  Flag AsBonus;
  Flag Bag;
  ContentLink<BonusEntry> Bonus;
  Flag Hidden;
  /// The id of a money, item or bonus row, depending on `Type`.
  std::string Object;
  /// Percent; 0 means 100, and below 0 it never drops.
  int32_t Probability = 0;
  ContentLink<RarityEntry> Rarity;
  int32_t Sort = 0;
  ContentLink<BonusElementTypeEntry> Type;
  /// The count; for a sub-bonus, how often it is rolled.
  int32_t Value = 0;
  float Weight = 0;
};

/// A kind of drop. The tech title selects its `BonusElementController`.
struct BonusElementTypeEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// Received items of this kind combine with like ones.
  Flag GroupOnReceive;
  ContentLink<ItemModelEntry> ModelId;
  std::string ObjectType;
  int32_t Sort = 0;
  std::string TechTitle;
};

struct RarityEntry : ContentItem {
  static const TableSchema& Schema();

  std::string Color;
  int32_t Sort = 0;
};

}  // namespace zavudu
