/*
 * Works out a rectangle's size and position from its anchors, pivot, size delta and anchored
 * position, and passes changes on to the rectangles below. `placedAt_` remembers where `Place`
 * last put the object, so any difference from its actual position is a move made from outside.
 * Setters therefore run in a fixed order: `AbsorbMove` takes such a move in, the value changes,
 * and `Place` writes the result. `known_` tells whether the anchored position can be relied on or
 * must be derived from the object.
 */
#include "engine/ui/rect_transform.h"

#include "engine/math/scalar.h"
#include "engine/ui/layout/layouts.h"

namespace engine {
namespace {

const Anchors kFill = {Vec2(0), Vec2(1)};

}  // namespace

template <>
void FieldTraits<Ref<RectTransform>>::Load(Ref<RectTransform>& reference, const DataNode& node,
                                           const LoadContext& context) {
  if (node.IsNull()) return reference.Reset();
  reference = RectTransform::OfAuthored(detail::ResolveObject(node, context));
}

RectTransform& RectTransform::Of(SceneObject& object) {
  auto* existing = object.GetComponent<RectTransform>();
  if (existing && existing->known_) return *existing;
  auto& rect =
      object.ChildCount() > 0 ? OfAuthored(object) : object.GetOrAddComponent<RectTransform>();
  if (object.GetScene()) rect.OnWake();
  return rect;
}

// The object's position becomes the offset from the middle of the parent. With `placedAt_` equal
// to the position and `known_` set, a later `AbsorbMove` keeps that offset, and `Place` then works
// out the size.
RectTransform& RectTransform::OfAuthored(SceneObject& object) {
  if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
  const Vec2 offset = object.LocalPosition();
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchors_ = kFill;
  rect.sizeDelta_ = rect.size_ = {};
  rect.anchoredPosition_ = offset;
  rect.placedAt_ = object.LocalPosition();
  rect.known_ = true;
  return rect;
}

void RectTransform::Fields(FieldList& fields) {
  if (known_) authored_ = {.anchor = anchors_, .pivot = pivot_, .size = sizeDelta_};
  authored_.offset = AnchoredPosition();
  fields.Add("anchor", authored_.anchor);
  fields.Add("pivot", authored_.pivot);
  fields.Add("offset", authored_.offset);
  fields.Add("size", authored_.size);
  fields.Add("margin", authored_.margin);
}

// The order matters, as each default rests on the value before it: a size without an anchor means
// the parent's center, neither means filling the parent, and the pivot defaults to the middle of
// the anchors.
void RectTransform::OnFieldsChanged() {
  anchors_ = authored_.anchor.value_or(authored_.size ? Anchors() : kFill);
  pivot_ = authored_.pivot.value_or((anchors_.min + anchors_.max) / 2.0f);
  sizeDelta_ = authored_.size.value_or(Vec2(IsStretched(0) ? 0 : 100, IsStretched(1) ? 0 : 100));
  anchoredPosition_ = authored_.offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!IsStretched(axis)) continue;
    if (!authored_.pivot) pivot_[axis] = 0.5f;
    const float before = authored_.margin[axis];
    const float both = before + authored_.margin[axis + 2];
    sizeDelta_[axis] -= both;
    // Margins of 10 and 30 with a pivot of 0.5 take 40 off the size and shift the pivot by 10 - 20
    // = -10. In a parent 200 wide the rectangle then spans 10 to 170.
    anchoredPosition_[axis] += before - both * pivot_[axis];
  }
  known_ = true;
  Place();
}

void RectTransform::Reauthor(const DataNode& node, const LoadContext& context) {
  known_ = false;
  const FieldList fields = FieldList::Of(*this);
  // Cleared only after the list is built, since `Fields` writes current values into `authored_`;
  // what `node` omits then counts as missing.
  authored_ = {};
  fields.Load(node, context);
  OnFieldsChanged();
}

void RectTransform::SetAnchors(Anchors anchors) {
  // Without this, `Place` would put an object that was moved from outside back where it was.
  AbsorbMove();
  anchors_ = anchors;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  AbsorbMove();
  pivot_ = pivot;
  Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  AbsorbMove();
  anchoredPosition_ = position;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  AbsorbMove();
  sizeDelta_ = sizeDelta;
  Place();
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - (anchors_.max - anchors_.min) * ParentRect().Size());
}

