#pragma once

#include <string>
#include <unordered_map>

#include "content/serialization/amf/amf.h"
#include "content/serialization/exchanger.h"

namespace zavudu::Amf {

/// Writes what `Amf::Parser` reads. A whole real is written as an integer. A text that was written
/// before, as a value or as a text key, is written as a reference to it; a byte key is written in
/// full each time. The empty key, which would close its object, throws `SerializationError`.
class Composer final : public IComposer {
 public:
  /// In stream mode nothing is written as a reference.
  explicit Composer(bool streamMode = false) : streamMode_(streamMode) {}

  void Clear() override;
  bool BeginObject(const void* object) override;
  bool BeginList(const void* list, size_t count) override;
  /// As `BeginObject`, for an array whose members lie in its associative part.
  bool BeginAssociativeArray(const void* map);
  void AddValue() override;
  void EndObject() override { EncodeU29(kEmptyString); }
  void EndList() override {}

 private:
  /// Writes the key and the marker; true when the container is null or has been written before.
  bool Begin(AMF3ValueType marker, const void* container);
  void EncodeMarker(AMF3ValueType marker) { Out() += static_cast<char>(marker); }
  void EncodeU29(uint32_t value);
  void EncodeSize(size_t size);
  void EncodeNumber(double value);
  void EncodeString(std::string_view text);
  void EncodeKey();

  bool streamMode_;
  bool traitsWritten_ = false;
  std::unordered_map<const void*, uint32_t> objectMap_;
  std::unordered_map<std::string, uint32_t> stringMap_;
  /// The texts and byte keys written inline, each of which takes the next place in the reader's
  /// table of strings.
  uint32_t strings_ = 0;
};

}  // namespace zavudu::Amf
