#pragma once

#include "content/serialization/exchanger.h"

namespace zavudu::Json {

/// Writes JSON without white space. What JSON cannot say (undefined, NaN, infinity) becomes null.
class Composer final : public IComposer {
 public:
  void Clear() override;
  bool BeginObject(const void* object) override { return Begin('{', object); }
  bool BeginList(const void* list, size_t) override { return Begin('[', list); }
  void AddValue() override;
  void EndObject() override { End('}'); }
  void EndList() override { End(']'); }

 private:
  bool Begin(char bracket, const void* container);
  void End(char bracket);
  /// Writes the comma that is due and the key.
  void BeginItem();
  void WriteReal(double value);
  void WriteString(std::string_view text);

  int depth_ = 0;
  bool commaDue_ = false;
};

}  // namespace zavudu::Json
