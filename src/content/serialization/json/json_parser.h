#pragma once

#include "content/serialization/exchanger.h"

namespace zavudu::Json {

/// Reads JSON leniently: "," and ":" count as white space. A number is a `Real` exactly when it has
/// a ".", so "1e5" is an `Error`. A member's key is a byte key, which the next member's overwrites.
class Parser final : public IParser {
 public:
  void Clear() override;
  void ParseValue() override;
  void ParseObjectElement() override;
  int32_t ParseListElement(int32_t count) override;

 private:
  /// Stops at the next token; false at the end of the data.
  bool SkipSeparators();
  void Begin(EParseValueResult result);
  void End(EParseValueResult result);

  // These answer false once they have set `Error`.
  bool ReadScalar();
  bool ReadLiteral(std::string_view literal);
  bool ReadNumber();
  bool ReadString(std::string_view& text);
  bool ReadEscape(std::string& text);

  size_t depth_ = 0;
};

}  // namespace zavudu::Json
