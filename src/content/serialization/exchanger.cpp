#include "content/serialization/exchanger.h"

#include <fmt/format.h>

#include "content/serialization/buffers.h"
#include "engine/base/utf8.h"

namespace zavudu {
namespace {

constexpr size_t kSurrogateBytes = 3;

bool IsAscii(std::string_view bytes) {
  unsigned char bits = 0;
  for (const char byte : bytes) bits |= byte;
  return bits < 0x80;
}

/// The ten bits of the surrogate at the start of `bytes`, if its second byte starts with `half`.
std::optional<char32_t> SurrogateBits(std::string_view bytes, unsigned char half) {
  if (bytes.size() < kSurrogateBytes || bytes[0] != '\xED' || (bytes[1] & 0xF0) != half) return {};
  return (bytes[1] & 0x0F) << 6 | (bytes[2] & 0x3F);
}

std::string JoinSurrogates(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const auto high = SurrogateBits(bytes, 0xA0);
    const auto low = high ? SurrogateBits(bytes.substr(kSurrogateBytes), 0xB0) : std::nullopt;
    if (low) {
      text += engine::EncodeUtf8(std::u32string(1, 0x10000 + (*high << 10 | *low)));
    } else {
      text += bytes.front();
    }
    bytes.remove_prefix(low ? 2 * kSurrogateBytes : 1);
  }
  return text;
}

}  // namespace

void IParser::NoStateBuffer() { throw SerializationError("StateBuffer is null!"); }

void IParser::SetStream(std::string_view bytes) {
  Clear();
  bytes_ = bytes;
}

void IParser::Clear() {
  if (state_) state_->Clear();
  bytes_ = {};
  position_ = 0;
  problem_.clear();
  kept_.clear();
}

bool IParser::Fail(std::string_view problem) {
  State().lastResult = EParseValueResult::Error;
  problem_ = fmt::format("{} at byte {}", problem, position_);
  return false;
}

std::string_view IParser::DecodeText(std::string_view bytes) {
  if (IsAscii(bytes)) return bytes;
  const std::string joined = JoinSurrogates(bytes);
  const std::string decoded =
      Utf8String::Utf8ToString({reinterpret_cast<const uint8_t*>(joined.data()), joined.size()});
  // What the content's decoder leaves that is no character, a lone surrogate, becomes U+FFFD.
  return Keep(engine::EncodeUtf8(engine::DecodeUtf8(decoded)));
}

void IComposer::Clear() {
  if (state_) state_->Clear();
  own_.clear();
}

}  // namespace zavudu
