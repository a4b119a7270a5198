#include "content/serialization/buffers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <istream>

namespace zavudu {
namespace {

struct Sequence {
  char32_t character;
  /// The bytes it takes, and the UTF-16 units it counts.
  size_t bytes;
  int32_t units;
};

/// The sequence at the front of `bytes`, which is not empty. One cut off by the end reads as
/// U+FFFD and takes what is left.
Sequence Next(std::span<const uint8_t> bytes) {
  const uint8_t lead = bytes[0];
  const auto tail = [&](size_t count, char32_t bits) -> Sequence {
    if (bytes.size() < count) return {Utf8String::ErrorChar, bytes.size(), 1};
    for (size_t i = 1; i < count; ++i) bits = bits << 6 | (bytes[i] & 0x3F);
    return {bits, count, bits >= 0x10000 ? 2 : 1};
  };
  if (lead < 0x80) return {lead, 1, 1};
  if ((lead & 0xE0) == 0xC0) return tail(2, lead & 0x1F);
  if ((lead & 0xF0) == 0xE0) return tail(3, lead & 0x0F);
  if ((lead & 0xF8) == 0xF0) return tail(4, lead & 0x07);
  if ((lead & 0xFC) == 0xF8) return {Utf8String::ErrorChar, std::min<size_t>(5, bytes.size()), 1};
  if ((lead & 0xFE) == 0xFC) return {Utf8String::ErrorChar, std::min<size_t>(6, bytes.size()), 1};
  return {Utf8String::ErrorChar, 1, 1};
}

void Append(std::string& text, char32_t character) {
  const auto add = [&](uint32_t bits) { text += static_cast<char>(bits); };
  if (character < 0x80) return add(character);
  if (character < 0x800) {
    add(0xC0 | character >> 6);
  } else if (character < 0x10000) {
    add(0xE0 | character >> 12);
    add(0x80 | (character >> 6 & 0x3F));
  } else {
    add(0xF0 | character >> 18);
    add(0x80 | (character >> 12 & 0x3F));
    add(0x80 | (character >> 6 & 0x3F));
  }
  add(0x80 | (character & 0x3F));
}

std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::span<const uint8_t> Clamp(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
  const size_t from = std::clamp<int64_t>(offset, 0, bytes.size());
  const size_t left = bytes.size() - from;
  return bytes.subspan(from, size < 0 || static_cast<size_t>(size) > left ? left : size);
}

/// The sequences whose first UTF-16 unit lies in [`start`, `start` + `count`), as `Slice` says.
std::span<const uint8_t> UnitRange(std::span<const uint8_t> bytes, int32_t start, int32_t count) {
  if (start <= 0 && count < 0) return bytes;
  const int64_t first = std::max(start, 0);
  const int64_t end = count < 0 ? INT64_MAX : first + count;
  size_t from = bytes.size();
  size_t to = bytes.size();
  int64_t unit = 0;
  for (size_t at = 0; at < bytes.size();) {
    if (unit >= end) {
      to = at;
      break;
    }
    if (unit >= first && from == bytes.size()) from = at;
    const Sequence sequence = Next(bytes.subspan(at));
    unit += sequence.units;
    at += sequence.bytes;
  }
  return bytes.subspan(std::min(from, to), to - std::min(from, to));
}

std::shared_ptr<std::vector<uint8_t>> Copy(std::span<const uint8_t> bytes) {
  return std::make_shared<std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

template <class Characters>
int64_t DigitsOf(const Characters& characters) {
  uint64_t value = 0;
  bool negative = false;
  for (const auto character : characters) {
    if (character == '-') negative = true;
    if (character >= '0' && character <= '9') value = value * 10 + (character - '0');
  }
  return static_cast<int64_t>(negative ? -value : value);
}

}  // namespace

void Buffer::SetSize(int32_t size) {
  if (size > 0 && (!Data || std::ssize(*Data) < size))
    Data = std::make_shared<std::vector<uint8_t>>(size);
  Size = size;
}

std::span<const uint8_t> Buffer::Bytes() const {
  if (IsEmpty() || Size < 0) return {};
  return std::span<const uint8_t>(*Data).first(std::min<size_t>(Size, Data->size()));
}

int64_t Buffer::ToLong(std::span<const uint8_t> bytes) { return DigitsOf(bytes); }
int64_t Buffer::ToLong(std::string_view text) { return DigitsOf(text); }

const Utf8String Utf8String::EscapeQuotes("\\\""), Utf8String::EscapeBackSlash("\\\\"),
    Utf8String::EscapeBackspace("\\b"), Utf8String::EscapeFormFeed("\\f"),
    Utf8String::EscapeNewLine("\\n"), Utf8String::EscapeCarriageReturn("\\r"),
    Utf8String::EscapeHorizontalTab("\\t"), Utf8String::Empty;

const Utf8String* Utf8String::EscapeOf(char character) {
  switch (character) {
    case '"': return &EscapeQuotes;
    case '\\': return &EscapeBackSlash;
    case '\b': return &EscapeBackspace;
    case '\f': return &EscapeFormFeed;
    case '\n': return &EscapeNewLine;
    case '\r': return &EscapeCarriageReturn;
    case '\t': return &EscapeHorizontalTab;
    default: return nullptr;
  }
}

Utf8String::Utf8String(std::string_view text, int32_t start, int32_t count) {
  const std::string_view slice = Slice(text, start, count);
  if (slice.empty()) return;
  Size = StringToUtf8(slice, Data);
  length = Utf8Length(Bytes());
}

Utf8String::Utf8String(const Buffer& buffer) : Buffer(buffer), length(Utf8Length(Bytes())) {}

Utf8String::Utf8String(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
  const std::span<const uint8_t> range = Clamp(bytes, offset, size);
  if (range.empty()) return;
  Data = Copy(range);
  Size = static_cast<int32_t>(range.size());
  length = Utf8Length(range);
}

Utf8String::Utf8String(const Utf8String& other)
    : Buffer(other.IsEmpty() ? nullptr : Copy(other.Bytes()), other.Size), length(other.length) {}

Utf8String& Utf8String::operator=(const Utf8String& other) {
  if (this == &other) return *this;
  Utf8String copy(other);
  Data = std::move(copy.Data);
  Size = copy.Size;
  length = copy.length;
  return *this;
}

bool Utf8String::Equals(const Utf8String& other) const {
  return length == other.length && Size == other.Size && std::ranges::equal(Bytes(), other.Bytes());
}

bool Utf8String::Equals(std::string_view text) const {
  std::span<const uint8_t> own = Bytes();
  std::span<const uint8_t> given = AsBytes(text);
  while (!own.empty() && !given.empty()) {
    const Sequence mine = Next(own);
    const Sequence theirs = Next(given);
    if (mine.character != theirs.character) return false;
    own = own.subspan(mine.bytes);
    given = given.subspan(theirs.bytes);
  }
  return own.empty() && given.empty();
}

bool Utf8String::Equals(std::span<const uint8_t> bytes) const {
  return std::ranges::equal(Bytes(), bytes);
}

bool Utf8String::Equals(std::span<const uint8_t> bytes, int32_t offset, int32_t size) const {
  return Equals(Clamp(bytes, offset, size));
}

std::string Utf8String::ToString() const { return Utf8ToString(Bytes()); }

int32_t Utf8String::Utf8Length(std::span<const uint8_t> bytes, int32_t offset, int32_t size) {
  bytes = Clamp(bytes, offset, size);
  int32_t units = 0;
  for (; !bytes.empty(); bytes = bytes.subspan(Next(bytes).bytes)) units += Next(bytes).units;
  return units;
}

std::string Utf8String::Utf8ToString(std::span<const uint8_t> bytes, int32_t offset, int32_t size,
                                     int32_t start, int32_t count) {
  bytes = UnitRange(Clamp(bytes, offset, size), start, count);
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Sequence sequence = Next(bytes);
    Append(text, sequence.character);
    bytes = bytes.subspan(sequence.bytes);
  }
  return text;
}

std::string_view Utf8String::Slice(std::string_view text, int32_t start, int32_t count) {
  const std::span<const uint8_t> bytes = UnitRange(AsBytes(text), start, count);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

size_t Utf8String::CalculateSize(std::string_view text, int32_t start, int32_t count) {
  return Slice(text, start, count).size();
}

int32_t Utf8String::StringToUtf8(std::string_view text,
                                 std::shared_ptr<std::vector<uint8_t>>& bytes, int32_t start,
                                 int32_t count) {
  text = Slice(text, start, count);
  const size_t size = text.size();
  if (!bytes || bytes->size() < size) bytes = std::make_shared<std::vector<uint8_t>>(size);
  std::ranges::copy(AsBytes(text), bytes->begin());
  return static_cast<int32_t>(size);
}

void Utf8String::StringToUtf8Stream(std::string_view text, std::string& output, bool useEscape) {
  if (!useEscape) {
    output += text;
    return;
  }
  for (const char character : text) {
    if (const Utf8String* escape = Utf8String::EscapeOf(character)) {
      output.append(escape->Bytes().begin(), escape->Bytes().end());
    } else {
      output += character;
    }
  }
}

int32_t FillBufferFromStream(std::istream& stream, std::span<uint8_t> buffer, int32_t offset,
                             int32_t size) {
  struct Reader {
    size_t Read(uint8_t* to, size_t count) {
      stream.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
      return static_cast<size_t>(stream.gcount());
    }
    std::istream& stream;
  } reader{stream};
  return FillBufferFromStream(reader, buffer, offset, size);
}

}  // namespace zavudu
