#pragma once

#include <optional>

#include "tables/row_types.h"

namespace zavudu {

class ItemModel;

/// What a bonus slot shows of one rolled item.
struct BonusViewData {
  /// Empty: the slot keeps the icon of its template.
  ContentLink<SpritesEntry> icon;
  int32_t count = 0;
  /// The currency of a money item; 0 for anything else, which never flies to the header.
  int32_t moneyId = 0;
};

/// None for an element that is never shown, such as switching the ads off.
std::optional<BonusViewData> GetBonusViewData(const ItemModel& item);

}  // namespace zavudu
