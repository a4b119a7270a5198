#include "engine/ui/graphics/world_text_layout.h"

#include <algorithm>
#include <array>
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

std::vector<Vec2> SpreadApart(std::span<const Rect> boxes, std::span<const Rect> keepClear,
                              const std::optional<ScreenOpening>& opening) {
  const auto inside = [&](const Rect& box) {
    return opening ? IntoCircle(box, opening->centre, opening->clear) : Vec2(0);
  };
  std::vector<Rect> taken(keepClear.begin(), keepClear.end());
  std::vector<Vec2> moves;
  moves.reserve(boxes.size());
  for (const Rect& box : boxes) {
    // Where it may go: where it is, or just above or just below something already placed.
    std::vector<float> rises{0};
    for (const Rect& other : taken) {
      rises.push_back(other.Max().y + kGap - box.y);
      rises.push_back(other.y - kGap - box.Max().y);
    }
    std::optional<Vec2> best;
    for (const float rise : rises) {
      Vec2 move(0, rise);
      move += inside(Shifted(box, move));
      const Rect moved = Shifted(box, move);
      if (std::ranges::any_of(taken, [&](const Rect& other) { return other.Overlaps(moved); }))
        continue;
      if (!best || glm::length(move) < glm::length(*best)) best = move;
    }
    const Vec2 move = best ? *best : inside(box);
    moves.push_back(move);
    taken.push_back(Shifted(box, move));
  }
  return moves;
}

Vec3 WorldShift(const Camera& camera, Vec2 centre, float depth, Vec2 pixels) {
  return camera.ScreenToWorldPoint(Vec3(centre + pixels, depth)) -
         camera.ScreenToWorldPoint(Vec3(centre, depth));
}

}  // namespace engine
