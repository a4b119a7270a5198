#include "content/serialization/state_buffer.h"

#include "foundation/text/format.h"

namespace zavudu {

std::string_view ToString(EBufferValueType type) {
  constexpr std::string_view kNames[] = {"Undefined", "Integer", "Real",
                                         "String",    "Boolean", "Null"};
  return kNames[static_cast<int>(type)];
}

std::string_view ToString(EParseValueResult result) {
  constexpr std::string_view kNames[] = {"Undefined",   "Next",      "ListStart",
                                         "ObjectStart", "NextValue", "ListEnd",
                                         "ObjectEnd",   "DataEnd",   "Error"};
  return kNames[static_cast<int>(result)];
}

void StateBuffer::Clear() {
  keyAndIndex.Clear();
  valueType = EBufferValueType::Undefined;
  lastResult = EParseValueResult::Undefined;
}

std::string StateBuffer::ValueToString() const {
  switch (valueType) {
    case EBufferValueType::Integer: return ToText(integer);
    case EBufferValueType::Real: return ToText(real);
    case EBufferValueType::String: return ToText(str);
    case EBufferValueType::Boolean: return ToText(boolean);
    default: return ToText(valueType);
  }
}

std::string StateBuffer::ToString() const {
  const std::string name = keyAndIndex.ToString();
  return Format("{{Buffer: {0}: <{1}> {2} [{3}]}}",
                keyAndIndex.IsEmptyKey() ? name : '"' + name + '"', valueType, ValueToString(),
                lastResult);
}

const StateBuffer& StateBuffer::Expect(EBufferValueType type) const {
  if (valueType == type) return *this;
  throw SerializationError(
      Format("StateBufer: the value type mismatch ({0}!={1})!", valueType, type));
}

}  // namespace zavudu
