#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A `Color` in a byte for each channel.
struct Color32 {
  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  /// Clamps each channel, and rounds halves to even.
  Color32(Color color);

  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;

  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

/// Pixels in memory with straight alpha, row by row from the top left.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads PNG, JPEG or SVG; an SVG comes at its own width and height. Throws `DataError`, naming
  /// `file`. Safe on any thread.
  static Image Decode(std::string_view bytes, std::string_view file);
  std::string ToPng() const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Copies `patch` with its top left corner at (x, y). Throws when it does not fit.
  void Paste(const Image& patch, int x, int y);

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace engine
