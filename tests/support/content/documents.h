/*
 * Converts documents between JSON and AMF by way of `Container::Node`: a parser fills the node
 * from bytes, and a composer writes the node out again.
 */
#pragma once

#include <string>
#include <string_view>

#include "content/serialization/amf/amf_composer.h"
#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/json/json_composer.h"
#include "content/serialization/json/json_parser.h"
#include "content/serialization/node.h"
#include "foundation/numbers/hex.h"
#include "foundation/text/strings.h"

namespace zavudu::testing {

/// The bytes written as "0A 0B 01".
inline std::string FromHex(std::string_view pairs) {
  // Each pair adds one byte, so "0A 0B 01" becomes a string of length 3.
  std::string bytes;
  for (const std::string& pair : SplitNonEmpty(pairs, " ")) {
    bytes += static_cast<char>(Hex::TryConvert(pair).value());
  }
  return bytes;
}

// Taking the parser as an rvalue lets a caller pass a fresh temporary, so no parsing state carries
// over between documents.
inline Container::Node ReadNode(IParser&& parser, std::string_view bytes) {
  parser.SetStream(bytes);
  Container::Node node;
  node.Deserialize(parser);
  return node;
}

inline std::string WriteNode(IComposer&& composer, const Container::Node& node) {
  node.Serialize(composer);
  return composer.Output();
}

inline std::string JsonToAmf(std::string_view json) {
  return WriteNode(Amf::Composer(), ReadNode(Json::Parser(), json));
}

inline std::string AmfToJson(std::string_view bytes) {
  return WriteNode(Json::Composer(), ReadNode(Amf::Parser(), bytes));
}

}  // namespace zavudu::testing
