#include "engine/ui/graphics/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "engine/ui/graphics/brush.h"

namespace engine {
namespace {

/// The four cuts across one axis of a sliced image.
struct Cuts {
  std::array<float, 4> places;
  /// Of the sprite.
  std::array<float, 4> fractions;
};

/// Moves the cuts that are outside [min, max] onto its ends.
Cuts Trimmed(const Cuts& cuts, float min, float max) {
  Cuts trimmed;
  for (int i = 0; i < 4; ++i) {
    const float place = Clamp(cuts.places[i], min, max);
    trimmed.places[i] = place;
    trimmed.fractions[i] = cuts.fractions[i];
    if (place == cuts.places[i]) continue;
    const int slice = place < cuts.places[1] ? 0 : place <= cuts.places[2] ? 1 : 2;
    trimmed.fractions[i] = Lerp(cuts.fractions[slice], cuts.fractions[slice + 1],
                                InverseLerp(cuts.places[slice], cuts.places[slice + 1], place));
  }
  return trimmed;
}

/// A middle slice shorter than its part of the sprite at the margins' scale (`perFraction`, in
/// units for the sprite's whole length) shows the middle of that part at that scale. Squeezed whole
/// it would be drawn from a coarser mipmap than the margins, which blurs the sprite's rim out past
/// its edge there.
Cuts Unsqueezed(Cuts cuts, float perFraction) {
  const float shown = (cuts.places[2] - cuts.places[1]) / perFraction;
  const float part = cuts.fractions[2] - cuts.fractions[1];
  if (shown < 0 || perFraction <= 0 || shown >= part) return cuts;
  const float middle = (cuts.fractions[1] + cuts.fractions[2]) / 2;
  cuts.fractions[1] = middle - shown / 2;
  cuts.fractions[2] = middle + shown / 2;
  return cuts;
}

/// Where a hand at `turns` clockwise from the top meets the edge, in fractions of the image.
Vec2 EdgePoint(float turns) {
  const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  return Vec2(0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void UiImage::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields.Add("sprite", sprite_);
  fields.Add("scaling", scaling_);
  fields.Add("borderScale", borderScale_);
  fields.Add("fill", fillAmount_);
  fields.Add("fillFrom", fillFrom_);
}

void UiImage::SetNativeSize() {
  if (!sprite_) return;
  const Anchors anchors = Rectangle().GetAnchors();
  const Vec2 point = anchors.min + (anchors.max - anchors.min) * Rectangle().Pivot();
  Rectangle().SetAnchors({point, point});
  Rectangle().SetSizeDelta(sprite_->Size());
}

void UiImage::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

void UiImage::Paint(Brush& brush) const {
  const Rect own = Rectangle().LocalRect();
  if (own.width <= 0 || own.height <= 0 || fillAmount_ <= 0) return;
  if (sprite_) brush.style.texture = sprite_->texture;
  const Rect area = SpriteArea();
  if (fillFrom_ == FillFrom::HalfFromRight || (fillAmount_ < 1 && fillFrom_ >= FillFrom::Clockwise))
    return PaintSector(brush, area);
  PaintSlices(brush, area, FilledPart(scaling_ == ImageScaling::Cover ? own : area));
}

Rect UiImage::SpriteArea() const {
  const Rect own = Rectangle().LocalRect();
  if (!sprite_ || scaling_ == ImageScaling::Stretch) return own;
  const Vec2 ratio = own.Size() / sprite_->Size();
  const Vec2 size = sprite_->Size() * (scaling_ == ImageScaling::Fit ? std::min(ratio.x, ratio.y)
                                                                     : std::max(ratio.x, ratio.y));
  const Vec2 min = own.Center() - size / 2.0f;
  return {min.x, min.y, size.x, size.y};
}

Rect UiImage::FilledPart(Rect area) const {
  const Vec2 missing = area.Size() * (1 - fillAmount_);
  if (fillFrom_ == FillFrom::Right) area.x += missing.x;
  if (fillFrom_ == FillFrom::Top) area.y += missing.y;
  if (fillFrom_ == FillFrom::Left || fillFrom_ == FillFrom::Right) area.width -= missing.x;
  if (fillFrom_ == FillFrom::Bottom || fillFrom_ == FillFrom::Top) area.height -= missing.y;
  return area;
}

void UiImage::PaintSlices(Brush& brush, const Rect& area, const Rect& shown) const {
  const Vec4 border = sprite_ && scaling_ == ImageScaling::Stretch ? sprite_->border : Vec4();
  const Vec2 pixels = sprite_ ? sprite_->Size() : Vec2(1);
  // Margins that do not fit shrink alike on both axes, so that round corners stay round.
  float scale = borderScale_;
  for (int axis = 0; axis < 2; ++axis) {
    const float margins = border[axis] + border[axis + 2];
    if (margins > 0) scale = std::min(scale, area.Size()[axis] / margins);
  }
  std::array<Cuts, 2> cuts;
  for (int axis = 0; axis < 2; ++axis) {
    const float min = area.Min()[axis];
    const float max = area.Max()[axis];
    const float before = border[axis];
    const float after = border[axis + 2];
    const Cuts whole{{min, min + before * scale, max - after * scale, max},
                     {0, before / pixels[axis], 1 - after / pixels[axis], 1}};
    cuts[axis] = Trimmed(before + after > 0 ? Unsqueezed(whole, scale * pixels[axis]) : whole,
                         shown.Min()[axis], shown.Max()[axis]);
  }
  const auto& [across, up] = cuts;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect quad{across.places[x], up.places[y], across.places[x + 1] - across.places[x],
                      up.places[y + 1] - up.places[y]};
      if (quad.width <= 0 || quad.height <= 0) continue;
      brush.AddPart(quad, Uv({across.fractions[x], up.fractions[y]}),
                    Uv({across.fractions[x + 1], up.fractions[y + 1]}), GetGradient(), area);
    }
  }
}

void UiImage::PaintSector(Brush& brush, const Rect& area) const {
  // In turns clockwise from the top; steps of an eighth keep each triangle's edge on one side.
  constexpr float kEighth = 0.125f;
  const bool half = fillFrom_ == FillFrom::HalfFromRight;
  const float start = half ? 0.25f : 0;
  const float sense = fillFrom_ == FillFrom::Clockwise ? 1 : -1;
  const float span = fillAmount_ * (half ? 0.5f : 1);
  const auto vertex = [&](Vec2 fraction) {
    return brush.Vertex(area.Min() + area.Size() * fraction, Uv(fraction),
                        GetGradient().At(fraction));
  };
  for (float turns = 0; turns < span; turns += kEighth) {
    const float end = std::min(turns + kEighth, span);
    brush.AddTriangle({vertex(Vec2(0.5f)), vertex(EdgePoint(start + turns * sense)),
                       vertex(EdgePoint(start + end * sense))});
  }
}

}  // namespace engine
