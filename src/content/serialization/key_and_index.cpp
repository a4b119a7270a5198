#include "content/serialization/key_and_index.h"

namespace zavudu {

void KeyAndIndex::Set(const Buffer& buffer) {
  stringKey.reset();
  bufferKey = buffer;
}

int32_t KeyAndIndex::Size() const {
  if (stringKey) return static_cast<int32_t>(Utf8String::CalculateSize(*stringKey));
  return bufferKey ? bufferKey->Size : 0;
}

void KeyAndIndex::SetSize(int32_t size) {
  if (!bufferKey) bufferKey.emplace();
  stringKey.reset();
  bufferKey->SetSize(size);
}

bool KeyAndIndex::IsEmptyKey() const { return !stringKey && !Bytes(); }

bool KeyAndIndex::Equals(const Utf8String& encoded) const {
  if (stringKey) return encoded.Equals(*stringKey);
  const Buffer* bytes = Bytes();
  return bytes && encoded.Equals(bytes->Bytes());
}

std::string KeyAndIndex::ToString() const {
  if (stringKey) return std::string(*stringKey);
  if (const Buffer* bytes = Bytes()) return Utf8String::Utf8ToString(bytes->Bytes());
  return std::to_string(index);
}

int64_t KeyAndIndex::ToLong() const {
  if (stringKey) return Buffer::ToLong(*stringKey);
  if (const Buffer* bytes = Bytes()) return Buffer::ToLong(bytes->Bytes());
  return index;
}

void KeyAndIndex::Write(std::string& output, bool useEscape) const {
  if (stringKey) return Utf8String::StringToUtf8Stream(*stringKey, output, useEscape);
  if (const Buffer* bytes = Bytes()) output.append(bytes->Bytes().begin(), bytes->Bytes().end());
}

std::variant<std::monostate, std::string_view, Buffer> KeyAndIndex::GetRef() const {
  if (stringKey) return *stringKey;
  if (bufferKey) return *bufferKey;
  return {};
}

}  // namespace zavudu
