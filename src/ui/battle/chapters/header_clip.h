#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace zavudu {

/// Puts `header` in a clip that ends at the header's top edge where it rests, so that it shows only
/// below that line as it slides in from above or out upwards: above stand the bar of the player's
/// money and the screen's edge, which a title sliding by ran under. The header keeps its parent's
/// frame, so its layout is unchanged. Done once for an object that outlives its screens; later
/// calls measure the line again, as a window turned on its side moves the header's place.
/// `toRest` is how far the header's anchored position is from its rest, in its parent's units.
void ClipAboveItsPlace(engine::RectTransform& header, engine::Vec2 toRest = {});

}  // namespace zavudu
