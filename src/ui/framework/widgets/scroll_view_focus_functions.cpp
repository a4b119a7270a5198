/*
 * Turns a point or an item into a normalized scroll position, then either jumps there or tweens to
 * it. The item forms reduce to the point form, and both tweening forms end in
 * LerpToScrollPositionRoutine. The target is worked out once at the call, so content that moves or
 * grows during a tween is not followed.
 */
#include "ui/framework/widgets/scroll_view_focus_functions.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace zavudu::ScrollViewFocusFunctions {

using engine::Vec2;

Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view, Vec2 point) {
  const Vec2 scale(view.Content().Object().LocalScale());
  const Vec2 viewport = view.Viewport().Size();
  const Vec2 range = view.Content().Size() * scale - viewport;
  Vec2 position = view.NormalizedPosition();
  for (const int axis : {0, 1}) {
    // Content no larger than the viewport has no range to divide by, so that axis keeps its
    // position, as does one with scrolling turned off.
    if (range[axis] <= 0 || !(axis == 0 ? view.Horizontal() : view.Vertical())) continue;
    // With content 1000 wide at scale 1 and a viewport of 400, the range is 600: point 500 gives
    // (500 - 200) / 600 = 0.5, and point 100 gives a negative value, clamped to 0.
    position[axis] = engine::Clamp01((point * scale - viewport / 2.0f)[axis] / range[axis]);
  }
  return position;
}

Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view,
                                    const engine::RectTransform& item) {
  const engine::RectTransform& content = view.Content();
  const engine::Vec3 centre = item.Object().TransformPoint({item.LocalRect().Center(), 0});
  const Vec2 local(content.Object().InverseTransformPoint(centre));
  // Local coordinates count from the content's pivot; adding size times pivot moves the origin to
  // the bottom left corner. The sum is unscaled, as the point form applies the scale itself.
  return CalculateFocusedScrollPosition(view, local + content.Size() * content.Pivot());
}

void FocusAtPoint(engine::ScrollView& view, Vec2 point) {
  view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, point));
}

void FocusOnItem(engine::ScrollView& view, const engine::RectTransform& item) {
  view.SetNormalizedPosition(CalculateFocusedScrollPosition(view, item));
}

engine::Tween& LerpToScrollPositionRoutine(engine::ScrollView& view, Vec2 normalized,
                                           float duration) {
  engine::tween::KillAllOf(view);
  return engine::tween::Scroll(view, normalized, duration);
}

engine::Tween& FocusAtPointRoutine(engine::ScrollView& view, Vec2 point, float duration) {
  return LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, point), duration);
}

engine::Tween& FocusOnItemTween(engine::ScrollView& view, const engine::RectTransform& item,
                                float duration) {
  return LerpToScrollPositionRoutine(view, CalculateFocusedScrollPosition(view, item), duration);
}

}  // namespace zavudu::ScrollViewFocusFunctions
