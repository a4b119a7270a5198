/*
 * Draws each character once as a distance field and packs it into shared texture pages. Outlines
 * arrive in ems with y upwards, are moved to pixels with y downwards, and go edge by edge into a
 * builder that tracks distance and winding. The finished image is stored on the current page, and
 * the picture keeps that page's texture alive.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/text/font.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = 64;
/// How many pixels from the edge a field reaches.
constexpr float kSpread = 12;
constexpr int kPageSize = 1024;
// The field lives in alpha alone; 0 means at least the full spread outside.
constexpr Color32 kFarOutside(255, 255, 255, 0);

/// The distance from each pixel's middle to the nearest edge, and how often edges wind round it.
class FieldBuilder {
 public:
  explicit FieldBuilder(glm::ivec2 size)
      : width_(size.x),
        height_(size.y),
        squares_(width_ * height_, kSpread * kSpread),
        crossings_(width_ * height_) {}

  /// In pixels from the top left.
  void Add(Vec2 from, Vec2 to) {
    // Squares start at the spread's own, so pixels beyond this margin could not get a smaller
    // value.
    const Vec2 min = glm::min(from, to) - kSpread;
    const Vec2 max = glm::max(from, to) + kSpread;
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const int left = std::max(0, FloorToInt(min.x));
    const int right = std::min(width_, CeilToInt(max.x));
    for (int y = std::max(0, FloorToInt(min.y)); y < std::min(height_, CeilToInt(max.y)); ++y) {
      const float rowY = static_cast<float>(y) + 0.5f;
      const float py = rowY - from.y;
      float* row = &squares_[y * width_];
      for (int x = left; x < right; ++x) {
        const float px = static_cast<float>(x) + 0.5f - from.x;
        // Where the pixel's nearest point lies along the edge, from 0 to 1; clamping makes the
        // ends count as points.
        const float t = Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
        row[x] = std::min(row[x], (px - t * dx) * (px - t * dx) + (py - t * dy) * (py - t * dy));
      }
      // An end that lies exactly on the row counts as above it, so two edges that meet there are
      // not both counted. Level edges are skipped too, which keeps `dy` from being 0 below.
      if ((from.y <= rowY) == (to.y <= rowY)) continue;
      // Marks the first pixel whose middle is not left of the crossing: one at x = 20.3 marks
      // pixel 20.
      crossings_[y * width_ + CeilToInt(from.x + dx * py / dy - 0.5f)] += dy > 0 ? 1 : -1;
    }
  }

  Image Finish() const {
    Image field(width_, height_, kFarOutside);
    // Never reset between rows: contours are closed, so the crossings of a row add up to 0.
    int winding = 0;
    for (size_t i = 0; i < squares_.size(); ++i) {
      winding += crossings_[i];
      const float inside = std::sqrt(squares_[i]) / kSpread * (winding != 0 ? 1 : -1);
      // The edge is at 128, the full spread outside at 0 and inside at 255. Six pixels inside give
      // 191.
      field.pixels[i].a = static_cast<uint8_t>(128 + 127.49f * inside);
    }
    return field;
  }

 private:
  int width_;
  int height_;
  std::vector<float> squares_;
  std::vector<int> crossings_;
};

}  // namespace

// Halved because the spread covers half of the alpha range on either side. 0.09 em is 5.76 pixels,
// 0.48 of the spread, so 0.24; the limit is 0.4.
float GlyphAtlas::FieldUnits(float ems) { return std::min(ems * kPixelsPerEm / kSpread, 0.8f) / 2; }

const GlyphPicture& GlyphAtlas::PictureOf(char32_t character) {
  const auto [entry, isNew] = pictures_.try_emplace(character);
  GlyphPicture& picture = entry->second;
  if (!isNew) return picture;
  const std::vector<OutlineEdge> edges = Get<Font>().Outline(character);
  // The empty entry stays in the map, so a blank is looked up only once.
  if (edges.empty()) return picture;

  Vec2 min(kInfinity);
  Vec2 max(-kInfinity);
  for (const OutlineEdge& edge : edges) {
    // Ends are enough, since in a closed contour each start is another edge's end. Rounding
    // outwards makes the size whole pixels.
    min = glm::min(min, glm::floor(edge.to * kPixelsPerEm) - kSpread);
    max = glm::max(max, glm::ceil(edge.to * kPixelsPerEm) + kSpread);
  }
  const auto toPixels = [&](Vec2 ems) {
    return Vec2(ems.x * kPixelsPerEm - min.x, max.y - ems.y * kPixelsPerEm);
  };
  FieldBuilder field(max - min);
  for (const OutlineEdge& edge : edges) field.Add(toPixels(edge.from), toPixels(edge.to));

  const Vec2 size = (max - min) / kPixelsPerEm;
  picture.box = {min.x / kPixelsPerEm, min.y / kPixelsPerEm, size.x, size.y};
  Store(field.Finish(), picture);
  return picture;
}

void GlyphAtlas::Store(const Image& field, GlyphPicture& picture) {
  // Starts a new shelf below the tallest field of this one.
  if (cursor_.x + field.width > kPageSize)
    cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  // A full page is only let go of here; the pictures on it still hold it.
  if (!page_ || cursor_.y + field.height > kPageSize) {
    page_ = std::make_shared<Texture>(Image(kPageSize, kPageSize, kFarOutside),
                                      TextureOptions{.mipmaps = false});
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  page_->Update(field, cursor_.x, cursor_.y);
  picture.texture = page_;
  // Rows run downwards, so the bottom left has the larger v.
  picture.uvMin = Vec2(cursor_.x, cursor_.y + field.height) / page_->Size();
  picture.uvMax = Vec2(cursor_.x + field.width, cursor_.y) / page_->Size();
  cursor_.x += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);
}

}  // namespace engine
