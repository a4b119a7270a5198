#pragma once

#include <optional>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// What a screen shows of one item: a fresh record for each request, filled by the view controller
/// of the item's element type.
class ItemViewData {
 public:
  virtual ~ItemViewData() = default;

  /// The prefix, then the count: "x5", or "5" without a prefix.
  std::string countString() const;

  /// The row that the item stands for; 0 when the type fills none.
  int32_t id = 0;
  /// None when the type or the row has no title.
  std::optional<std::string> title;
  /// The rarity row of the item's result rarity; empty when the content has no such row.
  RowRef<RarityEntry> rarity;
  int32_t count = 0;
  /// Empty: the screen keeps the icon of its template.
  ContentLink<SpritesEntry> icon;
  std::string prefix;
  /// The item's 3D model; empty when it has none.
  ContentLink<ItemModelEntry> graphics;
};

}  // namespace zavudu
