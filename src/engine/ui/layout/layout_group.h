#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// How a child of a layout group differs from its siblings.
class LayoutElement final : public Widget {
 public:
  void Fields(FieldList& fields) override {
    fields.Add("ignore", ignore_);
    fields.Add("flexible", flexible_);
    fields.Add("maxLength", maxLength_);
  }

  /// Whether the group leaves it where its anchors put it.
  bool Ignore() const { return ignore_; }
  /// Its share of a line's spare length, in place of a length of its own; 0 for none.
  float Flexible() const { return flexible_; }
  /// The most that its share gives it, in layout units; 0 for no limit. What it leaves of its
  /// share stays empty.
  float MaxLength() const { return maxLength_; }

 private:
  bool ignore_ = false;
  float flexible_ = 0;
  float maxLength_ = 0;
};

/// Places its active children that have rectangles, in sibling order.
class LayoutGroup : public Widget {
 public:
  void Fields(FieldList& fields) override;

  /// Left, bottom, right and top.
  Vec4 Padding() const { return padding_; }
  void SetPadding(Vec4 padding);
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  void SetAlignment(Alignment alignment);

  void FitContent(int axis) final;
  void ArrangeChildren(int axis) final;

 protected:
  struct Child {
    RectTransform* rect;
    float flexible;
    /// 0 for no limit.
    float maxLength;
  };

  /// The children's extent along `axis`, without the padding.
  virtual float ContentSize(int axis) const = 0;
  virtual void PlaceChildren(int axis) = 0;

  /// The length inside the padding.
  float Room(int axis) const;
  /// How far in from the left or the top the alignment puts something of that size.
  float AlignedStart(int axis, float size) const;
  /// Puts `child` at `start` from the left or the top of the room.
  void Place(RectTransform& child, int axis, float start, float size) const;

  std::vector<Child> children_;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CollectChildren();

  Vec4 padding_;
  Vec2 spacing_;
  Alignment alignment_ = Alignment::Center;
  Axes fit_ = Axes::None;
};

}  // namespace engine
