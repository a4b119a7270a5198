/*
 * Declares tweens for the properties of UI objects, each returned by reference so that the caller
 * can go on to adjust it.
 */
#pragma once

#include "engine/tween/tweens.h"

namespace engine {

// References need no more than these names, but a caller that passes a derived object as a Graphic
// must include its full type.
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollView;
class Slider;
class UiImage;

namespace tween {

ValueTween& AnchoredMove(RectTransform& rect, Vec2 position, float duration);
ValueTween& AnchoredMove(RectTransform& rect, Axis axis, float position, float duration);
ValueTween& SizeDelta(RectTransform& rect, Vec2 sizeDelta, float duration);
ValueTween& Fade(CanvasGroup& group, float alpha, float duration);
/// Of an image or a text.
ValueTween& Fade(Graphic& graphic, float alpha, float duration);
ValueTween& Tint(Graphic& graphic, Color color, float duration);
ValueTween& Fill(UiImage& image, float amount, float duration);
ValueTween& Slide(Slider& slider, float value, float duration);
ValueTween& Scroll(ScrollView& view, Vec2 normalizedPosition, float duration);

}  // namespace tween
}  // namespace engine