void RectTransform::SetSizeAlong(int axis, float size) {
  if (size == size_[axis]) return;
  Vec2 sizeDelta = sizeDelta_;
  sizeDelta[axis] = size - (anchors_.max - anchors_.min)[axis] * ParentRect().Size()[axis];
  SetSizeDelta(sizeDelta);
}

void RectTransform::FixSizeAlong(int axis, float size) {
  if (IsStretched(axis)) {
    Anchors closed = anchors_;
    // The anchors meet at the point that `PivotAnchor` already used, so the pivot stays put: 0 and
    // 1 with a pivot of 0.25 both become 0.25.
    closed.min[axis] = closed.max[axis] = Lerp(closed.min[axis], closed.max[axis], pivot_[axis]);
    SetAnchors(closed);
  }
  SetSizeAlong(axis, size);
}

void RectTransform::FillParent() {
  AbsorbMove();
  anchors_ = kFill;
  anchoredPosition_ = sizeDelta_ = {};
  Place();
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Bounds box =
      Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(Object().WorldMatrix());
  return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  // The box rules out a rectangle scaled to nothing, which has no inverse.
  return WorldRect().Contains(point) &&
         LocalRect().Contains(Object().InverseTransformPoint(Vec3(point, Object().Position().z)));
}

RectTransform* RectTransform::Parent() const {
  const SceneObject* parent = Object().Parent();
  return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

// The size is applied on every call, but the position only for a new slot, so a repeated layout
// pass does not disturb a child that is being moved.
void RectTransform::SetSlot(int axis, float min, float size) {
  const bool isNew = std::exchange(slots_[axis], Vec2(min, size)) != Vec2(min, size);
  SetSizeAlong(axis, size);
  if (!isNew) return;
  Vec3 position = Object().LocalPosition();
  position[axis] = min + size * pivot_[axis];
  Object().SetLocalPosition(position);
}

void RectTransform::OnWake() {
  AbsorbMove();
  Place();
}

void RectTransform::OnAncestryChanged() {
  // An object that was moved for its new parent stays there; any other keeps its anchored position.
  if (OutsideMove() != Vec2()) known_ = false;
  // Forgotten slots let a layout group place the child again even if the numbers come out the
  // same.
  slots_ = {};
  AbsorbMove();
  Place();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = Parent();
  return parent ? parent->LocalRect() : Rect();
}

Vec2 RectTransform::PivotAnchor(const Rect& parent) const {
  return parent.Min() + parent.Size() * (anchors_.min + (anchors_.max - anchors_.min) * pivot_);
}

void RectTransform::AbsorbMove() {
  const Vec2 position = Object().LocalPosition();
  // Must come before `placedAt_` is updated, because `AnchoredPosition` measures the outside move
  // against it. If nothing is known yet, the offset is chosen so that `Place` leaves the object
  // where it stands.
  anchoredPosition_ = known_ ? AnchoredPosition() : position - PivotAnchor(ParentRect());
  placedAt_ = position;
  known_ = true;
}

void RectTransform::Place() {
  const Rect parent = ParentRect();
  size_ = sizeDelta_ + (anchors_.max - anchors_.min) * parent.Size();
  placedAt_ = PivotAnchor(parent) + anchoredPosition_;
  if (OutsideMove() != Vec2())
    Object().SetLocalPosition(Vec3(placedAt_, Object().LocalPosition().z));
  const Rect now = LocalRect();
  const Rect before = std::exchange(placedRect_, now);
  // Stops the walk down the tree. The rectangle is relative to the pivot, so a mere move ends here
  // too, and the children travel with their parent.
  if (now == before) return;
  InvalidateLayout();
  PlaceChildrenOf(Object(), {now.x != before.x || now.width != before.width,
                             now.y != before.y || now.height != before.height});
}

void RectTransform::PlaceChildrenOf(const SceneObject& object, glm::bvec2 changedAxes) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    auto* child = object.Child(i).GetComponent<RectTransform>();
    if (!child) {
      // An object without a rectangle is passed through, since `Parent` skips it as well when it
      // looks upward.
      PlaceChildrenOf(object.Child(i), changedAxes);
    } else if (child->known_) {
      // A slot is measured in the parent's space, so it lapses on an axis where the parent's
      // rectangle changed, and the next arranging sets the position anew.
      if (changedAxes.x) child->slots_[0].reset();
      if (changedAxes.y) child->slots_[1].reset();
      child->AbsorbMove();
      child->Place();
    }
  }
}

}  // namespace engine
