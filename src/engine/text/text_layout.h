#pragma once

#include <span>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/text/rich_text.h"

namespace engine {

/// How many ems a bold letter's edge moves outwards.
inline constexpr float kBoldGrowth = 0.018f;

struct TextBox {
  /// An axis without extent sets no limit.
  Rect rect;
  /// In fractions from the bottom left.
  Vec2 alignment{0.5f};
  /// Breaks lines at blanks, and inside a word that is wider than the box.
  bool wrap = false;
  /// Makes the text smaller until it fits, down to a third of its size.
  bool shrink = false;
  float lineSpacing = 1;
};

struct PlacedGlyph {
  /// A sprite's rectangle; for a letter, its advance by the height of a capital.
  Rect Box() const;

  /// One of those that were laid out.
  const StyledCharacter* character;
  /// On the baseline.
  Vec2 origin;
  /// Of an em, after shrinking.
  float size;
  float advance;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  int lineCount = 0;
  /// Below 1 when the text has shrunk.
  float scale = 1;
};

/// The size of the lines when none is wider than `wrapWidth`; zero for no characters.
Vec2 MeasureText(std::span<const StyledCharacter> characters, float wrapWidth, float lineSpacing);
/// Refills `layout`.
void LayOutText(std::span<const StyledCharacter> characters, const TextBox& box,
                TextLayout& layout);

}  // namespace engine
