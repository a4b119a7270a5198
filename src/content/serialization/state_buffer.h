#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/serialization/key_and_index.h"

namespace zavudu {

/// A document that is malformed, or does not hold what its reader needs.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class EBufferValueType { Undefined, Integer, Real, String, Boolean, Null };

/// The result of one step of a reader.
enum class EParseValueResult {
  /// Nothing has been read yet.
  Undefined,
  /// A scalar.
  Next,
  ListStart,
  ObjectStart,
  NextValue,
  ListEnd,
  ObjectEnd,
  /// The data ended outside any value. Inside one, that is an `Error`.
  DataEnd,
  Error,
};

std::string_view ToString(EBufferValueType type);
std::string_view ToString(EParseValueResult result);

/// The cursor between a reader or writer and its user. It owns no text: what a reader puts here
/// lasts as long as its document, and what a writer is given must last until it is written.
struct StateBuffer {
  // Each throws `SerializationError` "StateBufer: the value type mismatch (Real!=Integer)!", with
  // the kind that it holds, when the value is of another kind.
  int64_t Integer() const { return Expect(EBufferValueType::Integer).integer; }
  double Real() const { return Expect(EBufferValueType::Real).real; }
  bool Boolean() const { return Expect(EBufferValueType::Boolean).boolean; }
  std::string_view String() const { return Expect(EBufferValueType::String).str; }

  void SetValue(int64_t value) {
    valueType = EBufferValueType::Integer;
    integer = value;
  }
  void SetValue(double value) {
    valueType = EBufferValueType::Real;
    real = value;
  }
  void SetValue(bool value) {
    valueType = EBufferValueType::Boolean;
    boolean = value;
  }
  void SetValue(std::string_view value) {
    valueType = EBufferValueType::String;
    str = value;
  }
  void SetValue(const char* value) { SetValue(std::string_view(value)); }
  void SetNullValue() { valueType = EBufferValueType::Null; }
  void SetUndefinedValue() { valueType = EBufferValueType::Undefined; }

  /// Whether the last step began a list or an object.
  bool AtContainer() const {
    return lastResult == EParseValueResult::ListStart ||
           lastResult == EParseValueResult::ObjectStart;
  }

  /// Forgets the key, the kind and the last result; the values, `TempKeyAndIndex` and `arraySize`
  /// stay.
  void Clear();

  std::string ValueToString() const;
  /// {Buffer: "id": <Integer> 5 [Next]}
  std::string ToString() const;

  /// A key that a reader has read ahead of its member. Readers that read no key ahead leave it
  /// alone; consumers never read it, and `Clear` keeps it.
  KeyAndIndex TempKeyAndIndex;
  /// The element count of the list just begun; 0 where the format does not tell.
  int32_t arraySize = 0;
  KeyAndIndex keyAndIndex;
  EParseValueResult lastResult = EParseValueResult::Undefined;
  int64_t integer = 0;
  double real = 0;
  bool boolean = false;
  std::string_view str;
  EBufferValueType valueType = EBufferValueType::Undefined;

 private:
  const StateBuffer& Expect(EBufferValueType type) const;
};

}  // namespace zavudu
