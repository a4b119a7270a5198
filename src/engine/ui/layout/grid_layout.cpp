/*
 * Splits the rectangle into equal cells and gives child i the cell at remainder and quotient of i
 * by the cells per line. A line is a column when `rows_` is positive and a row otherwise, and the
 * same count drives both measuring and placing, so the two agree.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/ui/layout/layouts.h"

namespace engine {

void GridLayout::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  fields.Add("cell", cellSize_);
  fields.Add("columns", columns_);
  fields.Add("rows", rows_);
  fields.Add("fewestRows", fewestRows_);
}

void GridLayout::SetCellSize(Vec2 size) {
  cellSize_ = size;
  InvalidateLayout();
}

void GridLayout::SetFixedColumns(int count) {
  columns_ = count;
  rows_ = 0;
  InvalidateLayout();
}

void GridLayout::SetFixedRows(int count) {
  rows_ = count;
  columns_ = 0;
  InvalidateLayout();
}

// A positive `rows_` wins over `columns_`.
int GridLayout::CellsPerLine() const {
  if (rows_ > 0) return fewestRows_ ? std::min(rows_, RowsNeeded()) : rows_;
  if (columns_ > 0) return columns_;
  return CellsAcross(Room(0));
}

int GridLayout::CellsAcross(float width) const {
  constexpr float kRounding = 0.01f;
  // Each cell but the last brings a gap, so one gap is added to the width: cells of 100 with gaps
  // of 10 fit (320 + 10) / 110 = 3 times in 320. `kRounding` keeps a width a hair under an exact
  // fit from losing a cell.
  return std::max(1, FloorToInt((width + Spacing().x + kRounding) / (cellSize_.x + Spacing().x)));
}

int GridLayout::RowsNeeded() const {
  const RectTransform* outer = Rectangle().Parent();
  if (!outer) return rows_;
  const float width = outer->Width() - Padding().x - Padding().z;
  const int count = std::max(1, static_cast<int>(children_.size()));
  // Division rounded up: 7 children at 3 across need 6 / 3 + 1 = 3 rows.
  return (count - 1) / CellsAcross(width) + 1;
}

float GridLayout::ContentSize(int axis) const {
  const int count = static_cast<int>(children_.size());
  if (count == 0) return 0;
  const int cells =
      axis == LineAxis() ? std::min(count, CellsPerLine()) : (count - 1) / CellsPerLine() + 1;
  return static_cast<float>(cells) * (cellSize_ + Spacing())[axis] - Spacing()[axis];
}

void GridLayout::PlaceChildren(int axis) {
  const float start = AlignedStart(axis, ContentSize(axis));
  const size_t perLine = CellsPerLine();
  for (size_t i = 0; i < children_.size(); ++i) {
    const auto cell = static_cast<float>(axis == LineAxis() ? i % perLine : i / perLine);
    Place(*children_[i].rect, axis, start + cell * (cellSize_ + Spacing())[axis], cellSize_[axis]);
  }
}

}  // namespace engine
