/*
 * Breaks styled characters into lines, finds a scale at which they fit a box, and places each one
 * on a baseline. Line breaking works at the unshrunk size throughout: a smaller scale is expressed
 * as a wider wrap width, and results are multiplied by the scale afterwards. Measuring and placing
 * each run a breaker of their own over the same characters, with y pointing upwards.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"

namespace engine {
namespace {

using Characters = std::span<const StyledCharacter>;

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kSpriteHeight = 1.15f;
constexpr float kLetterSpacing = 0.012f;
/// Outlines would close the font's own gap between words.
constexpr float kWordSpacing = 0.06f;

constexpr float kSmallestScale = 1.0f / 3;
/// Keeps a text inside a box that was made from its own measure, in spite of rounding.
constexpr float kLeeway = 1.0005f;

/// Takes a text apart into lines.
class LineBreaker {
 public:
  // A view into the caller's characters, which must outlive it.
  struct Line {
    /// Without the blanks or the break at which it ended.
    Characters characters;
    float width = 0;
    /// That of its largest letter.
    float size = 0;
  };

  LineBreaker(Characters characters, float wrapWidth)
      : rest_(characters), wrapWidth_(wrapWidth * kLeeway) {}

  std::optional<Line> Next() {
    if (rest_.empty()) return std::nullopt;
    // Starting with the first character's size, even if that is the break itself, gives an empty
    // line its height.
    Line line{.size = rest_.front().size};
    std::optional<Line> atLastBlank;
    size_t end = 0;
    for (; end < rest_.size() && rest_[end].code != '\n'; ++end) {
      const bool blank = rest_[end].code == ' ';
      // Remembers the line as it was before the first blank of a run, so none of the run counts
      // when the line wraps there.
      if (blank && end > 0 && rest_[end - 1].code != ' ') atLastBlank = line;
      const float width = line.width + AdvanceOf(rest_, end);
      // Blanks may hang over the edge without wrapping. The first character is taken however wide
      // it is, so every call makes progress.
      if (width > wrapWidth_ && !blank && end > 0) return Wrap(atLastBlank, line);
      line = {rest_.first(end + 1), width, std::max(line.size, rest_[end].size)};
    }
    // Steps over the line break, or stays at the end of the text. A break at the very end
    // therefore adds no empty line.
    rest_ = rest_.subspan(std::min(end + 1, rest_.size()));
    return line;
  }

  // Unscaled. A sprite of size 40 stands 46 high; with metrics of height 50 and advance 60 it
  // takes 55.2. The last character of the span gets no kerning.
  float AdvanceOf(Characters characters, size_t index) const {
    const StyledCharacter& character = characters[index];
    if (const auto& sprite = character.sprite) {
      const float height = character.size * kSpriteHeight;
      if (const auto& metrics = character.metrics; metrics && metrics->height > 0)
        return height * metrics->advance / metrics->height;
      return height * sprite->rect.width / sprite->rect.height;
    }
    float ems = font_.Advance(character.code) + kLetterSpacing;
    if (character.code == ' ') ems += kWordSpacing;
    // Both the left and the right edge move outwards.
    if (character.bold) ems += 2 * kBoldGrowth;
    if (index + 1 < characters.size())
      ems += font_.Kerning(character.code, characters[index + 1].code);
    return ems * character.size;
  }

  bool HasSplitWord() const { return splitWord_; }

 private:
  Line Wrap(const std::optional<Line>& atLastBlank, const Line& asFarAsFits) {
    // No blank to wrap at means that the line ends inside a word.
    splitWord_ |= !atLastBlank;
    const Line line = atLastBlank.value_or(asFarAsFits);
    rest_ = rest_.subspan(line.characters.size());
    while (!rest_.empty() && rest_.front().code == ' ') rest_ = rest_.subspan(1);
    return line;
  }

  Font& font_ = Get<Font>();
  Characters rest_;
  float wrapWidth_;
  bool splitWord_ = false;
};

// Uses the breaker up, so `HasSplitWord` then speaks for the whole text.
Vec2 Measure(LineBreaker& lines, float lineSpacing) {
  Vec2 size;
  while (const auto line = lines.Next()) {
    size = {std::max(size.x, line->width), size.y + line->size * kLineHeight * lineSpacing};
  }
  return size;
}

// A box 300 wide at a scale of 0.5 holds 600 of unshrunk text.
float WrapWidth(const TextBox& box, float scale) {
  return box.wrap && box.rect.width > 0 ? box.rect.width / scale : kInfinity;
}

bool Fits(Characters characters, const TextBox& box, float scale) {
  LineBreaker lines(characters, WrapWidth(box, scale));
  // Takes the leeway out again, as a wrapped line may be wider than the box by that much.
  const Vec2 size = Measure(lines, box.lineSpacing) * scale / kLeeway;
  // A split word counts as not fitting, so a shrinking text gets smaller before it breaks words.
  return !lines.HasSplitWord() && (box.rect.width <= 0 || size.x <= box.rect.width) &&
         (box.rect.height <= 0 || size.y <= box.rect.height);
}

// Halves the range between a third and 1 until it is at most 0.01 wide, which takes seven rounds.
// It returns the lower end, which has passed the test unless it is still the smallest scale, which
// is used untested.
float FittingScale(Characters characters, const TextBox& box) {
  if (!box.shrink || Fits(characters, box, 1)) return 1;
  float fitting = kSmallestScale;
  float tooLarge = 1;
  while (tooLarge - fitting > 0.01f) {
    const float middle = (fitting + tooLarge) / 2;
    (Fits(characters, box, middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

}  // namespace

Rect PlacedGlyph::Box() const {
  const float height = size * (character->sprite ? kSpriteHeight : Font::kCapHeight);
  const std::optional<SpriteMetrics>& metrics = character->metrics;
  if (character->sprite && metrics && metrics->height > 0) {
    // The part under the baseline: a height of 50 with a bearing of 40 puts a fifth below.
    const float below = (metrics->height - metrics->bearingY) / metrics->height;
    return {origin.x, origin.y - below * height, height * metrics->width / metrics->height, height};
  }
  // Centres a sprite on the capitals: at size 100 it is 115 high against 72 and starts 21.5 below
  // the baseline. For a letter the shift is 0.
  return {origin.x, origin.y + (size * Font::kCapHeight - height) / 2, advance, height};
}

Vec2 MeasureText(Characters characters, float wrapWidth, float lineSpacing) {
  LineBreaker lines(characters, wrapWidth);
  return Measure(lines, lineSpacing);
}

void LayOutText(Characters characters, const TextBox& box, TextLayout& layout) {
  const float scale = FittingScale(characters, box);
  layout.glyphs.clear();
  layout.lineCount = 0;
  layout.scale = scale;
  const float height = MeasureText(characters, WrapWidth(box, scale), box.lineSpacing).y * scale;
  // Alignment shares out the spare height: 48 of text in a box of 100 at 0.5 leaves 26 below and
  // has its top at 74.
  float top = box.rect.y + (box.rect.height - height) * box.alignment.y + height;
  LineBreaker lines(characters, WrapWidth(box, scale));
  while (const auto line = lines.Next()) {
    // Capitals stand in the middle of their line.
    const float lineHeight = line->size * scale * kLineHeight * box.lineSpacing;
    Vec2 pen(box.rect.x + (box.rect.width - line->width * scale) * box.alignment.x,
             top - (lineHeight + line->size * scale * Font::kCapHeight) / 2);
    for (size_t i = 0; i < line->characters.size(); ++i) {
      const float advance = lines.AdvanceOf(line->characters, i) * scale;
      // Points into the caller's characters, so refilling those leaves the layout's glyphs
      // dangling.
      layout.glyphs.push_back(
          {&line->characters[i], pen, line->characters[i].size * scale, advance});
      pen.x += advance;
    }
    top -= lineHeight;
    ++layout.lineCount;
  }
}

}  // namespace engine
