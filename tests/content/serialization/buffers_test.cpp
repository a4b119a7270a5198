/*
 * Checks the byte-level helpers beneath the readers and writers: encoded keys, growing buffers,
 * the key and value state that passes between a parser and its user, hex conversion, stream
 * filling and a stack. Two measures run through the tests: Size and offsets count bytes, while
 * length and text slices count UTF-16 units. Array identity is compared as often as content,
 * because sharing or reusing an array is part of what the buffers promise. Out-of-range arguments
 * are mostly clamped, and the tables of cases show where each clamp falls.
 */
#include "content/serialization/buffers.h"

#include <gmock/gmock.h>

#include <functional>
#include <sstream>

#include "content/serialization/state_buffer.h"

namespace zavudu {
namespace {

using ::testing::ElementsAre;

// Takes ints so that characters and values above 0x7F can be mixed in one list; the iterator pair
// converts them to bytes, where a braced list of bytes would refuse to narrow a variable.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  return {values.begin(), values.end()};
}

TEST(BuffersTest, KeysCountUnitsAndKeepEveryCharacter) {
  const Utf8String accent("\u00e9");
  EXPECT_EQ(accent.Size, 2);
  EXPECT_EQ(accent.length, 1);
  // A character beyond the basic plane is kept whole and counts two units.
  const Utf8String smile("\U0001F600");
  EXPECT_EQ(smile.Size, 4);
  EXPECT_EQ(smile.length, 2);
  EXPECT_EQ(smile.ToString(), "\U0001F600");
  EXPECT_TRUE(smile == "\U0001F600");

  // The lone 0x80 becomes one replacement character, and F8 with the four bytes after it becomes
  // another, so seven bytes decode to three characters.
  const auto stray = Bytes({'a', 0x80, 0xF8, 0x80, 0x80, 0x80, 0x80});
  EXPECT_EQ(Utf8String::Utf8ToString(stray), "a\uFFFD\uFFFD");
  EXPECT_EQ(Utf8String::Utf8Length(stray), 3);
  EXPECT_EQ(Utf8String::Utf8ToString(Bytes({0xE2, 0x82})), "\uFFFD");

  const Utf8String key("id");
  EXPECT_TRUE(key == "id");
  EXPECT_FALSE(key == "ids");
  EXPECT_TRUE(key.Equals(Bytes({'i', 'd'})));
  EXPECT_TRUE(Utf8String(Bytes({'x', 'i', 'd', 'y'}), 1, 2) == key);
  // A range that starts before the bytes and ends after them is cut to the two that exist.
  EXPECT_TRUE(Utf8String(Bytes({'i', 'd'}), -3, 9) == key);
  EXPECT_TRUE(Utf8String::Empty.IsEmpty());
  EXPECT_EQ(Utf8String::EscapeNewLine.ToString(), "\\n");

  // A copy has bytes of its own; a key made from a buffer shares the buffer's.
  Utf8String copy = key;
  EXPECT_NE(copy.Data, key.Data);
  copy = smile;
  EXPECT_NE(copy.Data, smile.Data);
  EXPECT_TRUE(copy == smile) << "an assigned key takes the other's characters";
  const Utf8String& same = copy;
  copy = same;
  EXPECT_EQ(copy.length, 2) << "and keeps them when assigned itself";
  // The size of 2 leaves the "!" in the array but outside the buffer, and the key made from it has
  // to respect that size.
  Buffer buffer(std::make_shared<std::vector<uint8_t>>(Bytes({'o', 'k', '!'})), 2);
  const Utf8String shared(buffer);
  EXPECT_EQ(shared.Data, buffer.Data);
  EXPECT_EQ(shared.ToString(), "ok");
}

// The encoder keeps the bytes of the text and reuses an array that is long enough.
TEST(BuffersTest, TextIsEncodedIntoAnArrayThatIsReusedWhileItFits) {
  EXPECT_EQ(Utf8String::CalculateSize("a\u00e9\U0001F600"), 7u);
  EXPECT_EQ(Utf8String::CalculateSize(""), 0u);
  std::shared_ptr<std::vector<uint8_t>> bytes;
  // A null array is allocated by the call; the result is the number of bytes written, two for the
  // accented letter and one for the mark.
  EXPECT_EQ(Utf8String::StringToUtf8("\u00e9!", bytes), 3);
  EXPECT_THAT(*bytes, ElementsAre(0xC3, 0xA9, '!'));
  // Holding a second reference keeps the first array alive, so a later array can't get the same
  // address and the comparisons below mean what they say.
  const auto array = bytes;
  EXPECT_EQ(Utf8String::StringToUtf8("ok", bytes), 2);
  EXPECT_EQ(bytes, array);
  // The "!" of the earlier text is still there after "ok". A caller has to go by the returned
  // count, not by the size of the array.
  EXPECT_THAT(*bytes, ElementsAre('o', 'k', '!'));
  EXPECT_EQ(Utf8String::StringToUtf8("four", bytes), 4);
  EXPECT_NE(bytes, array);
  EXPECT_EQ(bytes->size(), 4u);
}

// Slices of text count UTF-16 units: the smile takes units 2 and 3, and a character belongs to a
// slice when its first unit does.
TEST(BuffersTest, SlicesCountUnitsAndRangesAreClampedToTheirBytes) {
  const std::string text = "a\u00e9\U0001F600b";
  struct Case {
    int32_t start, count;
    std::string slice;
  };
  // The units are a 0, é 1, the smile 2 and 3, b 4. Starting at 3 therefore skips the smile, whose
  // first unit lies before the slice, while a count of 1 from unit 2 still takes it whole. A count
  // of -1 runs to the end, and a negative start becomes 0 without shortening the count.
  for (const auto& [start, count, slice] : std::vector<Case>{{1, 1, "\u00e9"},
                                                             {1, 3, "\u00e9\U0001F600"},
                                                             {2, 1, "\U0001F600"},
                                                             {3, -1, "b"},
                                                             {-5, 2, "a\u00e9"},
                                                             {0, 0, ""},
                                                             {4, 99, "b"},
                                                             {9, 1, ""}}) {
    const Utf8String key(text, start, count);
    EXPECT_EQ(key.ToString(), slice) << start << "," << count;
    EXPECT_EQ(key.length, Utf8String(slice).length) << start << "," << count;
    EXPECT_EQ(Utf8String::CalculateSize(text, start, count), slice.size()) << start;
    std::shared_ptr<std::vector<uint8_t>> bytes;
    EXPECT_EQ(Utf8String::StringToUtf8(text, bytes, start, count), std::ssize(slice)) << start;
    const Utf8String whole(text);
    // The slice taken from the encoded bytes has to match the one taken from the text; 0 and -1
    // select the whole byte range before the units are counted.
    EXPECT_EQ(Utf8String::Utf8ToString(whole.Bytes(), 0, -1, start, count), slice) << start;
  }

  const Utf8String whole(text);
  struct Range {
    int32_t offset, size, length;
    std::string text;
  };
  // These ranges count bytes: a is 0, é 1 to 2, the smile 3 to 6, b 7. An offset of -2 becomes 0
  // and the size of 1 is kept, while a size of 40 is cut to the single byte left.
  for (const auto& [offset, size, length, decoded] :
       std::vector<Range>{{1, 2, 1, "\u00e9"},
                          {3, 4, 2, "\U0001F600"},
                          {3, 2, 1, "\uFFFD"},  // cut short: nothing is read past the range
                          {-2, 1, 1, "a"},
                          {7, 0, 0, ""},
                          {7, 40, 1, "b"}}) {
    EXPECT_EQ(Utf8String::Utf8Length(whole.Bytes(), offset, size), length) << offset;
    EXPECT_EQ(Utf8String::Utf8ToString(whole.Bytes(), offset, size), decoded) << offset;
  }
  // Bytes 1 to 6 hold é and the smile; the slice then starts at unit 1 of that range, which skips
  // é.
  EXPECT_EQ(Utf8String::Utf8ToString(whole.Bytes(), 1, 6, 1, -1), "\U0001F600");

  const auto xidy = Bytes({'x', 'i', 'd', 'y'});
  EXPECT_TRUE(Utf8String("id").Equals(xidy, 1, 2));
  EXPECT_FALSE(Utf8String("id").Equals(xidy, 1, 3));
  EXPECT_FALSE(Utf8String("id").Equals(xidy, -1, 2));
  // A size past the end is cut to what is left, so this compares the last byte alone.
  EXPECT_TRUE(Utf8String("y").Equals(xidy, 3, 9));
}

TEST(BuffersTest, ABufferGrowsOnlyWhenItMust) {
  Buffer buffer;
  EXPECT_TRUE(buffer.IsEmpty());
  buffer.SetSize(4);
  const auto array = buffer.Data;
  // Shrinking changes the size and keeps the array of 4, which is why asking for 8 later has to
  // allocate a new one.
  buffer.SetSize(2);
  EXPECT_EQ(buffer.Data, array);
  EXPECT_EQ(buffer.Bytes().size(), 2u);
  buffer.SetSize(0);
  EXPECT_TRUE(buffer.IsEmpty());
  buffer.SetSize(8);
  EXPECT_NE(buffer.Data, array);

  // Characters that are not digits are passed over and a minus sign counts wherever it stands, so
  // "12-3" is -123. A text without digits gives 0.
  for (const auto& [text, value] : std::vector<std::pair<std::string, int64_t>>{
           {"12-3", -123}, {"abc", 0}, {"-", 0}, {"", 0}, {"42", 42}}) {
    EXPECT_EQ(Buffer::ToLong(text), value) << text;
  }
}

// The text key wins over the byte key; a reader's byte key keeps its array while keys fit.
TEST(BuffersTest, AKeyIsTextOrBytesAndTheTextWins) {
  KeyAndIndex key;
  EXPECT_TRUE(key.IsEmptyKey());
  // Setting a size creates the byte key, and the caller then fills its array directly, as a reader
  // does.
  key.SetSize(2);
  EXPECT_FALSE(key.IsEmptyKey());
  EXPECT_EQ(key.Size(), 2);
  std::ranges::copy(std::string_view("42"), key.bufferKey->Data->begin());
  const auto array = key.bufferKey->Data;
  EXPECT_EQ(key.ToLong(), 42);
  EXPECT_EQ(key.ToString(), "42");
  EXPECT_TRUE(key.Equals(Utf8String("42")));
  key.SetSize(1);
  EXPECT_EQ(key.bufferKey->Data, array);
  EXPECT_EQ(key.ToString(), "4");

  key.Set(std::string_view("id\n\""));
  EXPECT_EQ(key.Size(), 4);
  // The byte key last held "4", which must no longer match once a text is set.
  EXPECT_FALSE(key.Equals(Utf8String("4")));
  EXPECT_TRUE(key.Equals(Utf8String("id\n\"")));
  std::string written;
  // With true the newline and the quote are written as two-character escapes; with false the text
  // is appended as it is. Both calls append to the same string.
  key.Write(written, true);
  key.Write(written, false);
  EXPECT_EQ(written, "id\\n\\\"id\n\"");
  EXPECT_EQ(std::get<std::string_view>(key.GetRef()), "id\n\"");
  key.Set(std::string_view());
  EXPECT_FALSE(key.IsEmptyKey()) << "an empty text is still a key";

  Buffer shared(std::make_shared<std::vector<uint8_t>>(Bytes({'7', 'x'})), 1);
  key.Set(shared);
  EXPECT_EQ(std::get<Buffer>(key.GetRef()).Data, shared.Data);
  written.clear();
  key.Write(written, true);
  EXPECT_EQ(written, "7");
  // Size 0 removes the key altogether, unlike an empty text, which remains one.
  key.SetSize(0);
  EXPECT_TRUE(key.IsEmptyKey());
  // A numeric index answers ToLong, but it is not equal to an empty text key.
  key.Set(7);
  EXPECT_EQ(key.ToLong(), 7);
  EXPECT_FALSE(key.Equals(Utf8String::Empty));

  StateBuffer state;
  state.keyAndIndex.Set(std::string_view("id"));
  state.SetValue(int64_t{5});
  state.lastResult = EParseValueResult::Next;
  EXPECT_EQ(state.ToString(), "{Buffer: \"id\": <Integer> 5 [Next]}");

  // A typed read of another kind names both kinds.
  EXPECT_EQ(state.Integer(), 5);
  state.SetValue(0.5);
  // The reads share one state and run in order. The last one first replaces the real value with
  // null, so moving it up would change the kinds that the others report.
  const std::pair<std::function<void()>, std::string> reads[] = {
      {[&] { state.Integer(); }, "Real!=Integer"},
      {[&] { state.Boolean(); }, "Real!=Boolean"},
      {[&] { state.String(); }, "Real!=String"},
      {[&] { state.SetNullValue(), state.Real(); }, "Null!=Real"}};
  for (const auto& [read, kinds] : reads) {
    try {
      read();
      ADD_FAILURE() << kinds;
    } catch (const SerializationError& error) {
      EXPECT_EQ(error.what(), "StateBufer: the value type mismatch (" + kinds + ")!");
    }
  }
}

TEST(BuffersTest, HexIsReadAndWrittenByDigitPairs) {
  EXPECT_EQ(Hex::Convert(uint8_t{0x0A}), "0A");
  EXPECT_EQ(Hex::Convert('f'), 15);
  EXPECT_EQ(Hex::Convert('g'), -1);
  // Values must fit a signed 64-bit number: one more than INT64_MAX gives no result, as do an
  // empty text and a text with any character that is not a digit.
  for (const auto& [text, value] : std::vector<std::pair<std::string, std::optional<int64_t>>>{
           {"7fffffffffffffff", INT64_MAX},
           {"8000000000000000", std::nullopt},
           {"1g", std::nullopt},
           {"", std::nullopt},
           {"Ff", 255}}) {
    EXPECT_EQ(Hex::TryConvert(text), value) << text;
  }
  const auto digits = Bytes({'x', '7', 'f', 'x'});
  // The range covers "7f", which is 7 * 16 + 15 = 127. With size 99 it also takes in the final x,
  // and the whole read fails.
  EXPECT_EQ(Hex::TryConvert(digits, 1, 2), 127);
  EXPECT_EQ(Hex::TryConvert(digits, 1, 99), std::nullopt) << "the x is no digit";
  EXPECT_EQ(Hex::TryConvert(digits, 4, 1), std::nullopt) << "nothing is left to read";
  EXPECT_EQ(Hex::TryConvert(Utf8String("Ff")), 255);
  EXPECT_EQ(Hex::TryConvert(Utf8String::Empty), std::nullopt);
  EXPECT_THAT(*Hex::Convert(std::string_view("00ff7A")), ElementsAre(0, 255, 0x7A));
  EXPECT_FALSE(Hex::Convert(std::string_view("0x")));

  EXPECT_EQ(Hex::HexDump(Bytes({1, 0xAB})), "01-AB");
  std::vector<uint8_t> seventeen(17);
  for (uint8_t i = 0; i < 17; ++i) seventeen[i] = i;
  // The longer dump shows the first 16 bytes and the last 16; with 17 bytes the two parts overlap
  // in all but one byte each.
  EXPECT_EQ(Hex::HexDump(seventeen),
            "Dump (17):\n00-01-02-03-04-05-06-07-08-09-0A-0B-0C-0D-0E-0F\n...\n"
            "01-02-03-04-05-06-07-08-09-0A-0B-0C-0D-0E-0F-10");
}

TEST(BuffersTest, AFillIsWholeOrNothingAndTheStackReusesItsSlots) {
  std::vector<uint8_t> buffer(10);
  std::istringstream five("12345");
  // Five bytes can't fill a request for eight, so the result is 0 and not 5.
  EXPECT_EQ(FillBufferFromStream(five, buffer, 0, 8), 0);
  std::istringstream eight("abcdefgh");
  EXPECT_EQ(FillBufferFromStream(eight, buffer, 2, 8), 8);
  EXPECT_EQ(std::string(buffer.begin() + 2, buffer.end()), "abcdefgh");
  std::istringstream empty;
  EXPECT_EQ(FillBufferFromStream(empty, buffer, 0, 0), 0);

  LIFO<std::string> stack;
  stack.Push("A");
  stack.Push("B");
  EXPECT_EQ(stack.Pop(), "B");
  // "C" follows a pop and must not carry anything over from "B". Top gives a reference, so the
  // next line edits the stored text in place.
  stack.Push("C");
  stack.Top() += "D";
  EXPECT_EQ(stack.Pop(), "CD");
  EXPECT_EQ(stack.Pop(), "A");
  EXPECT_THROW(stack.Top(), std::out_of_range);
  EXPECT_THROW(stack.Pop(), std::out_of_range);
  // The failed calls on an empty stack must not push the count below zero.
  EXPECT_EQ(stack.Count(), 0u);
}

}  // namespace
}  // namespace zavudu
