/*
 * Pins the exact bytes that the AMF writer produces and the reader accepts, and the layout of a
 * language file, which uses the same format. JSON is the readable side: JsonToAmf and AmfToJson
 * turn one format into the other, and FromHex turns spelled-out bytes into data. Where sharing,
 * stream mode or byte keys matter, which a JSON text can't express, a test builds a Node or drives
 * the composer itself. The later AMF tests feed cut, self-referring or hugely expanding data and
 * expect an exception.
 */
#include <gmock/gmock.h>

#include "content/serialization/deserialization_utils.h"
#include "content/serialization/serialization_utils.h"
#include "content/store/language_file.h"
#include "support/content/documents.h"

namespace zavudu::testing {
namespace {

using Container::Node;

// Gives an empty text for a count of zero or less.
std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(Amf, DocumentsHaveTheirExactBytesBothWays) {
  // Lengths and counts are shifted left by one, with the low bit set when the data follows in
  // place: "id" is headed by 05, while 06 00 refers back to text 0. Integers carry seven bits a
  // byte, high part first, so 128 is 81 00; a fourth byte carries eight. The numbers lie on both
  // sides of each step in size, and 268435456, one past the largest 29-bit signed integer, goes
  // out as a double.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id":5})", "0A 0B 01 05 69 64 04 05 01"},
      {"[{},{}]", "09 05 01 0A 0B 01 01 0A 01 01"},
      {"[null,false,true]", "09 07 01 01 02 03"},
      {R"(["id","","id"])", "09 07 01 06 05 69 64 06 01 06 00"},
      {"[127,128,16383,16384]", "09 09 01 04 7F 04 81 00 04 FF 7F 04 81 80 00"},
      {"[2097151,2097152]", "09 05 01 04 FF FF 7F 04 80 C0 80 00"},
      {"268435455", "04 BF FF FF FF"},
      {"-268435456", "04 C0 80 80 00"},
      {"-1", "04 FF FF FF FF"},
      {"268435456", "05 41 B0 00 00 00 00 00 00"},
      {"3.5", "05 40 0C 00 00 00 00 00 00"},
      {"\"\U0001F600\"", "06 09 F0 9F 98 80"},
  };
  for (const auto& [json, hex] : cases) {
    EXPECT_EQ(JsonToAmf(json), FromHex(hex)) << json;
    EXPECT_EQ(AmfToJson(FromHex(hex)), json);
  }
}

TEST(Amf, ReadsFormsThatItDoesNotWrite) {
  // In 04 C0 the top bit announces another byte; the seven bits already read, 0x40, make 64.
  const std::pair<const char*, const char*> cases[] = {
      {"09 01 03 61 04 07 01", R"({"a":7})"},
      // An array with keys and elements is an object of its pairs, its elements read past.
      {"09 03 03 61 04 07 01 04 01", R"({"a":7})"},
      {"09 05 01  09 03 03 61 04 07 01 04 01  04 02", R"([{"a":7},2])"},
      // Data that ends inside a number ends the number there.
      {"04 C0", "64"},
      {"06 0D ED A0 BD ED B8 80", "\"\U0001F600\""},
      {"06 07 80 61 E2", "\"\uFFFDa\uFFFD\""},
      // The content's decoder reads the texts; a surrogate without its partner is no character.
      {"06 05 C3 A9", "\"\u00E9\""},
      {"06 09 F0 9F 98 80", "\"\U0001F600\""},
      {"06 0B 61 ED A0 BD 62", "\"a\uFFFDb\""},
      // The second reading of the first object adds neither its "x" nor its list to the tables.
      {"09 0D 01  0A 0B 01 03 78 09 01 01 01  0A 02  06 03 79  06 02  09 03 01 03  09 06",
       R"([{"x":[]},{"x":[]},"y","y",[true],[true]])"},
  };
  // In the last row the outer list is container 0, the object 1, its list 2 and [true] 3. So 09
  // 06, which is 3 shifted by one, finds [true] only if reading 0A 02 again added nothing. In the
  // same way "x" is text 0 and "y" text 1, named by 06 02.
  for (const auto& [hex, json] : cases) EXPECT_EQ(AmfToJson(FromHex(hex)), json);
}

TEST(Amf, ASharedContainerIsAReferenceExceptInStreamMode) {
  const Node shared = ReadNode(Json::Parser(), R"({"a":1})");
  // Both elements share one dictionary, so the second is written as 0A 02, a reference to
  // container 1; the list itself is container 0. In stream mode the object and its key are written
  // out again, and just the class description is referred to, by 0A 01.
  const Node list(std::make_shared<Node::List>(2, shared));
  EXPECT_EQ(WriteNode(Amf::Composer(), list), FromHex("09 05 01 0A 0B 01 03 61 04 01 01 0A 02"));
  EXPECT_EQ(WriteNode(Amf::Composer(true), list),
            FromHex("09 05 01 0A 0B 01 03 61 04 01 01 0A 01 03 61 04 01 01"));
}

// A key encoded in advance is written in full in every object, and each time it takes a place in
// the reader's table of strings, so that a later text refers to its own place. JSON writes it as
// the text it encodes.
TEST(Amf, AByteKeyIsWrittenInFullAndTakesItsPlaceInTheTable) {
  const Utf8String key("ab");
  const auto write = [&](IComposer&& composer) {
    using namespace SerializationUtils;
    const int root = 0;
    // Each row passes the address of its own element as the object's identity, so the second row
    // is not written as a reference to the first.
    const std::vector<int> rows(2);
    const std::vector<std::string_view> texts{"x", "x"};
    SerializeObject(composer, &root, [&] {
      SetKey(composer, std::string_view("rows"));
      SerializeList(composer, rows, [&](const int& row) {
        SerializeObject(composer, &row, [&] { Serialize(composer, key, 1); });
      });
      SetKey(composer, std::string_view("texts"));
      SerializeList(composer, texts, [&](std::string_view text) { Serialize(composer, text); });
    });
    return composer.Output();
  };
  const std::string bytes = write(Amf::Composer());
  // The table of strings runs rows 0, ab 1, ab 2, texts 3, x 4, so the second "x" is 06 08. If the
  // repeated key took no place, that reference would miss its text.
  EXPECT_EQ(bytes,
            FromHex("0A 0B 01 09 72 6F 77 73 09 05 01 0A 01 05 61 62 04 01 01 0A 01 05 61 62 "
                    "04 01 01 0B 74 65 78 74 73 09 05 01 06 03 78 06 08 01"));
  const std::string json = R"({"rows":[{"ab":1},{"ab":1}],"texts":["x","x"]})";
  EXPECT_EQ(AmfToJson(bytes), json);
  EXPECT_EQ(write(Json::Composer()), json);
}

// Among the refused forms are an object of a named class, "abc", a text and a list that claim far
// more than the data holds, and an object whose member refers to that same object while it is
// still open.
TEST(Amf, RefusesWhatIsOutsideTheSubset) {
  for (const char* hex : {"0A 03", "0A 0B 07 61 62 63 01", "08 01", "12", "06 FF FF FF FF 61",
                          "09 FF FF FF FF 01", "0A 0B 01 03 61 0A 00 01"}) {
    EXPECT_THROW(AmfToJson(FromHex(hex)), SerializationError) << hex;
  }
  // A reference to entry 0 of a table that is still empty surfaces as std::out_of_range.
  EXPECT_THROW(AmfToJson(FromHex("06 00")), std::out_of_range);
  EXPECT_THROW(AmfToJson(FromHex("0A 00")), std::out_of_range);
}

TEST(Amf, EveryTruncationFails) {
  const std::string bytes =
      JsonToAmf(R"({"rows":[{"id":300000,"w":0.5},{"id":"rows"}],"n":[1000]})");
  // Each prefix leaves the outer object open. It has to fail even where the cut falls inside an
  // integer, which alone would be read as a shorter number.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(AmfToJson(bytes.substr(0, size)), SerializationError) << size;
  }
}

