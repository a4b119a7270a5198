/*
 * Keeps a picture in memory along with the span of rows changed since the back end last took it; a
 * render texture has only a size.
 */
#include "engine/images/texture.h"

namespace engine {
namespace {

// The size is set but `pixels` stays empty, so code that reads pixels must not go by width and
// height.
Image WithoutPixels(int width, int height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size");
  Image image;
  image.width = width;
  image.height = height;
  return image;
}

}  // namespace

Asset<Texture> Texture::Decode(const AssetFile& file) {
  auto texture = std::make_shared<Texture>(Image::Decode(file.Read(), file.path));
  texture->SetName(file.name);
  return texture;
}

Texture::Texture(Image image, TextureOptions options)
    : image_(std::move(image)), options_(options) {}

void Texture::Update(const Image& patch, int x, int y) {
  // Throws before the span is touched when the patch does not fit.
  image_.Paste(patch, x, y);
  auto& [first, end] = changedRows_;
  // An empty span has first == end. Rows 2 to 5 and then 10 to 12 merge into [2, 12), with the
  // unchanged rows between.
  first = first == end ? y : std::min(first, y);
  end = std::max(end, y + patch.height);
}

RenderTexture::RenderTexture(int width, int height, TextureOptions options)
    : Texture(WithoutPixels(width, height), options) {}

}  // namespace engine
