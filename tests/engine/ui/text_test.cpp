/*
 * Lays out a Text in a box of 300 x 130 units and checks its glyphs, widths, line count and scale.
 * The tests go through Make, which puts a new tree in root_ by way of Show, so what one Make
 * returned is read before the next. Sizes and widths are in layout units, two to a pixel, while
 * CharacterCenter answers in screen pixels.
 */
#include "engine/ui/graphics/text.h"

#include "engine/text/inline_sprites.h"
#include "ui_test.h"

namespace engine::testing {
namespace {

class TextTest : public UiTest {
 protected:
  // `fields` is a whole JSON object with its own braces; the two added after it close the
  // components and the object.
  Text& Make(const std::string& fields) {
    Show(R"({"name": "It", "components": {"RectTransform": {"size": [300, 130]}, "Text": )" +
         fields + "}}");
    return The<Text>("It");
  }
};

TEST_F(TextTest, TagsStyleCharactersAndAnythingElseIsText) {
  Text& text = Make(R"({"text": "a<size=60.5><color=#00FF0080><b>б</b></color></size>★"})");
  const auto& glyphs = text.Layout().glyphs;
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[1].size, 60.5f);
  EXPECT_TRUE(glyphs[1].character->bold);
  EXPECT_EQ(glyphs[1].character->color, Color::FromHex("#00FF0080"));
  // Past the closing tags the size is back at the default 40 and the character has no colour of
  // its own.
  EXPECT_EQ(glyphs[2].size, 40);
  EXPECT_FALSE(glyphs[2].character->color);

  // A tag that can't be read stays as text, so the size tag with "big" counts its 10 characters.
  // Stray closing tags, the br tag and the newline count nothing, and a lone FF byte, which isn't
  // valid UTF-8, counts as one character.
  const std::pair<const char*, int> cases[] = {
      {"1 < 2 > 0", 9}, {"<size=big>", 10}, {"<<b>x", 2}, {"</b></color>", 0},
      {"a<br>b\n", 2},  {"<sprite=\"", 9},  {"\xFF", 1},  {"", 0}};
  for (const auto& [written, count] : cases) {
    text.SetText(written);
    EXPECT_EQ(text.CharacterCount(), count) << written;
  }
}

TEST_F(TextTest, AnInlineSpriteShowsOnceItIsRegistered) {
  Text& text = Make(R"({"text": "5 <sprite=\"icon12\" index=0>", "align": "Right"})");
  const float without = text.PreferredWidth();
  Get<InlineSprites>().Register("icon12",
                                {Sprite::FromTexture(std::make_shared<Texture>(Image(8, 8)))});
  // The sprite is 40 * 1.15 = 46 wide, so its tag took no width until the sprite was registered.
  EXPECT_NEAR(text.PreferredWidth() - without, 46, 0.01);
  // The box's middle is at pixel 270, its right edge 150 units on, and the sprite's middle 23
  // units short of that: 270 + 127 / 2 = 333.5.
  EXPECT_NEAR(text.CharacterCenter(text.CharacterCount() - 1).x, 270 + (150 - 23) / 2.0, 0.01);
}

TEST_F(TextTest, AnInlineSpriteWithGlyphMetricsStandsOnTheBaselineAndAdvancesByThem) {
  Text& text = Make(R"({"text": "<sprite=\"icon12\" index=0>x"})");
  const auto sprite = Sprite::FromTexture(std::make_shared<Texture>(Image(64, 64)));
  // A sixth of it below the baseline, and the next letter a quarter of its width further on.
  Get<InlineSprites>().Register("icon12", {sprite, 1, SpriteMetrics{64, 64, 64 * 5 / 6.0f, 80}});
  ASSERT_EQ(text.Layout().glyphs.size(), 2u);
  const PlacedGlyph& icon = text.Layout().glyphs[0];
  const float height = 40 * 1.15f;
  const Rect box = icon.Box();
  EXPECT_NEAR(box.height, height, 1e-3);
  EXPECT_NEAR(box.width, height, 1e-3);
  // At a height of 46 the box starts 7.67 below the origin, and the advance of 46 * 80 / 64 = 57.5
  // reaches past the box's width.
  EXPECT_NEAR(box.y, icon.origin.y - height / 6, 1e-3);
  EXPECT_NEAR(icon.advance, height * 80 / 64, 1e-3);
  EXPECT_NEAR(text.Layout().glyphs[1].origin.x - icon.origin.x, icon.advance, 1e-3);
}

TEST_F(TextTest, WrapsAtBlanksAndShrinksBeforeItSplitsAWord) {
  const Text& two = Make(R"({"text": "Several words to wrap", "wrap": true})");
  EXPECT_EQ(two.Layout().lineCount, 2);
  EXPECT_EQ(two.Layout().scale, 1);
  const Text& word = Make(R"({"text": "Incomprehensibilities", "wrap": true})");
  EXPECT_EQ(word.Layout().lineCount, 1);
  // PreferredWidth leaves the shrinking out, so it is multiplied by the scale to get the drawn
  // width, which has to nearly fill the 300 units.
  EXPECT_NEAR(word.PreferredWidth() * word.Layout().scale, 297, 3);
  EXPECT_EQ(Make(R"({"text": "Incomprehensibilities", "wrap": true, "shrink": false})")
                .Layout()
                .lineCount,
            2);
}

}  // namespace
}  // namespace engine::testing
