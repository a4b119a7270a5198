#pragma once

#include <array>
#include <optional>

#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/anchors.h"

namespace engine {

/// Gives its object a rectangle, anchored in the nearest rectangle above it. The object's position
/// is the rectangle's pivot, and either may be set: moving the object changes the anchored
/// position. All of it is up to date at once, apart from what layout groups have still to arrange.
class RectTransform final : public Component {
 public:
  /// The object's rectangle; one that has to be added is 100 x 100 about the object's position,
  /// or fills the parent when the object has children.
  static RectTransform& Of(SceneObject& object);
  /// The same for an authored object, where a missing rectangle fills its parent.
  static RectTransform& OfAuthored(SceneObject& object);

  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;
  /// Takes the fields of `node` as if they were all that was ever authored.
  void Reauthor(const DataNode& node, const LoadContext& context);

  // Each of these setters leaves the other three values as they are.
  Anchors GetAnchors() const { return anchors_; }
  void SetAnchors(Anchors anchors);
  /// In fractions of the rectangle.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// The pivot's offset from its place between the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_ + OutsideMove(); }
  void SetAnchoredPosition(Vec2 position);
  /// What the size has beyond the span of the anchors.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  /// These keep the anchors.
  void SetSize(Vec2 size);
  void SetSizeAlong(int axis, float size);
  void SetWidth(float width) { SetSizeAlong(0, width); }
  void SetHeight(float height) { SetSizeAlong(1, height); }
  /// Takes a size that no longer follows the parent's: stretched anchors close on the pivot.
  void FixSizeAlong(int axis, float size);
  /// Covers the parent exactly.
  void FillParent();
  bool IsStretched(int axis) const { return anchors_.min[axis] != anchors_.max[axis]; }

  /// In the object's own space.
  Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  /// The box around it in the world's x and y, which on a screen canvas are pixels.
  Rect WorldRect() const;
  bool ContainsWorldPoint(Vec2 point) const;
  /// Null when nothing above has a rectangle.
  RectTransform* Parent() const;

  /// For layout groups: spans `size` from `min` in the parent's space. Being given the same slot
  /// again changes nothing, so a child can be tweened out of its place.
  void SetSlot(int axis, float min, float size);

 private:
  /// The fields, from which the missing values are worked out.
  struct Authored {
    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    Vec2 offset;
    Vec4 margin;
  };

  void OnWake() override;
  void OnDisable() override { slots_ = {}; }
  void OnAncestryChanged() override;

  Vec2 OutsideMove() const { return Vec2(Object().LocalPosition()) - placedAt_; }
  Rect ParentRect() const;
  Vec2 PivotAnchor(const Rect& parent) const;
  /// Takes a position that was set on the object into the anchored position.
  void AbsorbMove();
  void Place();
  static void PlaceChildrenOf(const SceneObject& object, glm::bvec2 changedAxes);

  Authored authored_;
  Anchors anchors_;
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100};
  Vec2 size_{100};
  /// The local position and rectangle that were last worked out.
  Vec2 placedAt_;
  Rect placedRect_;
  std::array<std::optional<Vec2>, 2> slots_;
  /// False while the anchored position is still to be taken from the fields or the object.
  bool known_ = false;
};

/// A path to any object: one without a rectangle gets one that fills its parent.
template <>
void FieldTraits<Ref<RectTransform>>::Load(Ref<RectTransform>& reference, const DataNode& node,
                                           const LoadContext& context);

}  // namespace engine
