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
    Out() += "null";
    return true;
  }
  Out() += bracket;
  ++depth_;
  commaDue_ = false;
  return false;
}

void Composer::End(char bracket) {
  Out() += bracket;
  commaDue_ = --depth_ > 0;
}

void Composer::BeginItem() {
  if (std::exchange(commaDue_, depth_ > 0)) Out() += ',';
  const KeyAndIndex& key = state_->keyAndIndex;
  if (key.IsEmptyKey()) return;
  if (key.stringKey) {
    WriteString(*key.stringKey);
  } else {
    // The bytes of a byte key are its text.
    const std::span<const uint8_t> bytes = key.bufferKey->Bytes();
    WriteString({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  Out() += ':';
}

void Composer::AddValue() {
  if (!state_) return;
  BeginItem();
  switch (state_->valueType) {
    case EBufferValueType::Integer: Out() += std::to_string(state_->integer); break;
    case EBufferValueType::Real: WriteReal(state_->real); break;
    case EBufferValueType::String: WriteString(state_->str); break;
    case EBufferValueType::Boolean: Out() += state_->boolean ? "true" : "false"; break;
    default: Out() += "null";
  }
}

void Composer::WriteReal(double value) {
  const std::string text = std::isfinite(value) ? NumberToText(value) : "null";
  // The reader takes an exponent only after a fraction.
  Out() += ContainsText(text, ".") ? text : ReplaceFirst(text, "E", ".0E");
}

void Composer::WriteString(std::string_view text) {
  Out() += '"';
  for (const char character : text) {
    if (const Utf8String* escape = Utf8String::EscapeOf(character)) {
      Out().append(escape->Bytes().begin(), escape->Bytes().end());
    } else if (static_cast<unsigned char>(character) < ' ') {
      Out() += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      Out() += character;
    }
  }
  Out() += '"';
}

}  // namespace zavudu::Json
