#include "engine/ui/layout/line_layout.h"

#include <algorithm>

namespace engine {

void LineLayout::Fields(FieldList& fields) {
  LayoutGroup::Fields(fields);
  fields.Add("expand", expand_);
}

float LineLayout::ShareOf(const Child& child, int axis) const {
  if (axis != axis_) return Includes(expand_, axis) || child.rect->IsStretched(axis);
  return child.flexible > 0 ? child.flexible : Includes(expand_, axis);
}

float LineLayout::ContentSize(int axis) const {
  float size = 0;
  for (const Child& child : children_) {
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

void LineLayout::PlaceAlong() {
  float shares = 0;
  for (const Child& child : children_) shares += ShareOf(child, axis_);
  const float taken = ContentSize(axis_);
  const float spare = shares > 0 ? std::max(0.0f, Room(axis_) - taken) : 0;
  float start = AlignedStart(axis_, taken + spare);
  for (const Child& child : children_) {
    const float share = ShareOf(child, axis_);
    const float size = share > 0 ? spare * share / shares : child.rect->Size()[axis_];
    Place(*child.rect, axis_, start, size);
    start += size + Spacing()[axis_];
  }
}

}  // namespace engine
