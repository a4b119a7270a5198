#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "engine/render/render_queue.h"

namespace engine {

class Camera;
class WorldText;

/// Where a text that keeps apart stands on the screen, in pixels from the bottom left.
struct ScreenBox {
  Rect rect;
  /// The distance along the camera's forward; negative behind it.
  float depth = 0;
};

/// The screen box of a shown text, or none when it is behind the camera or shows nothing.
std::optional<ScreenBox> ScreenBoxOf(const WorldText& text, const Camera& camera);

/// Moves each box, in the order given, by the least that leaves it clear of the boxes before it and
/// of `keepClear`, and, within `opening`, whole inside its clear circle: a later text gives way to
/// the earlier ones, up or down, whichever is nearer. A box that no such move clears is only
/// brought inside the circle, and may overlap. The moves in screen pixels, one a box.
std::vector<Vec2> SpreadApart(std::span<const Rect> boxes, std::span<const Rect> keepClear,
                              const std::optional<ScreenOpening>& opening);

/// The scale that narrows `box` to at most a share of `opening`'s clear width, so that a text
/// seen close through a lens still reads whole; 1 when it fits or there is no opening.
float LensFit(const Rect& box, const std::optional<ScreenOpening>& opening);

/// `box` scaled by `scale` about its centre.
Rect ScaledAboutCentre(const Rect& box, float scale);

/// The world move that shifts what stands at `depth` on the screen by `pixels`.
Vec3 WorldShift(const Camera& camera, Vec2 centre, float depth, Vec2 pixels);

}  // namespace engine
