#pragma once

#include <vector>

#include "content/serialization/exchanger.h"

namespace zavudu::Amf {

/// Reads AMF3. An array with an associative part is presented as an object. A reference to a
/// container reads that container again; a cycle, and references that expand far beyond the size of
/// the document, are an `Error`. A reference beyond its table throws `std::out_of_range`.
class Parser final : public IParser {
 public:
  void Clear() override;
  void ParseValue() override;
  void ParseObjectElement() override;
  int32_t ParseListElement(int32_t count) override;

  /// Whether the innermost open container was written as an array.
  bool InArray() const { return !open_.empty() && open_.back().isArray; }

  /// An array with both an associative and a dense part is an `Error`, unless this is set.
  bool skipMixedDenseParts = false;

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
  bool ReadU29(uint32_t& value);
  bool ReadString(std::string_view& text);
  bool ReadScalar(uint8_t marker);
  bool ReadDouble();
  bool BeginContainer(bool isArray);
  bool FollowReference(size_t index, OpenContainer& container, uint32_t& header);
  bool ReadArrayHeader(uint32_t header);
  bool ReadTraits(uint32_t header);
  bool SkipDensePart();

  void EndContainer(EParseValueResult result);
  size_t BytesLeft() const { return bytes_.size() - position_; }

  std::vector<std::string_view> strings_;
  /// Arrays and objects share one table.
  std::vector<RefObject> arrays_;
  std::vector<OpenContainer> open_;
  /// How many references are being followed. The tables stay untouched meanwhile.
  int rereading_ = 0;
  size_t rereadValues_ = 0;
  size_t repeatedTextBytes_ = 0;
};

}  // namespace zavudu::Amf
