/*
 * Decodes picture files into RGBA bytes, encodes them as PNG and copies one picture into another.
 * Decoding goes through an SDL surface that is converted to a single pixel format. An Image has no
 * gaps between its rows, and the copying and encoding here depend on that.
 */
#include "engine/images/image.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/data/data_error.h"

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The range is checked before the conversion, as a float that does not fit has no defined integer
// value. 0.5 gives 127.5 and so 128; NaN fails both comparisons and gives 0.
uint8_t ToByte(float channel) {
  return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(lrintf(channel * 255)) : 0;
}

}  // namespace

Color32::Color32(Color color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

// Widened before the multiplication, so a large picture does not overflow an int.
Image::Image(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::Decode(std::string_view bytes, std::string_view file) {
  // The first use of a codec is not safe on two threads at once.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes IMG_Load_RW close the stream, also when it fails.
  const SurfacePointer read(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  // A null from an earlier step is passed along, so the one check below catches a failure of any
  // of the three.
  const SurfacePointer rgba(
      read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!rgba) throw DataError(fmt::format("{}: not a picture: {}", file, SDL_GetError()));
  if (rgba->w <= 0 || rgba->h <= 0) throw DataError(fmt::format("{}: has no size", file));

  Image image(rgba->w, rgba->h);
  // The surface may pad its rows up to `pitch` bytes, so they are copied one at a time.
  for (int y = 0; y < image.height; ++y) {
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&image.At(0, y), row, image.width * sizeof(Color32));
  }
  return image;
}

std::string Image::ToPng() const {
  std::string png;
  // The encoder may deliver its output in several pieces, so each is appended.
  const auto append = [](void* out, void* bytes, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), 0)) {
    throw std::runtime_error("cannot encode a picture");
  }
  return png;
}

void Image::Paste(const Image& patch, int x, int y) {
  if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
    throw std::out_of_range("a patch lies outside its picture");
  }
  // A patch without width passes the check even at x == width, where At would point beyond the
  // row.
  if (patch.width == 0) return;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(&patch.pixels[static_cast<size_t>(row) * patch.width], patch.width,
                &At(x, y + row));
  }
}

}  // namespace engine
