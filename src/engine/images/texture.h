#pragma once

#include <string>
#include <utility>

#include "engine/assets/asset_source.h"
#include "engine/images/image.h"
#include "engine/math/vector.h"

namespace engine {

struct TextureOptions {
  /// Keeps a shrunken picture smooth. Turn it off for one that changes often.
  bool mipmaps = true;
  bool repeat = false;
};

/// A picture to draw with. It lives in memory and goes to the graphics device when first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public Tracked {
 public:
  static constexpr std::string_view kEndings = ".png .svg .jpg";
  static Asset<Texture> Decode(const AssetFile& file);

  explicit Texture(Image image, TextureOptions options = {});

  /// A label for diagnostics, which even a shared texture lets anyone change.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) const { name_ = std::move(name); }

  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }
  const TextureOptions& Options() const { return options_; }
  /// Has no pixels for a `RenderTexture`.
  const Image& Pixels() const { return image_; }

  /// Overwrites the region whose top left corner is (x, y). Throws when it does not fit.
  void Update(const Image& patch, int x, int y);
  /// For the back end: the rows [first, end) that changed since the last call.
  std::pair<int, int> TakeChangedRows() const { return std::exchange(changedRows_, {}); }

 private:
  Image image_;
  TextureOptions options_;
  mutable std::string name_;
  mutable std::pair<int, int> changedRows_;
};

/// A texture that a camera draws into. It is transparent until then, and its memory on the device
/// is released with its last holder. Make one with `std::make_shared`.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height, TextureOptions options = {});
};

}  // namespace engine
