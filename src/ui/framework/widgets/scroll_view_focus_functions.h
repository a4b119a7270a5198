#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class ScrollView;
class Tween;
}  // namespace engine

/// Scrolls a view so that something is as near to its middle as it can be. A point is measured from
/// the content's bottom left corner.
namespace zavudu::ScrollViewFocusFunctions {

/// A normalized position; an axis that cannot scroll keeps its own.
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view, engine::Vec2 point);
engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& view,
                                            const engine::RectTransform& item);

void FocusAtPoint(engine::ScrollView& view, engine::Vec2 point);
void FocusOnItem(engine::ScrollView& view, const engine::RectTransform& item);
/// Ends the view's other tweens, and scrolls to a normalized position.
engine::Tween& LerpToScrollPositionRoutine(engine::ScrollView& view, engine::Vec2 normalized,
                                           float duration);
engine::Tween& FocusAtPointRoutine(engine::ScrollView& view, engine::Vec2 point, float duration);
/// Ends the view's other tweens.
engine::Tween& FocusOnItemTween(engine::ScrollView& view, const engine::RectTransform& item,
                                float duration);

}  // namespace zavudu::ScrollViewFocusFunctions
