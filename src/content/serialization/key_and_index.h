#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "content/serialization/buffers.h"

namespace zavudu {

/// Names the current element: a member by its key, or a list element by its index. A key is text,
/// or raw UTF-8 bytes in a buffer that a reader fills and reuses; where both are set, the text
/// wins. The text is a view: a reader's lasts as long as its document, and a writer's must last
/// until it is written.
struct KeyAndIndex {
  /// Sets the index only.
  void Set(int32_t position) { index = position; }
  /// Sets the text key only: a byte key stays, hidden behind it.
  void Set(std::string_view text) { stringKey = text; }
  /// Clears the text key; the byte key shares the buffer's array and takes its size.
  void Set(const Buffer& buffer);

  /// The key's length in UTF-8 bytes: the text's, else the byte key's `Size`, else 0.
  int32_t Size() const;
  /// Makes the key a byte key of `size` bytes for a reader to fill, clearing the text key. The
  /// byte key's array is kept when it is long enough (see `Buffer::SetSize`).
  void SetSize(int32_t size);

  void Clear() { *this = {}; }
  /// False while there is a text key, even an empty one; else true unless the byte key holds
  /// bytes.
  bool IsEmptyKey() const;

  /// Whether the key is `encoded`: a text key as text (`Utf8String::Equals`), a byte key byte by
  /// byte; false without a key.
  bool Equals(const Utf8String& encoded) const;
  /// The key, or else the index.
  std::string ToString() const;
  /// The key's digits, negative with a "-" anywhere; or else the index.
  int64_t ToLong() const;
  /// Appends the key to `output`: the text through `Utf8String::StringToUtf8Stream`, or the byte
  /// key's bytes as they are; nothing without a key.
  void Write(std::string& output, bool useEscape) const;
  /// The text key, else the byte key (sharing its array), else nothing.
  std::variant<std::monostate, std::string_view, Buffer> GetRef() const;

  std::optional<std::string_view> stringKey;
  std::optional<Buffer> bufferKey;
  /// -1 outside a list.
  int32_t index = -1;

 private:
  /// The byte key, when it holds bytes.
  const Buffer* Bytes() const { return bufferKey && !bufferKey->IsEmpty() ? &*bufferKey : nullptr; }
};

}  // namespace zavudu
