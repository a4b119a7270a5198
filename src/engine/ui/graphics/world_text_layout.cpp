#include "engine/ui/graphics/world_text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/graphics/world_text.h"

namespace engine {
namespace {

/// Pixels left between the glyphs of a text that gives way and what it gives way to: room for
/// both texts' outlines.
constexpr float kGap = 10;
/// The share of a lens's clear width that a text in it takes at most.
constexpr float kMostOfTheLens = 0.8f;
/// Steps towards an opening's centre; each takes the farthest corner to the circle.
constexpr int kCircleSteps = 8;
/// Rounding that a move may take past its limit.
constexpr float kSlack = 0.5f;

Rect Shifted(Rect rect, Vec2 by) { return {rect.x + by.x, rect.y + by.y, rect.width, rect.height}; }

/// The least move that brings `box` whole inside the circle, or onto its centre when the box is
/// larger than the circle.
Vec2 IntoCircle(const Rect& box, Vec2 centre, float radius) {
  const Vec2 half = box.Size() / 2.0f;
  if (glm::length(half) >= radius) return centre - box.Center();
  Vec2 middle = box.Center();
  for (int step = 0; step < kCircleSteps; ++step) {
    const Vec2 away = middle - centre;
    const Vec2 corner = middle + Vec2(away.x < 0 ? -half.x : half.x, away.y < 0 ? -half.y : half.y);
    const float beyond = glm::distance(corner, centre) - radius;
    if (beyond <= 0) break;
    // Half a pixel further, so that rounding leaves the corner inside.
    middle += glm::normalize(centre - corner) * (beyond + 0.5f);
  }
  return middle - box.Center();
}

/// The least move that brings `box` whole inside `bounds`, or centres it on an axis where it is
/// larger.
Vec2 IntoRect(const Rect& box, const Rect& bounds) {
  Vec2 move(0);
  for (int axis = 0; axis < 2; ++axis) {
    const float low = bounds.Min()[axis] - box.Min()[axis];
    const float high = bounds.Max()[axis] - box.Max()[axis];
    if (low > high)
      move[axis] = (low + high) / 2;
    else
      move[axis] = std::clamp(0.0f, low, high);
  }
  return move;
}

/// The room's screen and opening brought to bear on a move of `box`: the least further move that
/// brings it whole inside both, where it fits.
Vec2 Fitted(const Rect& box, Vec2 move, const TextRoom& room) {
  if (room.screen) move += IntoRect(Shifted(box, move), *room.screen);
  if (room.opening)
    move += IntoCircle(Shifted(box, move), room.opening->centre, room.opening->clear);
  return move;
}

/// The least move of `box` that leaves it clear of `others`, fitted to the room, among staying and
/// standing just above, below, left or right of one of them; with `most`, no further than that on
/// each axis before fitting. The fitted stay when no such move clears it.
Vec2 NearestClear(const Rect& box, Vec2 stay, std::span<const Rect> others, const TextRoom& room,
                  const std::optional<Vec2>& most) {
  std::vector<Vec2> tries{stay};
  for (const Rect& other : others) {
    tries.emplace_back(0, other.Max().y + kGap - box.y);
    tries.emplace_back(0, other.y - kGap - box.Max().y);
    tries.emplace_back(other.x - kGap - box.Max().x, 0);
    tries.emplace_back(other.Max().x + kGap - box.x, 0);
  }
  std::optional<Vec2> best;
  for (const Vec2& tried : tries) {
    if (most && (std::abs(tried.x) > most->x + kSlack || std::abs(tried.y) > most->y + kSlack))
      continue;
    const Vec2 move = Fitted(box, tried, room);
    const Rect moved = Shifted(box, move);
    if (std::ranges::any_of(others, [&](const Rect& other) { return other.Overlaps(moved); }))
      continue;
    if (!best || glm::length(move) < glm::length(*best)) best = move;
  }
  return best ? *best : Fitted(box, stay, room);
}

}  // namespace

std::optional<ScreenBox> ScreenBoxOf(const WorldText& text, const Camera& camera) {
  if (text.Alpha() <= 0) return std::nullopt;
  const TextLayout& layout = text.Layout();
  if (layout.glyphs.empty()) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Rect box = glyph.Box();
    low = glm::min(low, box.Min());
    high = glm::max(high, box.Max());
  }
  const Mat4 world = text.DrawnMatrix() * ComposeMatrix({}, {}, Vec3(WorldText::kMetresPerUnit));
  Vec2 screenLow(std::numeric_limits<float>::max()),
      screenHigh(std::numeric_limits<float>::lowest());
  float depth = 0;
  for (const Vec2& corner : std::array{low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const Vec3 seen = camera.WorldToScreenPoint(Vec3(world * Vec4(corner, 0, 1)));
    if (seen.z <= 0) return std::nullopt;
    screenLow = glm::min(screenLow, Vec2(seen));
    screenHigh = glm::max(screenHigh, Vec2(seen));
    depth += seen.z / 4;
  }
  const Vec2 size = screenHigh - screenLow;
  return ScreenBox{.rect = {screenLow.x, screenLow.y, size.x, size.y}, .depth = depth};
}

float LensFit(const Rect& box, const std::optional<ScreenOpening>& opening) {
  if (!opening || box.width <= 0) return 1;
  return std::min(1.0f, kMostOfTheLens * 2 * opening->clear / box.width);
}

Rect ScaledAboutCentre(const Rect& box, float scale) {
  const Vec2 size = box.Size() * scale;
  const Vec2 low = box.Center() - size / 2.0f;
  return {low.x, low.y, size.x, size.y};
}

std::vector<Vec2> SpreadApart(std::span<const Rect> boxes, const TextRoom& room,
                              std::span<const uintptr_t> sources) {
  const auto source = [&](size_t at) { return at < sources.size() ? sources[at] : 0; };
  std::vector<Vec2> moves;
  moves.reserve(boxes.size());
  for (size_t at = 0; at < boxes.size(); ++at) {
    const Rect& box = boxes[at];
    std::vector<Rect> taken(room.keepClear.begin(), room.keepClear.end());
    for (size_t before = 0; before < at; ++before)
      if (source(at) == 0 || source(before) != source(at))
        taken.push_back(Shifted(boxes[before], moves[before]));
    const Vec2 home = NearestClear(box, Vec2(0), room.keepClear, room, std::nullopt);
    const Rect homeBox = Shifted(box, home);
    const Vec2 most(box.width + kGap, box.height + kGap);
    moves.push_back(home + NearestClear(homeBox, Vec2(0), taken, room, most));
  }
  return moves;
}

std::vector<bool> CoveredByLater(std::span<const Rect> boxes, std::span<const Vec2> moves) {
  std::vector<bool> covered(boxes.size(), false);
  for (size_t at = 0; at < boxes.size(); ++at) {
    const Rect box = Shifted(boxes[at], moves[at]);
    for (size_t later = at + 1; later < boxes.size() && !covered[at]; ++later)
      covered[at] = box.Overlaps(Shifted(boxes[later], moves[later]));
  }
  return covered;
}

Vec3 WorldShift(const Camera& camera, Vec2 centre, float depth, Vec2 pixels) {
  return camera.ScreenToWorldPoint(Vec3(centre + pixels, depth)) -
         camera.ScreenToWorldPoint(Vec3(centre, depth));
}

}  // namespace engine
