/*
 * Gathers the children that take part, measures them through the subclass's `ContentSize` and has
 * its `PlaceChildren` set them out, one axis per call. Fitting and arranging both collect afresh,
 * so `children_` and its pointers are current whenever a subclass reads them. The group lists
 * itself with `Layouts` while it is enabled.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layouts.h"

namespace engine {

void LayoutGroup::Fields(FieldList& fields) {
  fields.Add("padding", padding_);
  fields.Add("spacing", spacing_);
  fields.Add("align", alignment_);
  fields.Add("fit", fit_);
}

void LayoutGroup::SetPadding(Vec4 padding) {
  padding_ = padding;
  InvalidateLayout();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  InvalidateLayout();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  InvalidateLayout();
}

void LayoutGroup::FitContent(int axis) {
  if (!Includes(fit_, axis)) return;
  CollectChildren();
  Rectangle().FixSizeAlong(axis, padding_[axis] + ContentSize(axis) + padding_[axis + 2]);
}

void LayoutGroup::ArrangeChildren(int axis) {
  CollectChildren();
  // Subclasses may count on at least one child when they place.
  if (!children_.empty()) PlaceChildren(axis);
}

float LayoutGroup::Room(int axis) const {
  return Rectangle().Size()[axis] - padding_[axis] - padding_[axis + 2];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
  const float fraction = FractionOf(alignment_)[axis];
  // Starts run down from the top while alignment fractions run up from the bottom, hence the flip
  // for y: in a room of 300, content of 100 starts at 0 for Top and at 200 for Bottom.
  return (Room(axis) - size) * (axis == 0 ? fraction : 1 - fraction);
}

void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) const {
  const Rect own = Rectangle().LocalRect();
  child.SetSlot(
      axis, axis == 0 ? own.x + padding_.x + start : own.Max().y - padding_.w - start - size, size);
}

void LayoutGroup::OnEnable() { Get<Layouts>().Add(*this); }

void LayoutGroup::OnDisable() { Get<Layouts>().Remove(*this); }

void LayoutGroup::CollectChildren() {
  children_.clear();
  for (int i = 0; i < Object().ChildCount(); ++i) {
    const SceneObject& child = Object().Child(i);
    // Looks at the child's own switch, so a group under a hidden parent can still be laid out.
    auto* rect = child.ActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    const auto* element = child.GetComponent<LayoutElement>();
    if (element && element->Ignore()) continue;
    children_.push_back(
        {rect, element ? element->Flexible() : 0, element ? element->MaxLength() : 0});
  }
}

}  // namespace engine