TEST(Amf, RefusesEndlessNestingAndExpansion) {
  Node doubling(int64_t{1});
  // Each level holds the previous one twice, so 60 levels stand for 2^60 numbers, while references
  // keep the written form short.
  for (int level = 0; level < 60; ++level) doubling = std::make_shared<Node::List>(2, doubling);
  // In the third case FD 03 is 125 * 128 + 3 = 16003, a count of 8001: the text and its
  // references. About 24,000 bytes would expand to 64 million.
  const std::pair<std::string, const char*> cases[] = {
      {Repeated(FromHex("09 03 01"), 100'000) + '\x01', "nested"},
      {WriteNode(Amf::Composer(), doubling), "expand"},
      // 8,000 references to one text of 8,000 bytes.
      {FromHex("09 FD 03 01 06 FD 01") + std::string(8000, 'a') + Repeated(FromHex("06 00"), 8000),
       "expand"},
  };
  for (const auto& [bytes, problem] : cases) {
    Amf::Parser parser;
    parser.SetStream(bytes);
    EXPECT_THROW(DeserializationUtils::Stub(parser), SerializationError);
    EXPECT_THAT(parser.Problem(), ::testing::HasSubstr(problem));
  }
}

TEST(LanguageFile, LevelsAreAssociativeArrays) {
  LocaleMap texts;
  texts.tables["i"]["t"]["5"] = "x";
  // Each 09 01 opens a level with no dense elements, and the three closing 01 bytes are the empty
  // keys that end the levels from the inside out.
  EXPECT_EQ(WriteLanguageFile(texts),
            FromHex("09 01 03 69 09 01 03 74 09 01 03 35 06 03 78 01 01 01"));

  texts.tables[LocaleMap::FREE_TEXTS][""]["UI_Play"] = "Play";
  // Indexing alone creates the table, and a table without any texts has to survive the round trip
  // too.
  texts.tables["empty"];
  EXPECT_EQ(ReadLanguageFile(WriteLanguageFile(texts))->tables, texts.tables);
}

TEST(LanguageFile, IgnoresDensePartsAndObjects) {
  EXPECT_FALSE(ReadLanguageFile(JsonToAmf(R"({"lang_texts":{}})")));
  EXPECT_FALSE(ReadLanguageFile(JsonToAmf(R"("text")")));

  // Level "t" carries one dense element, 04 07, and the outer level has a member "o" that is an
  // object. Both are read past, so that what follows them stays aligned, and "i" is the one table
  // left.
  const auto texts = ReadLanguageFile(
      FromHex("09 01  03 69 09 03 03 74 09 01 03 35 06 03 78 01 01 04 07  03 6F 0A 0B 01 01  01"));
  EXPECT_EQ(texts->tables.size(), 1u);
  EXPECT_THAT(texts->Find("i", "t", "5"), ::testing::Pointee(std::string("x")));
}

}  // namespace
}  // namespace zavudu::testing
