/*
 * Builds the tweens that carry one property of a UI object to an end value over a duration. Most
 * just pair the property's getter and setter and leave the rest to Property; the move along a
 * single axis has no such pair, so it builds its own and goes through To.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"

namespace engine::tween {

ValueTween& AnchoredMove(RectTransform& rect, Vec2 position, float duration) {
  return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                  position, duration);
}

ValueTween& AnchoredMove(RectTransform& rect, Axis axis, float position, float duration) {
  // The enum's value is used directly as the vector's index, so it must be 0 or 1.
  const int index = static_cast<int>(axis);
  const auto get = [&rect, index] { return rect.AnchoredPosition()[index]; };
  const auto set = [&rect, index](float value) {
    // Reads the position anew at each step and replaces one part, so tweens on the two axes can
    // run at once without undoing each other. At (10, 40), writing 25 to index 0 gives (25, 40).
    Vec2 whole = rect.AnchoredPosition();
    whole[index] = value;
    rect.SetAnchoredPosition(whole);
  };
  return To(rect, get, set, position, duration);
}

ValueTween& SizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration) {
  return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta,
                  duration);
}

ValueTween& Fade(CanvasGroup& group, float alpha, float duration) {
  return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

ValueTween& Fade(Graphic& graphic, float alpha, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

ValueTween& Tint(Graphic& graphic, Color color, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

ValueTween& Fill(UiImage& image, float amount, float duration) {
  return Property(image, &UiImage::FillAmount, &UiImage::SetFillAmount, amount, duration);
}

ValueTween& Slide(Slider& slider, float value, float duration) {
  return Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

ValueTween& Scroll(ScrollView& view, Vec2 normalizedPosition, float duration) {
  return Property(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition,
                  normalizedPosition, duration);
}

}  // namespace engine::tween
