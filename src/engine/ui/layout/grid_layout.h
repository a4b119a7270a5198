#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Puts its children into equal cells from the top left: row by row, in as many columns as fit or
/// as are asked for, or column by column in a fixed number of rows.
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
  int LineAxis() const { return rows_ > 0 ? 1 : 0; }

  Vec2 cellSize_{100};
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace engine
