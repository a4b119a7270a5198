#pragma once

#include "engine/base/signal.h"
#include "engine/ui/input/control.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };
constexpr const char* EnumNames(ScrollDirection) { return "Horizontal Vertical Both"; }

/// Lets a finger or the wheel move its content inside the content's parent, the viewport, and clips
/// it. The content glides on when let go and springs back at its ends, in real time. Content
/// smaller than the viewport rests where its pivot says. A drag ends the view's tweens.
class ScrollView : public Control {
 public:
  void Fields(FieldList& fields) override;
  bool ClipsChildren() const override { return true; }

  RectTransform& Content() const { return *content_; }
  RectTransform& Viewport() const { return *Ref<RectTransform>(content_->Parent()); }
  bool Horizontal() const { return Scrolls(0); }
  bool Vertical() const { return Scrolls(1); }

  /// 0 shows the content's left or bottom end, and 1 its right or top end; 0 when all of it shows.
  /// An axis that does not scroll is not set.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  void StopMovement() { velocity_ = {}; }
  /// While it is dragged or gliding.
  bool IsScrolling() const { return dragging_ || velocity_ != Vec2(); }

  /// Raised late in each frame in which the content has moved, with the normalized position.
  Signal<Vec2> ValueChanged;

 protected:
  /// How much of the content does not fit, and how far the viewport is from its left and bottom.
  Vec2 Range() const { return glm::max(Excess(), Vec2()); }
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  void OnLateUpdate() override;
  void OnDisable() override;
  bool Dragging() const { return dragging_; }
  /// Layout units a second.
  Vec2 Velocity() const { return velocity_; }

 private:
  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  bool TakesDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  bool OnWheel(float notches) override;

  bool Scrolls(int axis) const {
    return direction_ == ScrollDirection::Both || static_cast<int>(direction_) == axis;
  }
  Vec2 Excess() const;
  Vec2 InViewport(Vec2 screenPoint) const;
  void Glide(float seconds);

  Ref<RectTransform> content_;
  ScrollDirection direction_ = ScrollDirection::Vertical;
  bool elastic_ = true;
  bool dragging_ = false;
  /// The offset plus the finger's place in the viewport, which a drag keeps constant.
  Vec2 grip_;
  Vec2 velocity_;
  Vec2 lastOffset_;
};

}  // namespace engine
