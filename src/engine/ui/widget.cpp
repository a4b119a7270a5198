/*
 * Finds a widget's rectangle on first use and keeps it, and turns or scales its picture about its
 * middle.
 */
#include "engine/ui/widget.h"

namespace engine {

RectTransform& Widget::Rectangle() const {
  if (!rectangle_) rectangle_ = RectTransform::Of(Object());
  return *rectangle_;
}

void Widget::AddMotion(PaintState& state, float scale, float degrees) const {
  const Vec3 middle = Object().TransformPoint(Vec3(Rectangle().LocalRect().Center(), 0));
  // Multiplied on the right, so this acts before the motion already in the state.
  state.motion *= ComposeMatrix(middle, AngleAxis(degrees, Object().Forward()), Vec3(scale)) *
                  ComposeMatrix(-middle, {}, Vec3(1));
}

}  // namespace engine
