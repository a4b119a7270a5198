#include "content/serialization/json/json_composer.h"

#include <fmt/format.h>

#include <cmath>

#include "content/serialization/buffers.h"
#include "foundation/text/strings.h"
#include "foundation/text/to_text.h"

namespace zavudu::Json {

void Composer::Clear() {
  IComposer::Clear();
  depth_ = 0;
  commaDue_ = false;
}

bool Composer::Begin(char bracket, const void* container) {
  if (!state_) return true;
  BeginItem();
  if (!container) {
    output_ += "null";
    return true;
  }
  output_ += bracket;
  ++depth_;
  commaDue_ = false;
  return false;
}

void Composer::End(char bracket) {
  output_ += bracket;
  commaDue_ = --depth_ > 0;
}

void Composer::BeginItem() {
  if (std::exchange(commaDue_, depth_ > 0)) output_ += ',';
  const KeyAndIndex& key = state_->keyAndIndex;
  if (key.IsEmptyKey()) return;
  if (key.stringKey) {
    WriteString(*key.stringKey);
  } else {
    // The bytes of a byte key are its text.
    const std::span<const uint8_t> bytes = key.bufferKey->Bytes();
    WriteString({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  output_ += ':';
}

void Composer::AddValue() {
  if (!state_) return;
  BeginItem();
  switch (state_->valueType) {
    case EBufferValueType::Integer: output_ += std::to_string(state_->integer); break;
    case EBufferValueType::Real: WriteReal(state_->real); break;
    case EBufferValueType::String: WriteString(state_->str); break;
    case EBufferValueType::Boolean: output_ += state_->boolean ? "true" : "false"; break;
    default: output_ += "null";
  }
}

void Composer::WriteReal(double value) {
  const std::string text = std::isfinite(value) ? NumberToText(value) : "null";
  // The reader takes an exponent only after a fraction.
  output_ += ContainsText(text, ".") ? text : ReplaceFirst(text, "E", ".0E");
}

void Composer::WriteString(std::string_view text) {
  output_ += '"';
  for (const char character : text) {
    if (const Utf8String* escape = Utf8String::EscapeOf(character)) {
      output_.append(escape->Bytes().begin(), escape->Bytes().end());
    } else if (static_cast<unsigned char>(character) < ' ') {
      output_ += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      output_ += character;
    }
  }
  output_ += '"';
}

}  // namespace zavudu::Json
