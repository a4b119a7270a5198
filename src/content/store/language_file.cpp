/*
 * Converts between a language file and a `LocaleMap`. Reading descends from table to field to key
 * through `ReadLevel`, whose callback either takes a value or declines it, so a value of the wrong
 * kind is skipped and its siblings are still read. Free texts have one level fewer in the file:
 * reading puts them under an empty field, and writing drops that level again.
 */
#include "content/store/language_file.h"

#include "content/serialization/amf/amf_composer.h"
#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/deserialization_utils.h"
#include "content/serialization/serialization_utils.h"

namespace zavudu {
namespace {

using Texts = LocaleMap::Level<std::string>;

bool AtArray(Amf::Parser& parser) {
  return ExchangerUtils::StateBuffer(parser).AtContainer() && parser.InArray();
}

/// Calls `read` with the key of each member of the current array; it answers whether it has
/// consumed the value.
void ReadLevel(Amf::Parser& parser, auto read) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  // Taken before the loop, because `lastResult` changes with each value parsed. Without keys every
  // element is skipped.
  const bool hasKeys = state.lastResult == EParseValueResult::ObjectStart;
  DeserializationUtils::GetElements(parser, [&] {
    if (!hasKeys || !read(state.keyAndIndex.ToString())) DeserializationUtils::Stub(parser);
  });
}

void ReadTexts(Amf::Parser& parser, Texts& texts) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  ReadLevel(parser, [&](const std::string& key) {
    if (state.valueType != EBufferValueType::String) return false;
    // When a key occurs twice, the later text wins.
    texts[key] = state.String();
    return true;
  });
}

void ReadFields(Amf::Parser& parser, LocaleMap::Level<Texts>& fields) {
  ReadLevel(parser, [&](const std::string& field) {
    if (!AtArray(parser)) return false;
    ReadTexts(parser, fields[field]);
    return true;
  });
}

void Write(Amf::Composer& composer, const std::string& text) {
  SerializationUtils::Serialize(composer, text);
}

/// The member under the empty key stands in for the whole level.
template <class Value>
void Write(Amf::Composer& composer, const LocaleMap::Level<Value>& level) {
  // With `tables["lang_texts"][""]["ok"]`, the level under "lang_texts" is written as the inner
  // map itself, so the file has "ok" directly below "lang_texts".
  if (const auto whole = level.find(""); whole != level.end())
    return Write(composer, whole->second);
  composer.BeginAssociativeArray(&level);
  for (const auto& [key, value] : level) {
    SerializationUtils::SetKey(composer, key);
    Write(composer, value);
  }
  composer.EndObject();
}

}  // namespace

std::optional<LocaleMap> ReadLanguageFile(std::string_view bytes) {
  Amf::Parser parser;
  parser.SetStream(bytes);
  ExchangerUtils::StateBuffer(parser);
  parser.ParseValue();
  // Tested before the kind of the root, so that data which fails at once throws instead of passing
  // for a root that is not an array.
  if (!parser.Problem().empty()) throw SerializationError(parser.Problem());
  if (!AtArray(parser)) return std::nullopt;

  LocaleMap texts;
  ReadLevel(parser, [&](const std::string& table) {
    if (!AtArray(parser)) return false;
    if (table == LocaleMap::FREE_TEXTS) {
      ReadTexts(parser, texts.tables[table][""]);
    } else {
      ReadFields(parser, texts.tables[table]);
    }
    return true;
  });
  return texts;
}

std::string WriteLanguageFile(const LocaleMap& texts) {
  Amf::Composer composer;
  ExchangerUtils::StateBuffer(composer);
  Write(composer, texts.tables);
  return composer.Output();
}

}  // namespace zavudu
