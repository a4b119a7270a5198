#include "content/serialization/deserialization_utils.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu::DeserializationUtils {
namespace {

[[noreturn]] void FailCast(const StateBuffer& state, std::string_view target) {
  throw SerializationError(Format("Invalid cast to {0} (stateBuffer={1})", target, state));
}

}  // namespace

bool detail::BeginObject(IParser& parser, std::string_view readerName) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.lastResult == EParseValueResult::Undefined) {
    parser.ParseValue();
    if (!state.AtContainer()) {
      throw SerializationError(
          Format("Deserialize {0}: First data not object! (stateBuffer={1})", readerName, state));
    }
  }
  if (state.valueType == EBufferValueType::Null) return false;
  if (state.lastResult != EParseValueResult::ObjectStart) FailObject(parser, readerName);
  return true;
}

void detail::FailObject(IParser& parser, std::string_view readerName) {
  throw SerializationError(Format("Deserialize {0}: ParseElementResult == Error! (stateBuffer={1})",
                                  readerName, ExchangerUtils::StateBuffer(parser)));
}

void detail::FailElements() {
  throw SerializationError("GetElements: by ParseElementResult.Error");
}

int64_t detail::ConvertToInteger(const StateBuffer& state, int64_t min, int64_t max) {
  if (state.valueType == EBufferValueType::Integer) return state.Integer();
  if (state.valueType == EBufferValueType::Real) {
    if (state.real == engine::kInfinity) return min;
    return std::clamp(engine::TruncateToInt64(state.real), min, max);
  }
  if (state.valueType != EBufferValueType::String) FailCast(state, "an integer");
  const int64_t value = ParseLong(state.str);
  if (value < min || value > max) throw FormatError(Format("{0} is out of range", value));
  return value;
}

void CheckMember(const StateBuffer& state, const void* target, std::string_view readerName) {
  if (state.keyAndIndex.IsEmptyKey()) {
    throw SerializationError(
        Format("DeserializationCallback<{0}>: buffer.Id isn't key", readerName));
  }
  if (!target) {
    throw SerializationError(
        Format("DeserializationCallback<{0}>: deserializable is null!", readerName));
  }
}

void Stub(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.lastResult == EParseValueResult::Undefined) parser.ParseValue();
  if (state.lastResult == EParseValueResult::Error) detail::FailElements();
  GetElements(parser, [&parser] { Stub(parser); });
}

int64_t DeserializeLong(IParser& parser) {
  return detail::ConvertToInteger(ExchangerUtils::StateBuffer(parser), INT64_MIN, INT64_MAX);
}

double detail::ConvertToReal(const StateBuffer& state) {
  switch (state.valueType) {
    case EBufferValueType::Integer: return static_cast<double>(state.integer);
    case EBufferValueType::Real: return state.real;
    case EBufferValueType::String: return ParseDouble(state.str);
    default: FailCast(state, "a real");
  }
}

bool DeserializeBool(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.valueType == EBufferValueType::Boolean) return state.Boolean();
  if (state.valueType == EBufferValueType::Integer) return state.Integer() != 0;
  if (state.valueType != EBufferValueType::String) FailCast(state, "a flag");
  if (EqualsIgnoreCase(Trim(state.str), "True")) return true;
  if (EqualsIgnoreCase(Trim(state.str), "False")) return false;
  throw FormatError(Format("\"{0}\" is not a flag", state.str));
}

std::string DeserializeString(IParser& parser) {
  const StateBuffer& state = ExchangerUtils::StateBuffer(parser);
  if (state.valueType == EBufferValueType::String) return std::string(state.String());
  if (state.AtContainer()) FailCast(state, "a text");
  return state.valueType == EBufferValueType::Null ? "" : state.ValueToString();
}

}  // namespace zavudu::DeserializationUtils
