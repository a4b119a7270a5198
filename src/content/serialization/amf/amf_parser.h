#pragma once

#include <array>
#include <bit>
#include <vector>

#include "content/serialization/amf/amf.h"
#include "content/serialization/buffers.h"
#include "content/serialization/exchanger.h"

namespace zavudu::Amf {

/// Reads AMF3. An array with an associative part is presented as an object. A reference to a
/// container reads that container again; a cycle, and references that expand far beyond the size of
/// the document, are an `Error`. A reference beyond its table throws `std::out_of_range`.
///
/// The steps that every member takes are inline, so that a reader of many rows compiles them into
/// its own loop; the rarer ones are in the source file.
class Parser final : public IParser {
 public:
  void Clear() override;
  void ParseValue() override;
  void ParseObjectElement() override;
  int32_t ParseListElement(int32_t count) override;

  /// Whether the innermost open container was written as an array.
  bool InArray() const { return open_.Count() > 0 && open_.Top().isArray; }

 private:
  static constexpr size_t kInline = SIZE_MAX;

  struct RefObject {
    /// Of its header.
    size_t position;
    bool isArray;
    bool open;
  };

  struct OpenContainer {
    /// In `arrays_`; `kInline` for a container inside one that is being read again.
    size_t index;
    /// Just after the reference that led here, or `kInline`.
    size_t returnPosition;
    bool isArray;
    uint32_t denseCount;
  };

  // These answer false once they have set `Error`.
  bool CutShort();
  bool Expands();
  bool ReadU29(uint32_t& value);
  /// With `toEnd`, the end of the data ends the number with the bits read so far, and what follows
  /// finds the end; otherwise that is an `Error`. Headers of strings and containers never take it.
  bool ReadLongU29(uint32_t& value, bool toEnd = false);
  bool ReadString(std::string_view& text);
  /// Empty once it has set `Error`. The text comes back by value, so that a caller's own copy can
  /// stay in registers.
  std::string_view ReadInlineString(size_t size);
  bool CountRepeatedText(size_t size);
  bool CountRereadValue();
  bool ReadInteger();
  bool ReadDouble();
  bool ReadOther(uint8_t marker);
  bool BeginContainer(bool isArray);
  bool FollowReference(size_t index, OpenContainer& container, uint32_t& header);
  bool ReadArrayHeader(uint32_t header);
  bool ReadTraits(uint32_t header);
  bool SkipDensePart();

  void EndOfData();
  void EndObject();
  void EndContainer(EParseValueResult result);
  size_t BytesLeft() const { return bytes_.size() - position_; }
  /// How much references may add to the document.
  size_t MaxRereadValues() const { return (1 << 16) + 8 * bytes_.size(); }
  size_t MaxRepeatedTextBytes() const { return (1 << 24) + 256 * bytes_.size(); }
  uint8_t Byte(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }

  std::vector<std::string_view> strings_;
  /// Arrays and objects share one table.
  std::vector<RefObject> arrays_;
  LIFO<OpenContainer> open_;
  /// How many references are being followed. The tables stay untouched meanwhile.
  int rereading_ = 0;
  size_t rereadValues_ = 0;
  size_t repeatedTextBytes_ = 0;
};

inline void Parser::ParseValue() {
  State();  // throws, without a state buffer, before anything is read
  if (BytesLeft() == 0) return EndOfData();
  if (rereading_ > 0 && !CountRereadValue()) return;
  const uint8_t marker = Byte(position_++);
  bool read;
  switch (static_cast<AMF3ValueType>(marker)) {
    case AMF3ValueType::Integer: read = ReadInteger(); break;
    case AMF3ValueType::Double: read = ReadDouble(); break;
    case AMF3ValueType::String:
      State().valueType = EBufferValueType::String;
      read = ReadString(State().str);
      break;
    default: ReadOther(marker); return;
  }
  if (read) State().lastResult = EParseValueResult::Next;
}

inline void Parser::ParseObjectElement() {
  State();  // throws, without a state buffer, before anything is read
  std::string_view key;
  if (!ReadString(key)) return;
  if (key.empty()) return EndObject();
  State().keyAndIndex.Set(key);
  ParseValue();
}

inline bool Parser::ReadU29(uint32_t& value) {
  if (BytesLeft() == 0 || Byte(position_) >= 0x80) return ReadLongU29(value);
  value = Byte(position_++);
  return true;
}

inline bool Parser::ReadString(std::string_view& text) {
  uint32_t header;
  if (!ReadU29(header)) return false;
  const size_t size = header >> 1;
  if (!IsReference(header)) {
    text = ReadInlineString(size);
    return State().lastResult != EParseValueResult::Error;
  }
  text = strings_.at(size);
  return CountRepeatedText(text.size());
}

inline bool Parser::CountRepeatedText(size_t size) {
  repeatedTextBytes_ += size;
  return repeatedTextBytes_ <= MaxRepeatedTextBytes() || Expands();
}

inline bool Parser::ReadInteger() {
  uint32_t bits;
  if (BytesLeft() == 0 || Byte(position_) >= 0x80) {
    if (!ReadLongU29(bits, true)) return false;
  } else {
    bits = Byte(position_++);
  }
  State().SetValue(int64_t{static_cast<int32_t>(bits << 3) >> 3});
  return true;
}

inline bool Parser::ReadDouble() {
  const size_t start = position_;
  MemoryStream stream{bytes_, position_};
  std::array<uint8_t, sizeof(double)> scratch;
  if (FillBufferFromStream(stream, scratch, 0, scratch.size()) == 0) {
    position_ = start;
    return CutShort();
  }
  auto bits = std::bit_cast<uint64_t>(scratch);
  if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
  State().SetValue(std::bit_cast<double>(bits));
  return true;
}

}  // namespace zavudu::Amf
