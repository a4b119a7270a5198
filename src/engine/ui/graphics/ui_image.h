#pragma once

#include "engine/images/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// `Stretch` keeps the margins of a sprite that has a border. `Fit` and `Cover` keep the sprite's
/// proportions, showing all of it or filling all of the rectangle.
enum class ImageScaling { Stretch, Fit, Cover };
constexpr const char* EnumNames(ImageScaling) { return "Stretch Fit Cover"; }

/// Where a partly filled image begins. The round ones begin at the top; `HalfFromRight` shows only
/// the upper half of the image, its fill running from the right end over the top to the left, so
/// that 1 is the whole half.
enum class FillFrom { Left, Bottom, Right, Top, Clockwise, Anticlockwise, HalfFromRight };
constexpr const char* EnumNames(FillFrom) {
  return "Left Bottom Right Top Clockwise Anticlockwise HalfFromRight";
}

/// A sprite, or without one a plain rectangle.
class UiImage : public Graphic {
 public:
  void Fields(FieldList& fields) override;

  const Asset<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Asset<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Gives the rectangle the sprite's size; does nothing without a sprite.
  void SetNativeSize();
  void SetScaling(ImageScaling scaling) { scaling_ = scaling; }

  /// The share that shows, from 0 to 1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  void SetFillFrom(FillFrom from) { fillFrom_ = from; }

  void Paint(Brush& brush) const override;

 private:
  /// Where the whole sprite would be.
  Rect SpriteArea() const;
  Rect FilledPart(Rect area) const;
  Vec2 Uv(Vec2 fraction) const { return sprite_ ? sprite_->Uv(fraction) : fraction; }
  void PaintSlices(Brush& brush, const Rect& area, const Rect& shown) const;
  void PaintSector(Brush& brush, const Rect& area) const;

  Asset<Sprite> sprite_;
  ImageScaling scaling_ = ImageScaling::Stretch;
  float borderScale_ = 1;
  float fillAmount_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
};

}  // namespace engine
