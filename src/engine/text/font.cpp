/*
 * Reads glyph measures and outlines through FreeType and turns font units into ems. Each lookup
 * first settles which face has the character, and that choice is cached with the advance; kerning
 * is cached by pair. Outlines are not cached: FreeType walks the curves and calls back into a pen,
 * which gathers straight edges.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <stdexcept>

namespace engine {
namespace {

// In order of preference: a later file serves only the characters that the earlier ones lack.
constexpr const char* kFontFiles[] = {"/usr/share/fonts/truetype/lato/Lato-Black.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
  return library;
}

float Ems(FT_Face face, FT_Pos units) { return static_cast<float>(units) / face->units_per_EM; }

/// Collects an outline, cutting its curves into straight pieces.
struct Pen {
  static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }
  Vec2 Point(const FT_Vector* point) const { return {Ems(face, point->x), Ems(face, point->y)}; }

  // The callbacks return 0 because FreeType stops the walk at any other value.
  int MoveTo(Vec2 point) {
    at = point;
    return 0;
  }

  int LineTo(Vec2 point) {
    // Drops pieces without length, which would make the distance field divide zero by zero.
    if (point != at) edges.push_back({at, point});
    return MoveTo(point);
  }

  int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
    constexpr int kPieces = 5;
    // A copy, since each `LineTo` moves `at`. The loop covers t = 0.2 to 0.8, and the last piece
    // ends on `d` itself, so rounding cannot open the contour.
    const Vec2 a = at;
    for (int i = 1; i < kPieces; ++i) {
      const float t = static_cast<float>(i) / kPieces;
      const float s = 1 - t;
      LineTo(s * s * s * a + 3 * s * t * (s * b + t * c) + t * t * t * d);
    }
    return LineTo(d);
  }

  FT_Face face;
  Vec2 at;
  std::vector<OutlineEdge> edges;
};

const FT_Outline_Funcs kPenFunctions = {
    .move_to = [](const FT_Vector* to,
                  void* pen) { return Pen::Of(pen).MoveTo(Pen::Of(pen).Point(to)); },
    .line_to = [](const FT_Vector* to,
                  void* pen) { return Pen::Of(pen).LineTo(Pen::Of(pen).Point(to)); },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
          Pen& pen = Pen::Of(user);
          // A quadratic curve is the cubic one whose controls lie two thirds of the way from
          // either end to its single control.
          const Vec2 pull = 2.0f * pen.Point(control);
          return pen.CurveTo((pen.at + pull) / 3.0f, (pen.Point(to) + pull) / 3.0f, pen.Point(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
          Pen& pen = Pen::Of(user);
          return pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
        },
    .shift = 0,
    .delta = 0};

}  // namespace

Font::Font() : library_(NewLibrary(), FT_Done_FreeType) {
  for (const char* file : kFontFiles) {
    FT_Face face = nullptr;
    // A file that does not open is passed over; one usable face is enough.
    if (FT_New_Face(library_.get(), file, 0, &face) == 0) faces_.push_back(face);
  }
  if (faces_.empty())
    throw std::runtime_error(std::string("Cannot read the font ") + kFontFiles[0]);
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character takes the upper 32 bits, so "AV" and "VA" are separate entries.
  const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (!isNew) return entry->second;
  // Both references hold, as an `unordered_map` does not move its elements when it grows.
  const Glyph& first = GlyphOf(left);
  const Glyph& second = GlyphOf(right);
  FT_Vector kerning{};
  // Glyph indices mean something only within their own face, so a pair from two faces keeps a
  // kerning of 0.
  if (first.face == second.face)
    FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return entry->second = Ems(first.face, kerning.x);
}

std::vector<OutlineEdge> Font::Outline(char32_t character) {
  const Glyph& glyph = GlyphOf(character);
  Pen pen{.face = glyph.face};
  // A face has one glyph slot that every load overwrites, so the glyph is loaded again here even
  // if `GlyphOf` knew it. A failed load gives no edges, as for a blank.
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
    FT_Outline_Decompose(&glyph.face->glyph->outline, &kPenFunctions, &pen);
  }
  return std::move(pen.edges);
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
  if (const auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  // Index 0 is the box that stands for a missing character.
  Glyph glyph{faces_.front(), 0, 0};
  for (FT_Face face : faces_) {
    const unsigned index = FT_Get_Char_Index(face, character);
    if (index == 0) continue;
    glyph = {face, index, 0};
    break;
  }
  if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_SCALE) == 0)
    glyph.advance = Ems(glyph.face, glyph.face->glyph->advance.x);
  return glyphs_[character] = glyph;
}

}  // namespace engine
