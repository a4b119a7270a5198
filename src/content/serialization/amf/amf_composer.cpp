#include "content/serialization/amf/amf_composer.h"

#include <bit>
#include <cmath>

namespace zavudu::Amf {

void Composer::Clear() {
  IComposer::Clear();
  traitsWritten_ = false;
  objectMap_.clear();
  stringMap_.clear();
  strings_ = 0;
}

bool Composer::Begin(AMF3ValueType marker, const void* container) {
  if (!state_) return true;
  EncodeKey();
  EncodeMarker(container ? marker : AMF3ValueType::Null);
  if (!container) return true;
  if (streamMode_) return false;
  const auto [entry, isNew] = objectMap_.try_emplace(container, objectMap_.size());
  if (!isNew) EncodeU29(entry->second << 1);
  return !isNew;
}

bool Composer::BeginObject(const void* object) {
  if (Begin(AMF3ValueType::Object, object)) return true;
  if (std::exchange(traitsWritten_, true)) {
    EncodeU29(kFirstTraits);
  } else {
    EncodeU29(kDynamicTraits);
    EncodeU29(kEmptyString);
  }
  return false;
}

bool Composer::BeginList(const void* list, size_t count) {
  if (Begin(AMF3ValueType::Array, list)) return true;
  EncodeSize(count);
  EncodeU29(kEmptyString);
  return false;
}

bool Composer::BeginAssociativeArray(const void* map) {
  if (Begin(AMF3ValueType::Array, map)) return true;
  EncodeSize(0);
  return false;
}

void Composer::AddValue() {
  if (!state_) return;
  EncodeKey();
  switch (state_->valueType) {
    case EBufferValueType::Integer: return EncodeNumber(static_cast<double>(state_->integer));
    case EBufferValueType::Real: return EncodeNumber(state_->real);
    case EBufferValueType::String:
      EncodeMarker(AMF3ValueType::String);
      return EncodeString(state_->str);
    case EBufferValueType::Boolean:
      return EncodeMarker(state_->boolean ? AMF3ValueType::True : AMF3ValueType::False);
    case EBufferValueType::Null: return EncodeMarker(AMF3ValueType::Null);
    case EBufferValueType::Undefined: return EncodeMarker(AMF3ValueType::Undefined);
  }
}

void Composer::EncodeU29(uint32_t value) {
  value &= 0x1FFFFFFF;
  // Only the four-byte form ends in a byte with eight bits of the value.
  const int lastBits = value >= 1 << 21 ? 8 : 7;
  for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
    if (lastBits == 8 || value >> shift != 0) Out() += static_cast<char>(value >> shift | 0x80);
  }
  Out() += static_cast<char>(value & ((1 << lastBits) - 1));
}

void Composer::EncodeSize(size_t size) {
  if (size > MaxInt) throw SerializationError("A text or list is too long for AMF3");
  EncodeU29(static_cast<uint32_t>(size) << 1 | 1);
}

void Composer::EncodeNumber(double value) {
  if (value >= MinInt && value <= MaxInt && value == std::trunc(value)) {
    EncodeMarker(AMF3ValueType::Integer);
    EncodeU29(static_cast<int32_t>(value));
    return;
  }
  EncodeMarker(AMF3ValueType::Double);
  const auto bits = std::bit_cast<uint64_t>(value);
  for (int shift = 56; shift >= 0; shift -= 8) Out() += static_cast<char>(bits >> shift);
}

void Composer::EncodeString(std::string_view text) {
  if (!text.empty() && !streamMode_) {
    const auto [entry, isNew] = stringMap_.try_emplace(std::string(text), strings_);
    if (!isNew) return EncodeU29(entry->second << 1);
    ++strings_;
  }
  EncodeSize(Utf8String::CalculateSize(text));
  Utf8String::StringToUtf8Stream(text, Out(), false);
}

void Composer::EncodeKey() {
  const KeyAndIndex& key = state_->keyAndIndex;
  if (key.IsEmptyKey()) return;
  if (key.Size() == 0) throw SerializationError("AMF3 cannot hold a member with an empty key");
  if (key.stringKey) return EncodeString(*key.stringKey);
  // A byte key is written in full every time; the reader's table gives it a place all the same.
  ++strings_;
  EncodeSize(key.Size());
  key.Write(Out(), false);
}

}  // namespace zavudu::Amf
