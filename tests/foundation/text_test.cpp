/*
 * Checks the text helpers: case and keyboard layout changes, shortening, escaping, indented
 * output, and the reading of vectors and colours. The parsing tests set the forgiving readers
 * beside the strict ones, including what a failed read leaves in its output. Non-English samples
 * matter here because their letters take several bytes in UTF-8.
 */
#include "foundation/geometry/color_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/collection_text.h"
#include "foundation/text/tabbed_string_builder.h"
#include "foundation/text/text_utils.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using namespace TextUtils;
using engine::Vec3;
using engine::Vec4;
using TextTest = testing::CoreTest;

TEST_F(TextTest, RewritesText) {
  // Clamp counts bytes: a limit of 8 keeps four Cyrillic letters of two bytes. When a space
  // follows, it finishes the word it is in, so a limit of 10 still keeps all of "wonderful".
  // Escape touches the inner quotes and leaves the outer pair. GetArray drops the parts that are
  // not numbers.
  const std::pair<std::string, const char*> cases[] = {
      {ToCamelCase("hello_world", false), "helloWorld"},
      {ToCamelCase("XML-reader"), "XmlReader"},
      {ToCamelCase("a1b2c"), "A1B2c"},
      {ToCamelCase("новыйУровень"), "НовыйУровень"},
      {ToUpperUnderscore("hello world"), "HELLO_WORLD"},
      {CamelCaseToWords("myValue"), "My Value"},
      {ConvertEnToRuByKeyBoard("Ghbdtn"), "привет"},
      {ConvertRuToEnByKeyBoard("Руддщ."), "hello/"},
      {Clamp("Hello wonderful world", 10), "Hello wonderful..."},
      {Clamp("Приветствие", 8), "Прив..."},
      {Clamp("Hi", 10), "Hi"},
      {Escape("a \"b \"c\" d\"\n\"e\""), "a \"b \\\"c\\\" d\"\n\"e\""},
      {GetEnglishOnly("a-я_1 !"), "a-_1 "},
      {RemoveLastSymbol("ая"), "а"},
      {ArrayToString(GetArray("1,x,,3", ','), "+"), "1+3"},
      {ArrayToString(std::vector<std::optional<int>>{1, {}}), "1,null"},
      {DictionaryToURLVariables(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "a=1&b=2"},
      {BytesToHex("\1\2\3\4\xFF"), "0x01,0x02,0x03,0x04, 0xff,"}};
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The first run of digits is read and the later 34 ignored.
  EXPECT_EQ(TryGetFirstIntFromStringNonAlloc("abc12def34"), 12);
}

TEST_F(TextTest, ReplacesOnlyTheUnicodeTokens) {
  // A token needs a percent sign on both sides, so the bare code and the lone sign after 50 stay.
  EXPECT_EQ(ReplaceUnicodeCharacters("1F600 %1F600%! 50%"), "1F600 😀! 50%");
  // zz is not hexadecimal and D800 is a surrogate, not a character. Both stay in the text with one
  // warning apiece, while 41 becomes A.
  EXPECT_EQ(ReplaceUnicodeCharacters("%zz% %D800% %41%"), "%zz% %D800% A");
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("RUNTIME_WARNING", "RUNTIME_WARNING"));
}

TEST_F(TextTest, BuildsIndentedBlocks) {
  TabbedStringBuilder builder;
  builder.OpenBlock();
  // The block is indented one level deeper than the open brace's content, hence eight spaces.
  builder.AppendBlock("l1\nl2\n", true);
  builder.squashMultiline = true;
  // With squashing on, the carriage return and the line feed become a space each, so two spaces
  // part a from b.
  builder.AppendLineFormat("{0}!", "a\r\nb");
  builder.CloseBlock();
  builder.AppendEnumeration(std::vector{"x", "y"}, false, [&](auto item) { builder.Append(item); });
  EXPECT_EQ(builder.ToString(), "{\n        l1\n        l2\n    a  b!\n}\nx, y");
}

TEST_F(TextTest, ReadsVectorsOfContentRows) {
  // Comma and dot both work as the decimal sign, and the unreadable fourth part is ignored.
  EXPECT_EQ(Vector3Utils::SafeParse3("1,5f;.25; -3 ;x"), Vec3(1.5f, 0.25f, -3));
  EXPECT_EQ(Vector3Utils::SafeParse3("1;2"), Vec3(0));
  Vec3 partial;
  EXPECT_FALSE(Vector3Utils::TryParse("1;2", partial));
  // A failed TryParse still leaves the parts it read before the failure; the 3 after the bad part
  // below is not written.
  EXPECT_EQ(partial, Vec3(1, 2, 0));
  Vec3 three;
  EXPECT_FALSE(Vector3Utils::TryParse("1;x;3", three));
  EXPECT_EQ(three, Vec3(1, 0, 0));
  Vec4 four;
  // The four-part reader accepts fewer parts but refuses a fifth.
  EXPECT_TRUE(Vector3Utils::TryParse4("1;2", four));
  EXPECT_FALSE(Vector3Utils::TryParse4("1;2;3;4;x", four));
  // Digits past the third are cut: rounding would give 1.235.
  EXPECT_EQ(Vector3Utils::ToString3Digits({1.23456f, -1.23456f, 2}), "1.234;-1.234;2");
}

TEST_F(TextTest, ReadsAndDrawsColours) {
  using namespace ColorUtils;
  EXPECT_EQ(ColorToHex(HexToColor("#ff800080"), true), "FF800080");
  EXPECT_EQ(HexToColor("00ff00"), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(HexToColor(""), engine::Color::White());
  for (const char* bad : {"#fff", "#", "12345g"}) EXPECT_THROW(HexToColor(bad), FormatError);
  // With both ends equal a random pick has one possible result, so it can be compared exactly. The
  // largest channel is red, green and blue in turn.
  for (const Color32 color : {Color32{200, 30, 90}, Color32{10, 250, 90}, Color32{7, 7, 99}}) {
    EXPECT_EQ(RandomColor(color, color, true), color);
    EXPECT_EQ(RandomColor(color, color, false), color);
  }
}

}  // namespace
}  // namespace zavudu
