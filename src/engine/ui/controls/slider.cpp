/*
 * Keeps a number within a range and shows it through the anchors of two optional parts. Each
 * change of value goes through SetValueWithoutNotify, which rounds, clamps and re-anchors;
 * SetValue wraps it to raise the signal when the number has really changed. A drag is turned into
 * a share of the track, then into a value for SetValue.
 */
#include "engine/ui/controls/slider.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

void SetSpan(RectTransform& rect, int axis, float min, float max) {
  Anchors anchors = rect.GetAnchors();
  anchors.min[axis] = min;
  anchors.max[axis] = max;
  rect.SetAnchors(anchors);
}

}  // namespace

void Slider::Fields(FieldList& fields) {
  Control::Fields(fields);
  fields.Add("fill", fill_);
  fields.Add("handle", handle_);
  fields.Add("min", min_);
  fields.Add("max", max_);
  fields.Add("value", value_);
  fields.Add("wholeNumbers", wholeNumbers_);
  fields.Add("vertical", vertical_);
}

void Slider::OnFieldsChanged() {
  Control::OnFieldsChanged();
  // In a tree that is still being built the parts are not settled yet.
  if (Object().GetScene()) SetValueWithoutNotify(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) ValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounding comes before clamping, so a fractional end of the range can still be the value: with
  // a range of 0 to 2.5, 2.7 rounds to 3 and ends at 2.5.
  if (wholeNumbers_) value = static_cast<float>(RoundHalfEven(value));
  value_ = value > min_ ? std::min(value, max_) : min_;
  const float share = NormalizedValue();
  // The bool serves as the axis index: false is 0 for x, true is 1 for y.
  if (fill_) SetSpan(*fill_, vertical_, 0, share);
  if (handle_) SetSpan(*handle_, vertical_, share, share);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Clamps the old value into the new range, and notifies only if that moves it.
  SetValue(value_);
}

float Slider::NormalizedValue() const { return InverseLerp(min_, max_, value_); }

void Slider::OnDrag(const PointerEvent& event) {
  // TakesDrag has to come first, since it checks that there is a handle to take the parent of.
  const RectTransform* track = TakesDrag(event) ? handle_->Parent() : nullptr;
  if (!track) return;
  const int axis = vertical_;
  const float point = track->Object().InverseTransformPoint(Vec3(event.position, 0))[axis];
  const Rect span = track->LocalRect();
  SetValue(Lerp(min_, max_, InverseLerp(span.Min()[axis], span.Max()[axis], point)));
}

}  // namespace engine
