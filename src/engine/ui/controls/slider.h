#pragma once

#include "engine/base/signal.h"
#include "engine/ui/input/control.h"

namespace engine {

/// Shows a value by how much of its parent the fill covers, from the left or the bottom, and by
/// where in its parent the handle is. Without a handle it is a progress bar, and takes no touches.
class Slider final : public Control {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;
  bool CatchesTouches() const override { return static_cast<bool>(handle_); }

  float Value() const { return value_; }
  /// Clamped to the range; not-a-number counts as its start.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  /// From 0 to 1.
  float NormalizedValue() const;
  /// Null when there is none.
  RectTransform* FillRect() const { return fill_.Get(); }

  Signal<float> ValueChanged;

 private:
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrag(const PointerEvent&) const override { return handle_ && IsUsable(); }
  void OnDrag(const PointerEvent& event) override;
  void OnAncestryChanged() override { SetValueWithoutNotify(value_); }

  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool vertical_ = false;
};

}  // namespace engine
