#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/numbers/hex.h"

// Byte buffers, pre-encoded keys and a stack for readers and writers of streams. The game's
// own readers work on views into a document held in memory: they take the fixed-size values of a
// document through `FillBufferFromStream` on a `MemoryStream`, and match its keys against keys
// encoded in advance.

namespace zavudu {

/// A byte array, shared by copies, and the number of its bytes in use.
struct Buffer {
  Buffer() = default;
  Buffer(std::shared_ptr<std::vector<uint8_t>> data, int32_t size)
      : Size(size), Data(std::move(data)) {}

  /// Replaces a missing or shorter array by a new one of `size` bytes, whose contents are not
  /// kept; never shrinks it. `Size` takes `size` in every case.
  void SetSize(int32_t size);
  bool IsEmpty() const { return !Data || Size == 0; }
  /// The bytes in use.
  std::span<const uint8_t> Bytes() const;

  /// The digits, ignoring everything else; negative with a "-" anywhere; 0 for none.
  static int64_t ToLong(std::span<const uint8_t> bytes);
  static int64_t ToLong(std::string_view text);

  int32_t Size = 0;
  std::shared_ptr<std::vector<uint8_t>> Data;
};

/// Text as UTF-8 bytes, encoded once so that matching it allocates nothing. `length` counts the
/// text in UTF-16 units, as the data formats do: a character outside the basic plane counts 2.
/// A four-byte sequence is kept as the character it encodes; other broken bytes read as U+FFFD.
class Utf8String : public Buffer {
 public:
  static const Utf8String EscapeQuotes, EscapeBackSlash, EscapeBackspace, EscapeFormFeed,
      EscapeNewLine, EscapeCarriageReturn, EscapeHorizontalTab, Empty;
  static constexpr char32_t ErrorChar = 0xFFFD;
  /// The two-character escape of a double quote, backslash, backspace, form feed, newline,
  /// carriage return or tab; null for any other character.
  static const Utf8String* EscapeOf(char character);

  Utf8String() = default;
  /// The characters of `text` from UTF-16 unit `start`, `count` units of them (see `Slice`).
  explicit Utf8String(std::string_view text, int32_t start = 0, int32_t count = -1);
  /// Shares the buffer's bytes.
  explicit Utf8String(const Buffer& buffer);
  /// Copies the bytes, with `offset` and `size` clamped to the array.
  Utf8String(std::span<const uint8_t> bytes, int32_t offset, int32_t size);
  /// Copies the bytes into an array of its own.
  Utf8String(const Utf8String& other);
  Utf8String& operator=(const Utf8String& other);

  bool Equals(const Utf8String& other) const;
  bool Equals(std::string_view text) const;
  bool Equals(std::span<const uint8_t> bytes) const;
  /// Over the bytes from `offset`, `size` of them, clamped to the bytes.
  bool Equals(std::span<const uint8_t> bytes, int32_t offset, int32_t size) const;
  bool operator==(const Utf8String& other) const { return Equals(other); }
  bool operator==(std::string_view text) const { return Equals(text); }

  std::string ToString() const;

  // Byte ranges run from `offset`, `size` bytes of them; both are clamped to the bytes, and a
  // negative `size` runs to the end. No sequence is read past the range.

  /// The characters of the bytes, counted in UTF-16 units.
  static int32_t Utf8Length(std::span<const uint8_t> bytes, int32_t offset = 0, int32_t size = -1);
  /// The text of the bytes, each broken sequence as U+FFFD, keeping the characters that `start`
  /// and `count` choose (see `Slice`).
  static std::string Utf8ToString(std::span<const uint8_t> bytes, int32_t offset = 0,
                                  int32_t size = -1, int32_t start = 0, int32_t count = -1);

  /// The characters whose first UTF-16 unit lies in [`start`, `start` + `count`). A `start` below
  /// 0 is 0; a negative `count`, or one that runs past the end, runs to the end.
  static std::string_view Slice(std::string_view text, int32_t start, int32_t count);

  // The encoders. Text is UTF-8 already, so encoding it keeps its bytes as they are. `start` and
  // `count` choose characters as `Slice` does.

  /// The number of bytes that the text encodes to, counted without encoding it.
  static size_t CalculateSize(std::string_view text, int32_t start = 0, int32_t count = -1);
  /// Puts the bytes of the text into `bytes`, reusing the array when it is long enough and
  /// otherwise replacing it by one of exactly that length, and answers how many there are.
  static int32_t StringToUtf8(std::string_view text, std::shared_ptr<std::vector<uint8_t>>& bytes,
                              int32_t start = 0, int32_t count = -1);
  /// Appends the bytes of `text` to `output`; with `useEscape` each character that has an escape
  /// (`EscapeOf`) as that escape. Other control characters and "/" go as they are.
  static void StringToUtf8Stream(std::string_view text, std::string& output, bool useEscape);

  int32_t length = 0;
};

namespace Hex {

/// `Hex::TryConvert` over the key's bytes.
inline std::optional<int64_t> TryConvert(const Utf8String& key) {
  return TryConvert(key.Bytes(), 0, key.Size);
}

}  // namespace Hex

/// A document in memory read as a stream, from a position that the reader keeps.
struct MemoryStream {
  /// Copies up to `count` bytes to `to` and answers how many came.
  size_t Read(uint8_t* to, size_t count) {
    const size_t read = std::min(count, bytes.size() - position);
    std::memcpy(to, bytes.data() + position, read);
    position += read;
    return read;
  }

  std::string_view bytes;
  size_t& position;
};

/// Reads until `size` bytes have arrived at `offset` and answers `size`; 0 when a read brings
/// nothing first, also after some bytes came. `Stream` has `Read` as `MemoryStream` has.
template <class Stream>
requires requires(Stream& stream, uint8_t* to) { stream.Read(to, size_t{1}); }
int32_t FillBufferFromStream(Stream& stream, std::span<uint8_t> buffer, int32_t offset,
                             int32_t size) {
  for (int32_t arrived = 0; arrived < size;) {
    const auto read =
        static_cast<int32_t>(stream.Read(buffer.data() + offset + arrived, size - arrived));
    if (read == 0) return 0;
    arrived += read;
  }
  return size;
}

int32_t FillBufferFromStream(std::istream& stream, std::span<uint8_t> buffer, int32_t offset,
                             int32_t size);

/// A stack that reuses the slots that were popped.
template <class T>
class LIFO {
 public:
  void Push(T value) {
    if (count_ < queue_.size()) {
      queue_[count_] = std::move(value);
    } else {
      queue_.push_back(std::move(value));
    }
    ++count_;
  }

  /// Throws `std::out_of_range` when empty.
  T Pop() {
    if (count_ == 0) throw std::out_of_range("The stack is empty");
    return std::move(queue_[--count_]);
  }

  /// The value that `Pop` would give. Throws `std::out_of_range` when empty.
  T& Top() {
    if (count_ == 0) throw std::out_of_range("The stack is empty");
    return queue_[count_ - 1];
  }
  const T& Top() const { return const_cast<LIFO&>(*this).Top(); }

  size_t Count() const { return count_; }
  void Clear() {
    queue_.clear();
    count_ = 0;
  }

 private:
  std::vector<T> queue_;
  size_t count_ = 0;
};

}  // namespace zavudu
