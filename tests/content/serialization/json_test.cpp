/*
 * Checks the JSON reader and writer, the state buffer through which they exchange keys and values
 * with their user, and the Node tree built on top of them. Rewrite sends a text through the parser
 * into a Node and out through the composer, so one call covers both directions. The exchanger
 * tests call the parser and composer step by step instead, because what matters there is when a
 * buffer is attached and who owns the output text. The last test covers how nodes compare and how
 * reading into an existing node reuses its children.
 */
#include <gmock/gmock.h>

#include "content/serialization/deserialization_utils.h"
#include "support/content/documents.h"

namespace zavudu::testing {
namespace {

std::string Rewrite(std::string_view json) {
  return WriteNode(Json::Composer(), ReadNode(Json::Parser(), json));
}

TEST(Json, WhatIsWrittenReadsBack) {
  // Writing normalises: spaces go, 1.0e5 becomes 100000 and 1.0e300 becomes 1.0E+300. Escaped
  // letters and surrogate pairs come out as plain characters, while control characters, quotes and
  // newlines stay escaped.
  const std::pair<const char*, const char*> cases[] = {
      {R"( { "a" : 1 , "b" : [ true , null , {} ] } )", R"({"a":1,"b":[true,null,{}]})"},
      {"[-7, 1.5, 1.0e5, 1.0e300, 0.30000000000000004]",
       "[-7,1.5,100000,1.0E+300,0.30000000000000004]"},
      {R"({"k\"": "\u00e9\/\n\u0001\ud83d\ude00"})", "{\"k\\\"\":\"é/\\n\\u0001\U0001F600\"}"},
      {R"({"":""})", R"({"":""})"},
  };
  for (const auto& [json, written] : cases) {
    EXPECT_EQ(Rewrite(json), written);
    // The written form has to be stable, so a second pass changes nothing.
    EXPECT_EQ(Rewrite(written), written);
  }
}

TEST(Json, MalformedAndCutDocumentsFail) {
  // "1e5" is refused although "1.0e5" is read: an exponent needs a fraction before it.
  for (const char* json : {"1e5", "nul", "[1}", "{1}", R"({"a"})", R"("\u00g0")", "]"}) {
    EXPECT_THROW(Rewrite(json), SerializationError) << json;
  }
  EXPECT_THROW(Rewrite(std::string(100'000, '[')), SerializationError);
  const std::string json = R"({"a":[12,"\u00e9"],"b":true})";
  // The loop stops one short of the full text, so the outer object is open in each prefix.
  for (size_t size = 0; size < json.size(); ++size) {
    EXPECT_THROW(Rewrite(json.substr(0, size)), SerializationError) << size;
  }
}

// A reader or writer uses the state buffer that its user attached: without one a reader throws and
// a writer writes nothing. JSON keys reach the buffer as byte keys.
TEST(Exchangers, UseTheStateBufferThatTheirUserAttached) {
  Json::Parser parser;
  parser.SetStream(R"({"\u00e9":1})");
  try {
    parser.ParseValue();
    ADD_FAILURE() << "read without a state buffer";
  } catch (const SerializationError& error) {
    EXPECT_STREQ(error.what(), "StateBuffer is null!");
  }
  const auto mine = std::make_shared<StateBuffer>();
  // The failed call must not have consumed any input, since the same parser now reads the document
  // from its start.
  parser.SetStateBuffer(mine);
  EXPECT_EQ(&ExchangerUtils::StateBuffer(parser), mine.get());
  parser.ParseValue();
  // ParseValue has opened the object; this call reads one member and leaves its key and its value
  // in the buffer together.
  parser.ParseObjectElement();
  EXPECT_FALSE(mine->keyAndIndex.stringKey);
  EXPECT_TRUE(mine->keyAndIndex.Equals(Utf8String("\u00e9")));
  EXPECT_EQ(mine->Integer(), 1);

  Json::Composer composer;
  const int object = 0;
  EXPECT_TRUE(composer.BeginObject(&object));
  composer.AddValue();
  EXPECT_EQ(composer.Output(), "");
  // Asking for the composer's buffer creates and attaches one when there is none, so the same
  // AddValue that wrote nothing before now has a value to write.
  StateBuffer& made = ExchangerUtils::StateBuffer(composer);
  EXPECT_EQ(composer.GetStateBuffer().get(), &made);
  made.SetValue(int64_t{7});
  composer.AddValue();
  EXPECT_EQ(composer.Output(), "7");

  std::string text = "x";
  composer.SetStream(text);
  // The buffer still holds 7, which is appended after the caller's "x".
  composer.AddValue();
  composer.Clear();
  EXPECT_EQ(text, "x7") << "an attached text is the caller's to empty";
}

TEST(Exchangers, AMemberNeedsAKeyAndATarget) {
  StateBuffer state;
  const int row = 0;
  // The order matters: the first case runs while the key is still empty. The loop then sets a key,
  // so that the second gets as far as the check for a null target.
  const std::pair<const void*, const char*> cases[] = {
      {&row, "DeserializationCallback<XEntryDeserializer>: buffer.Id isn't key"},
      {nullptr, "DeserializationCallback<XEntryDeserializer>: deserializable is null!"}};
  for (const auto& [target, text] : cases) {
    try {
      DeserializationUtils::CheckMember(state, target, "XEntryDeserializer");
      ADD_FAILURE() << text;
    } catch (const SerializationError& error) {
      EXPECT_STREQ(error.what(), text);
    }
    state.keyAndIndex.Set(std::string_view("id"));
  }
  EXPECT_NO_THROW(DeserializationUtils::CheckMember(state, &row, "XEntryDeserializer"));

  Container::Node node;
  Json::Parser parser;
  parser.SetStream("[2]");
  EXPECT_EQ(node.DeserializationCallback(parser, &node), &node);
  EXPECT_EQ(node, ReadNode(Json::Parser(), "[2]"));

  // Without a target the node reads into a new one and hands it over; the reader stays as it was.
  for (const char* text : {"[2]", "null", "{\"a\":1}"}) {
    Json::Parser another;
    another.SetStream(text);
    // The new node belongs to the caller, hence the unique_ptr.
    const std::unique_ptr<Container::Node> made(node.DeserializationCallback(another, nullptr));
    ASSERT_NE(made, nullptr) << text;
    EXPECT_EQ(*made, ReadNode(Json::Parser(), text)) << text;
  }
  EXPECT_EQ(node, ReadNode(Json::Parser(), "[2]"));
}

TEST(Node, ComparesDeeplyAndFillsInPlace) {
  using Container::Node;
  // In doubles 0.1 + 0.2 is not exactly 0.3, so real values compare with a tolerance. An integer
  // and a real of equal value still differ in kind.
  EXPECT_EQ(Node(0.1 + 0.2), Node(0.3));
  EXPECT_NE(Node(int64_t{1}), Node(1.0));
  EXPECT_EQ(Node(int64_t{1} << 40).IntValue(), 0);

  Node node = ReadNode(Json::Parser(), R"({"a":1,"b":[1,2]})");
  // This reference is held across Deserialize. It stays valid and reads 2 afterwards because the
  // child under "a" is filled in place and not replaced.
  const Node& a = node.DictionaryValue()->At("a");
  Json::Parser parser;
  parser.SetStream(R"({"b":[3],"a":2})");
  node.Deserialize(parser);
  EXPECT_EQ(a.LongValue(), 2);
  EXPECT_EQ(node, ReadNode(Json::Parser(), R"({"b":[3],"a":2})"));
}

}  // namespace
}  // namespace zavudu::testing
