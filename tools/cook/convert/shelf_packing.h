#pragma once

#include <span>
#include <vector>

namespace zavudu::cook {

struct PixelSize {
  int width = 0;
  int height = 0;
};

/// Where each picture goes on one sheet: top left corners in pixels, in the order of the sizes.
struct SheetLayout {
  struct Corner {
    int x = 0;
    int y = 0;
  };
  std::vector<Corner> corners;
  int height = 0;
};

/// Lays the pictures on shelves across a sheet `width` pixels wide, tallest first, with `padding`
/// transparent pixels around each. The sheet is as tall as its shelves, rounded up to a multiple of
/// four. Throws `DataError` for a picture wider than the sheet.
SheetLayout PackShelves(std::span<const PixelSize> sizes, int width, int padding);

}  // namespace zavudu::cook
