#include <gmock/gmock.h>

#include "support/content/documents.h"

namespace zavudu::testing {
namespace {

std::string Rewrite(std::string_view json) {
  return WriteNode(Json::Composer(), ReadNode(Json::Parser(), json));
}

TEST(Json, WhatIsWrittenReadsBack) {
  const std::pair<const char*, const char*> cases[] = {
      {R"( { "a" : 1 , "b" : [ true , null , {} ] } )", R"({"a":1,"b":[true,null,{}]})"},
      {"[-7, 1.5, 1.0e5, 1.0e300, 0.30000000000000004]",
       "[-7,1.5,100000,1.0E+300,0.30000000000000004]"},
      {R"({"k\"": "\u00e9\/\n\u0001\ud83d\ude00"})", "{\"k\\\"\":\"é/\\n\\u0001\U0001F600\"}"},
      {R"({"":""})", R"({"":""})"},
  };
  for (const auto& [json, written] : cases) {
    EXPECT_EQ(Rewrite(json), written);
    EXPECT_EQ(Rewrite(written), written);
  }
}

TEST(Json, MalformedAndCutDocumentsFail) {
  for (const char* json : {"1e5", "nul", "[1}", "{1}", R"({"a"})", R"("\u00g0")", "]"}) {
    EXPECT_THROW(Rewrite(json), SerializationError) << json;
  }
  EXPECT_THROW(Rewrite(std::string(100'000, '[')), SerializationError);
  const std::string json = R"({"a":[12,"\u00e9"],"b":true})";
  for (size_t size = 0; size < json.size(); ++size) {
    EXPECT_THROW(Rewrite(json.substr(0, size)), SerializationError) << size;
  }
}

TEST(Node, ComparesDeeplyAndFillsInPlace) {
  using Container::Node;
  EXPECT_EQ(Node(0.1 + 0.2), Node(0.3));
  EXPECT_NE(Node(int64_t{1}), Node(1.0));
  EXPECT_EQ(Node(int64_t{1} << 40).IntValue(), 0);

  Node node = ReadNode(Json::Parser(), R"({"a":1,"b":[1,2]})");
  const Node& a = node.DictionaryValue()->At("a");
  Json::Parser parser;
  parser.SetStream(R"({"b":[3],"a":2})");
  node.Deserialize(parser);
  EXPECT_EQ(a.LongValue(), 2);
  EXPECT_EQ(node, ReadNode(Json::Parser(), R"({"b":[3],"a":2})"));
}

}  // namespace
}  // namespace zavudu::testing
