#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/images/sprite.h"
#include "engine/math/color.h"

namespace engine {

/// How a text is outside its tags.
struct TextStyle {
  float size = 40;
  bool bold = false;
  bool upper = false;
  bool rich = true;
};

/// How an inline sprite stands on its line, in its own pixels: it is `width` by `height`, its top
/// is `bearingY` above the baseline, and the next character follows `advance` after its left edge.
struct SpriteMetrics {
  float width = 0;
  float height = 0;
  float bearingY = 0;
  float advance = 0;
};

struct StyledCharacter {
  char32_t code = 0;
  /// Shown in place of a letter.
  Asset<Sprite> sprite;
  /// Without them a sprite is centred on the capitals and as wide as it is tall in proportion.
  std::optional<SpriteMetrics> metrics;
  /// Of an em; for a sprite, times its scale.
  float size = 0;
  bool bold = false;
  /// Replaces the text's own.
  std::optional<Color> color;
};

/// Refills `characters` from UTF-8 text. The tags are <b>, <color=#RRGGBB[AA]> or with a common
/// colour's name, <size=40> or <size=150%>, each with its closing tag; <br>; and <sprite="NAME">,
/// which shows nothing for an unknown name. Anything else in angle brackets is plain text.
void ReadRichText(std::string_view text, const TextStyle& style,
                  std::vector<StyledCharacter>& characters);

}  // namespace engine
