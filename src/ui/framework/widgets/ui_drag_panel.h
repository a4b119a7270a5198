/*
 * Tracks one drag on a panel and reports its scaled distance from the press point. Pressing,
 * releasing and disabling all go through SetDragging, which zeroes the offset, so Delta must be
 * read before the release.
 */
#pragma once

#include "engine/ui/input/control.h"

namespace zavudu {

/// Turns a drag into a scaled offset.
class UIDragPanel final : public engine::Control {
 public:
  void Fields(engine::FieldList& fields) override {
    Control::Fields(fields);
    fields.Add("sensitivity", sensitivity_);
  }

  bool IsDragging() const { return isDragging_; }
  /// All the way since the press, not one frame's step.
  engine::Vec2 Delta() const { return delta_; }

 private:
  void OnPointerDown(const engine::PointerEvent&) override { SetDragging(true); }
  void OnPointerUp(const engine::PointerEvent&) override { SetDragging(false); }
  // A panel hidden in mid-drag would otherwise still report dragging.
  void OnDisable() override { SetDragging(false); }
  bool TakesDrag(const engine::PointerEvent&) const override { return true; }
  void OnDrag(const engine::PointerEvent& event) override {
    // Measured from the press, so events do not add up: 100 units at sensitivity 0.3 give 30,
    // however many events came between.
    delta_ = (event.position - event.pressPosition) * sensitivity_;
  }

  void SetDragging(bool dragging) {
    isDragging_ = dragging;
    delta_ = {};
  }

  float sensitivity_ = 0.3f;
  engine::Vec2 delta_;
  bool isDragging_ = false;
};

}  // namespace zavudu
