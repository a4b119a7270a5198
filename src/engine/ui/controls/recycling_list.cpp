/*
 * Shows many rows with a small pool of cells. Reload asks the source for sizes and stores them as
 * spans; after that the scroll position picks the rows in reach, cells outside them go back to
 * waiting, and the source fills cells for rows that lack one. Positions run from the left or top
 * while the base class's offsets run from the left or bottom, so vertical values are flipped
 * between the two. Late in the frame the list refreshes, raises its signals and may ease to the
 * nearest row.
 */
#include "engine/ui/controls/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// Seconds of the ease onto the nearest row.
constexpr float kSnapSeconds = 0.25f;
/// Below this speed, in layout units a second, a glide gives way to the snap.
constexpr float kSnapSpeed = 400;

/// Pins `rect` to the left or top edge of its parent, as wide or high as that edge.
void PinToStart(RectTransform& rect, int axis, float start, float size) {
  const bool horizontal = axis == 0;
  rect.SetAnchors(horizontal ? Anchors{{0, 0}, {0, 1}} : Anchors{{0, 1}, {1, 1}});
  rect.SetSizeDelta(horizontal ? Vec2(size, 0) : Vec2(0, size));
  const Vec2 pivot = rect.Pivot();
  // The anchored position places the pivot, not the edge: a vertical row with start 200, size 100
  // and pivot 0.5 gets y -250.
  rect.SetAnchoredPosition(horizontal ? Vec2(start + size * pivot.x, 0)
                                      : Vec2(0, -start - size * (1 - pivot.y)));
}

}  // namespace

void RecyclingList::Fields(FieldList& fields) {
  ScrollView::Fields(fields);
  fields.Add("spacing", spacing_);
  fields.Add("padding", padding_);
  fields.Add("lookAhead", lookAhead_);
  fields.Add("snap", snap_);
}

void RecyclingList::Reload() {
  tween::KillAllOf(*this);
  // No index fits the empty range 0 to -1, so all cells go back to waiting. A cell left visible
  // would keep its old contents, as RefreshCells skips rows that have one.
  HideOutside(0, -1);
  spans_.clear();
  float end = padding_.x;
  for (int i = 0, count = source_ ? source_->GetNumberOfCells() : 0; i < count; ++i) {
    // With padding (10, 20), spacing 5 and two rows of 100, the starts are 10 and 115, the last
    // row ends at 215 and the content is 235 long.
    spans_.push_back({i == 0 ? end : end + spacing_, source_->GetCellViewSize(i)});
    end = spans_.back().start + spans_.back().size;
  }
  // This pivot makes content shorter than the viewport rest at the left or top.
  Content().SetPivot({0, 1});
  PinToStart(Content(), Axis(), 0, end + padding_.y);
  SetScrollPosition(0);
}

void RecyclingList::Clear() {
  tween::KillAllOf(*this);
  spans_.clear();
  // The pool is emptied before the first cell is destroyed, so the loop runs over a list that
  // nothing else can reach.
  for (const Ref<ListCell>& cell : std::exchange(cells_, {})) {
    if (cell) cell->Object().Destroy();
  }
}

// A taken cell keeps index -1 until Show gives it its row, so a source must take just one per row:
// a second call with the same model could return the same cell.
RecyclingList::Taken RecyclingList::TakeCell(const ListCell& model) {
  for (const Ref<ListCell>& cell : cells_) {
    if (!cell || cell->IsVisible() || cell->model_ != &model) continue;
    cell->Object().SetActive(true);
    return {*cell, false};
  }
  ListCell& cell = Instantiate(model, &Content().Object());
  cell.model_ = model;
  cell.Object().SetActive(true);
  cells_.push_back(cell);
  return {cell, true};
}

ListCell* RecyclingList::CellAt(int dataIndex) const {
  for (const Ref<ListCell>& cell : cells_) {
    if (cell && cell->IsVisible() && cell->dataIndex_ == dataIndex) return cell.Get();
  }
  return nullptr;
}

float RecyclingList::ScrollPosition() const {
  return Horizontal() ? Offset().x : Range().y - Offset().y;
}

void RecyclingList::SetScrollPosition(float position) {
  const float range = Range()[Axis()];
  position = Clamp(position, 0.0f, range);
  StopMovement();
  // Both axes are filled in, and SetOffset drops the one that does not scroll.
  SetOffset({position, range - position});
  RefreshCells();
}

