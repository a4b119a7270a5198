#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its children into equal cells from the top left: row by row, in as many columns as fit or
/// as are asked for, or column by column in a fixed number of rows. With `fewestRows`, a fixed
/// number of rows is the most: the grid takes only as many as its cells need to fit across the
/// width of the rectangle it lies in, such as a scroll view's, so that a wide screen shows them
/// side by side.
class GridLayout final : public LayoutGroup {
 public:
  void Fields(FieldList& fields) override;

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  /// Each of these undoes the other.
  void SetFixedColumns(int count);
  void SetFixedRows(int count);

 private:
  float ContentSize(int axis) const override;
  void PlaceChildren(int axis) override;
  /// The number of cells in a row, or with fixed rows in a column.
  int CellsPerLine() const;
  /// How many cells fit side by side in `width`.
  int CellsAcross(float width) const;
  /// With fixed rows, how many the cells need across the outer rectangle's width.
  int RowsNeeded() const;
  int LineAxis() const { return rows_ > 0 ? 1 : 0; }

  Vec2 cellSize_{100};
  int columns_ = 0;
  int rows_ = 0;
  bool fewestRows_ = false;
};

}  // namespace engine
