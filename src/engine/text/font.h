#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/math/vector.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One straight piece of a glyph's outline.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// The one typeface, with a fall-back for the characters that it lacks. Measures are in ems and
/// never hinted, so text lies the same at every size.
class Font final : public Module {
 public:
  static constexpr float kCapHeight = 0.72f;

  /// Throws when no font is installed.
  Font();

  float Advance(char32_t character) { return GlyphOf(character).advance; }
  /// What to add to the advance between the two.
  float Kerning(char32_t left, char32_t right);
  /// Closed contours around the origin on the baseline; empty for a blank.
  std::vector<OutlineEdge> Outline(char32_t character);

 private:
  struct Glyph {
    FT_FaceRec_* face;
    unsigned index;
    float advance;
  };

  const Glyph& GlyphOf(char32_t character);

  /// Owns the faces.
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  std::vector<FT_FaceRec_*> faces_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace engine
