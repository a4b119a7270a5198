/*
 * Places pictures on a sheet of fixed width in rows, the tallest first, so that the first picture
 * of a row sets its height.
 */
#include "cook/convert/shelf_packing.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/data/data_error.h"

namespace zavudu::cook {

SheetLayout PackShelves(std::span<const PixelSize> sizes, int width, int padding) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes, not sizes, so that each corner can be stored at its picture's own place; equal
  // heights keep their order.
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return sizes[i].height; });

  SheetLayout layout{.corners = std::vector<SheetLayout::Corner>(sizes.size())};
  int x = padding, shelfTop = padding, shelfHeight = 0;
  for (const size_t i : order) {
    const PixelSize size = sizes[i];
    if (size.width + 2 * padding > width) {
      throw engine::DataError(fmt::format(
          "a picture {} pixels wide does not fit on a sheet {} wide", size.width, width));
    }
    // A fresh row has room for any picture that passed the check above.
    if (x + size.width + padding > width) {
      shelfTop += shelfHeight + padding;
      x = padding;
      shelfHeight = 0;
    }
    layout.corners[i] = {x, shelfTop};
    x += size.width + padding;
    shelfHeight = std::max(shelfHeight, size.height);
  }
  const int used = shelfTop + shelfHeight + padding;
  // Rounds up to a multiple of 4: 101 becomes 104.
  layout.height = (used + 3) / 4 * 4;
  return layout;
}

}  // namespace zavudu::cook
