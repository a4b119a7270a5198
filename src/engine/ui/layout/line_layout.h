#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

/// Lines its children up. They keep their sizes, except that flexible ones share what is left of
/// the line, each up to its maximum length, and that across it those with stretched anchors fill
/// the room. Along an axis that is expanded, all of them do so. The line is aligned as it is
/// filled, what the maximum lengths leave over included.
class LineLayout : public LayoutGroup {
 public:
  void Fields(FieldList& fields) override;

 protected:
  explicit LineLayout(int axis) : axis_(axis) {}

 private:
  float ContentSize(int axis) const override;
  void PlaceChildren(int axis) override;
  /// 0 for a child that keeps its size along `axis`.
  float ShareOf(const Child& child, int axis) const;
  void PlaceAlong();
  /// The child's length along the line, given the line's spare length and its total of shares.
  float LengthOf(const Child& child, float spare, float shares) const;

  int axis_;
  Axes expand_ = Axes::None;
};

/// From left to right.
class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

/// From the top down.
class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

}  // namespace engine
