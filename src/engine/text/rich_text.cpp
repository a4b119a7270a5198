/*
 * Turns marked-up text into a flat list of styled characters. The reader cuts the text at each
 * '>', adds what precedes the tag, then lets the tag change the state that later characters take
 * on. Colours and sizes are stacks, so a closing tag brings back the enclosing value; a tag that
 * is not understood is added as text.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/text/inline_sprites.h"

namespace engine {
namespace {

std::optional<Color> ColorNamed(std::string_view name) {
  constexpr std::pair<std::string_view, std::string_view> kColors[] = {
      {"white", "#FFF"},  {"black", "#000"},  {"red", "#F00"},
      {"green", "#0F0"},  {"blue", "#00F"},   {"yellow", "#FF0"},
      {"orange", "#F80"}, {"purple", "#A2F"}, {"grey", "#888"}};
  for (const auto& [known, hex] : kColors) {
    if (name == known) return Color::FromHex(hex);
  }
  return Color::FromHex(name);
}

// Percentages are of the style's size, not of an enclosing tag's: "150%" with a base of 40 is 60.
// Zero, negative and non-finite sizes are refused.
std::optional<float> SizeFrom(std::string_view text, float base) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || !std::isfinite(number) || number <= 0) return std::nullopt;
  return text.ends_with('%') ? base * number / 100 : number;
}

/// What follows the first '=', up to its closing quote or the first blank.
std::string_view ValueOf(std::string_view tag) {
  tag.remove_prefix(tag.find('=') + 1);
  // Without a closing quote the count becomes huge, and `substr` stops at the end of the tag.
  if (tag.starts_with('"')) return tag.substr(1, tag.find('"', 1) - 1);
  return tag.substr(0, tag.find(' '));
}

class Reader {
 public:
  Reader(const TextStyle& style, std::vector<StyledCharacter>& characters)
      : style_(style), characters_(characters) {}

  void Read(std::string_view text) {
    while (style_.rich) {
      const size_t close = text.find('>');
      if (close == std::string_view::npos) break;
      // Takes the nearest '<' before the '>', so in "a < b <b>" only the last part is a tag.
      // Without one, `open` equals `close` and the '>' is added as plain text.
      const size_t open = std::min(text.rfind('<', close), close);
      AddText(text.substr(0, open));
      if (open == close || !ApplyTag(text.substr(open + 1, close - open - 1))) {
        AddText(text.substr(open, close - open + 1));
      }
      text.remove_prefix(close + 1);
    }
    AddText(text);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag.starts_with("color=")) return Push(colors_, ColorNamed(ValueOf(tag)));
    if (tag.starts_with("size=")) return Push(sizes_, SizeFrom(ValueOf(tag), style_.size));
    // A closing tag without an opening one is swallowed, as `Pop` reports success on an empty
    // stack.
    if (tag == "/color") return Pop(colors_);
    if (tag == "/size") return Pop(sizes_);
    if (tag == "b" || tag == "/b") {
      // Counts nesting, so after "<b><b>x</b>" the text is still bold. The floor of 0 keeps a
      // stray closing tag from cancelling a later opening one.
      boldDepth_ = std::max(0, boldDepth_ + (tag == "b" ? 1 : -1));
    } else if (tag == "br") {
      Add('\n');
    } else if (tag.starts_with("sprite=")) {
      // Counts as understood even when the name is unknown, so the tag itself does not show.
      AddSprite(Get<InlineSprites>().Find(ValueOf(tag)));
    } else {
      return false;
    }
    return true;
  }

  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  void AddText(std::string_view text) {
    for (const char32_t code : DecodeUtf8(text)) {
      // A tab becomes a blank here and then fails the next test, which drops all control
      // characters but the line break.
      if (code == '\t') Add(' ');
      if (code >= ' ' || code == '\n') Add(style_.upper ? ToUpper(code) : code);
    }
  }

  void AddSprite(const InlineSprite& found) {
    if (!found.sprite) return;
    // The reference is good only until the next `Add`, which may move the vector's elements.
    StyledCharacter& character = Add(0);
    character.sprite = found.sprite;
    character.metrics = found.metrics;
    character.size *= found.scale;
    // A sprite does not take the colour of the tags around it.
    character.color.reset();
  }

  StyledCharacter& Add(char32_t code) {
    StyledCharacter& character = characters_.emplace_back();
    character.code = code;
    character.size = sizes_.empty() ? style_.size : sizes_.back();
    character.bold = style_.bold || boldDepth_ > 0;
    if (!colors_.empty()) character.color = colors_.back();
    return character;
  }

  const TextStyle& style_;
  std::vector<StyledCharacter>& characters_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
};

}  // namespace

void ReadRichText(std::string_view text, const TextStyle& style,
                  std::vector<StyledCharacter>& characters) {
  characters.clear();
  Reader(style, characters).Read(text);
}

}  // namespace engine
