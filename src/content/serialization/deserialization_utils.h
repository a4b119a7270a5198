#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/serialization/exchanger.h"

namespace zavudu {

enum class ParseElementResult { Error, End, NextElement };

struct ListElementResult {
  ParseElementResult result;
  int32_t count;
};

/// The read loops and value conversions over any parser. "The current value" is the one that the
/// parser has just read or begun. Failures throw `SerializationError`, or `FormatError` for a text
/// that is not the number asked for.
namespace DeserializationUtils {
namespace detail {

/// Whether the parser stands where the next element of a container that began with `start` follows.
inline bool BetweenElements(EParseValueResult last, EParseValueResult start) {
  return last == EParseValueResult::Next || last == start || last == EParseValueResult::ListEnd ||
         last == EParseValueResult::ObjectEnd;
}

inline ParseElementResult Classify(const StateBuffer& state, EParseValueResult end) {
  if (state.lastResult == EParseValueResult::Next || state.AtContainer()) {
    return ParseElementResult::NextElement;
  }
  return state.lastResult == end ? ParseElementResult::End : ParseElementResult::Error;
}

/// False for a null; throws unless the current value, or the document's first, is an object.
bool BeginObject(IParser& parser, std::string_view readerName);
[[noreturn]] void FailObject(IParser& parser, std::string_view readerName);
[[noreturn]] void FailElements();
int64_t ConvertToInteger(const StateBuffer& state, int64_t min, int64_t max);
double ConvertToReal(const StateBuffer& state);

}  // namespace detail

// `Parser` is `IParser`, or a final parser, whose calls then need no virtual dispatch.

template <std::derived_from<IParser> Parser>
ParseElementResult ParseObjectElement(Parser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (!detail::BetweenElements(state.lastResult, EParseValueResult::ObjectStart)) {
    return ParseElementResult::Error;
  }
  parser.ParseObjectElement();
  return detail::Classify(state, EParseValueResult::ObjectEnd);
}

template <std::derived_from<IParser> Parser>
ListElementResult ParseListElement(Parser& parser, int32_t count) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (!detail::BetweenElements(state.lastResult, EParseValueResult::ListStart)) {
    return {ParseElementResult::Error, count};
  }
  count = parser.ParseListElement(count);
  return {detail::Classify(state, EParseValueResult::ListEnd), count};
}

/// Calls `onElement` for each element of the current list or object, and never for a scalar. The
/// handler finds its index or key in the state buffer, and must consume the element.
template <std::derived_from<IParser> Parser>
void GetElements(Parser& parser, std::invocable auto onElement) {
  StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (!state.AtContainer()) return;
  const bool isList = state.lastResult == EParseValueResult::ListStart;
  ListElementResult step{ParseElementResult::NextElement, -1};
  for (int32_t index = 0;; ++index) {
    step = isList ? ParseListElement(parser, step.count)
                  : ListElementResult{ParseObjectElement(parser), 0};
    if (step.result == ParseElementResult::End) return;
    if (step.result == ParseElementResult::Error) detail::FailElements();
    if (isList) state.keyAndIndex.index = index;
    onElement();
  }
}

/// Throws `SerializationError` "DeserializationCallback<{0}>: buffer.Id isn't key" when the state
/// buffer holds no key, and "DeserializationCallback<{0}>: deserializable is null!" without a
/// target; `readerName` fills {0}. A row reader's `DeserializationCallback` begins with it.
void CheckMember(const StateBuffer& state, const void* target, std::string_view readerName);

/// Reads the current object, or the document's first, calling `onMember` for each member; the
/// handler finds the key in the state buffer and must consume the value. False for a null.
/// `readerName` is for error texts.
template <std::derived_from<IParser> Parser>
bool Deserialize(Parser& parser, std::string_view readerName, std::invocable auto onMember) {
  if (!detail::BeginObject(parser, readerName)) return false;
  ParseElementResult result;
  while ((result = ParseObjectElement(parser)) == ParseElementResult::NextElement) onMember();
  if (result == ParseElementResult::Error) detail::FailObject(parser, readerName);
  return true;
}

/// Skips the current value, or the document's first, whatever its shape.
void Stub(IParser& parser);

// Numbers convert from any number or numeric text. An integer that is too wide keeps its low bits;
// a real is cut towards zero and saturates.
int64_t DeserializeLong(IParser& parser);
inline double DeserializeDouble(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  return state.valueType == EBufferValueType::Real ? state.Real() : detail::ConvertToReal(state);
}
inline int32_t DeserializeInt(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  return static_cast<int32_t>(state.valueType == EBufferValueType::Integer
                                  ? state.Integer()
                                  : detail::ConvertToInteger(state, INT32_MIN, INT32_MAX));
}
inline float DeserializeFloat(IParser& parser) {
  return static_cast<float>(DeserializeDouble(parser));
}
/// From a flag, an integer, or "True" or "False" in any case.
bool DeserializeBool(IParser& parser);
/// From any scalar; a null is empty.
std::string DeserializeString(IParser& parser);

/// Nothing for a null: `DeserializeNullable(parser, DeserializeInt)`.
template <class T>
std::optional<T> DeserializeNullable(IParser& parser, T (*read)(IParser&)) {
  if (ExchangerUtils::StateBuffer(parser).valueType == EBufferValueType::Null) return std::nullopt;
  return read(parser);
}

}  // namespace DeserializationUtils
}  // namespace zavudu