void RecyclingList::JumpToDataIndex(int dataIndex, const Jump& jump) {
  if (spans_.empty()) return;
  const Span span = spans_[Clamp(dataIndex, 0, CellCount() - 1)];
  const float margin = jump.useSpacing ? spacing_ : 0;
  // With start 300, size 100, spacing 10, a viewport of 500 and both offsets 0.5, this is 120 *
  // 0.5 - 10 = 50, and the wanted position is 300 + 50 - 250 = 100.
  const float inCell = (span.size + 2 * margin) * jump.cellOffset - margin;
  const float wanted = span.start + inCell - Viewport().Size()[Axis()] * jump.viewOffset;
  const float goal = Clamp(wanted, 0.0f, Range()[Axis()]);
  tween::KillAllOf(*this);
  if (jump.duration <= 0) return SetScrollPosition(goal);
  tween::Property(*this, &RecyclingList::ScrollPosition, &RecyclingList::SetScrollPosition, goal,
                  jump.duration)
      .SetEase(jump.ease)
      .SetUnscaled();
}

void RecyclingList::OnLateUpdate() {
  ScrollView::OnLateUpdate();
  // A ValueChanged handler, run by the base class, may have destroyed the list.
  if (IsGone()) return;
  RefreshCells();
  const float position = ScrollPosition();
  if (std::exchange(announcedPosition_, position) != position) Scrolled.Raise(position);
  const bool inside = position >= 0 && position <= Range()[Axis()];
  // Past an end the speed belongs to the spring, so it is cut only inside the range. Cutting it
  // makes IsScrolling false, which leads to the snap below.
  if (snap_ && !Dragging() && inside && std::abs(Velocity()[Axis()]) < kSnapSpeed) StopMovement();
  const bool scrolling = IsScrolling();
  // Snapping happens only on the change from scrolling to rest. A tween or a wheel step from rest
  // never sets a speed, so neither starts one.
  if (std::exchange(announcedScrolling_, scrolling) == scrolling) return;
  ScrollingChanged.Raise(scrolling);
  if (!scrolling && snap_ && !IsGone()) Snap();
}

void RecyclingList::Snap() {
  if (spans_.empty()) return;
  const float position = ScrollPosition();
  // Each row comes to rest where the first one starts, after the padding.
  const auto stop = [this](int i) {
    // The last rows may share a stop: starts 0, 100, 200, 300 and 400 with a range of 250 stop at
    // 0, 100, 200, 250 and 250.
    return Clamp(spans_[i].start - padding_.x, 0.0f, Range()[Axis()]);
  };
  int nearest = 0;
  for (int i = 1; i < CellCount(); ++i)
    if (std::abs(stop(i) - position) < std::abs(stop(nearest) - position)) nearest = i;
  const float goal = stop(nearest);
  tween::KillAllOf(*this);
  if (std::abs(goal - position) < 0.5f) return SetScrollPosition(goal);
  tween::Property(*this, &RecyclingList::ScrollPosition, &RecyclingList::SetScrollPosition, goal,
                  kSnapSeconds)
      .SetEase(Ease::OutQuad)
      .SetUnscaled();
}

int RecyclingList::IndexAt(float position) const {
  // Finds the last row that starts at or before the position; a gap belongs to the row before it.
  // With starts 10 and 115, 112 gives row 0 and 115 gives row 1. The search needs ascending
  // starts.
  const auto after = std::ranges::upper_bound(spans_, position, {}, &Span::start);
  return std::max(0, static_cast<int>(after - spans_.begin()) - 1);
}

void RecyclingList::RefreshCells() {
  if (!source_ || spans_.empty()) return;
  const float position = ScrollPosition();
  const int first = IndexAt(position - lookAhead_);
  const int last = IndexAt(position + Viewport().Size()[Axis()] + lookAhead_);
  // Hiding comes first so that the cells it frees can serve the rows shown next.
  HideOutside(first, last);
  for (int i = first; i <= last && i < CellCount(); ++i) {
    if (!CellAt(i)) Show(i);
  }
}

// The source fills the cell before its index is set, so it must go by its argument and not by
// DataIndex. The reordering stops at the first row without a cell: with 5 to 9 shown, adding 3
// puts it last, and adding 4 then moves 4 to 9 behind it.
void RecyclingList::Show(int dataIndex) {
  const Span span = spans_[dataIndex];
  ListCell& cell = source_->GetCellView(dataIndex);
  cell.dataIndex_ = dataIndex;
  PinToStart(cell.Rectangle(), Axis(), span.start, span.size);
  // Rows are drawn in their order, whichever cells show them.
  for (int i = dataIndex; ListCell* each = CellAt(i); ++i) each->Object().SetAsLastSibling();
  CellVisibilityChanged.Raise(cell);
}

void RecyclingList::HideOutside(int first, int last) {
  // Handlers of the signal may take new cells and grow the pool, so the loop goes by index. They
  // see DataIndex already at -1.
  for (size_t i = 0; i < cells_.size(); ++i) {
    ListCell* cell = cells_[i].Get();
    if (!cell || !cell->IsVisible() || (cell->dataIndex_ >= first && cell->dataIndex_ <= last))
      continue;
    cell->dataIndex_ = -1;
    cell->Object().SetActive(false);
    CellVisibilityChanged.Raise(*cell);
  }
}

}  // namespace engine
