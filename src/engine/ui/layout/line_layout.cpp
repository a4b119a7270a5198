/*
 * Sets children one after another along `axis_` and aligns each on its own across it. Along the
 * line, the fixed sizes and gaps are added up first, then the spare length is divided by shares,
 * and last the children are placed from the aligned start.
 */
#include "engine/ui/layout/line_layout.h"

#include <algorithm>

namespace engine {

void LineLayout::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  fields.Add("expand", expand_);
}

float LineLayout::ShareOf(const Child& child, int axis) const {
  // Across the line a share is just 1 or 0: fill the room or keep the size.
  if (axis != axis_) return Includes(expand_, axis) || child.rect->IsStretched(axis);
  return child.flexible > 0 ? child.flexible : Includes(expand_, axis);
}

float LineLayout::ContentSize(int axis) const {
  float size = 0;
  for (const Child& child : children_) {
    // A child that fills counts as 0 but keeps its gap: 50, a flexible one and 30 with gaps of 10
    // come to 100.
    const float own = ShareOf(child, axis) > 0 ? 0 : child.rect->Size()[axis];
    const float gap = &child == &children_.front() ? 0 : Spacing()[axis];
    size = axis == axis_ ? size + gap + own : std::max(size, own);
  }
  return size;
}

void LineLayout::PlaceChildren(int axis) {
  if (axis == axis_) return PlaceAlong();
  for (const Child& child : children_) {
    const float size = ShareOf(child, axis) > 0 ? Room(axis) : child.rect->Size()[axis];
    Place(*child.rect, axis, AlignedStart(axis, size), size);
  }
}

float LineLayout::LengthOf(const Child& child, float spare, float shares) const {
  const float share = ShareOf(child, axis_);
  if (share <= 0) return child.rect->Size()[axis_];
  // With 300 to spare, shares of 1 and 2 get 100 and 200; a maximum of 150 on the second leaves 50
  // empty.
  const float length = spare * share / shares;
  return child.maxLength > 0 ? std::min(length, child.maxLength) : length;
}

void LineLayout::PlaceAlong() {
  float shares = 0;
  for (const Child& child : children_) shares += ShareOf(child, axis_);
  const float spare = shares > 0 ? std::max(0.0f, Room(axis_) - ContentSize(axis_)) : 0;
  float filled = Spacing()[axis_] * static_cast<float>(children_.size() - 1);
  for (const Child& child : children_) filled += LengthOf(child, spare, shares);
  float start = AlignedStart(axis_, filled);
  for (const Child& child : children_) {
    const float length = LengthOf(child, spare, shares);
    Place(*child.rect, axis_, start, length);
    start += length + Spacing()[axis_];
  }
}

}  // namespace engine
