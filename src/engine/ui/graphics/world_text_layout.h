#pragma once

#include <cstdint>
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

/// Where the texts that keep apart may stand, in screen pixels from the bottom left.
struct TextRoom {
  /// Each text stays whole inside it where it fits: the screen less a margin. None for no limit.
  std::optional<Rect> screen;
  /// What they leave clear wherever there is room elsewhere, such as the interface's panels.
  std::span<const Rect> keepClear;
  /// While set, each text stays whole inside its clear circle too.
  std::optional<ScreenOpening> opening;
};

/// Moves each box, in the order given, first by the least that leaves it clear of `keepClear`, and
/// then by the least, of at most one of its own heights and one of its widths, that leaves it clear
/// of the boxes before it too: a later text gives way to the earlier ones, above, below or beside,
/// whichever is nearer. A burst of texts over one spot so stays around that spot, and a box that
/// finds no room so near stays where the first move left it, to be drawn over the earlier ones. A
/// box always comes whole inside the room's screen and opening where it fits. A box gives no way to
/// the earlier ones of its own source (`sources`, one a box, when given; 0 for none), such as the
/// numbers over one target: it stands where it is, over them. The moves in screen pixels, one a
/// box.
std::vector<Vec2> SpreadApart(std::span<const Rect> boxes, const TextRoom& room,
                              std::span<const uintptr_t> sources = {});

/// For each box moved by its move, whether a later one covers part of it: a text that a newer one
/// was drawn over for want of room, and that would only blur the newer's outline.
std::vector<bool> CoveredByLater(std::span<const Rect> boxes, std::span<const Vec2> moves);

/// The scale that narrows `box` to at most a share of `opening`'s clear width, so that a text
/// seen close through a lens still reads whole; 1 when it fits or there is no opening.
float LensFit(const Rect& box, const std::optional<ScreenOpening>& opening);

/// `box` scaled by `scale` about its centre.
Rect ScaledAboutCentre(const Rect& box, float scale);

/// The world move that shifts what stands at `depth` on the screen by `pixels`.
Vec3 WorldShift(const Camera& camera, Vec2 centre, float depth, Vec2 pixels);

}  // namespace engine
