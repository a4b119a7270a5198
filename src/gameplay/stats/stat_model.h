#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/events/event.h"

namespace zavudu {

class Content;

/// One number of a mob or a gun, keyed by its "game_stats" row. Every write applies the row's sign
/// rule: a negative value becomes 0 when the row is `Positive`.
class StatModel {
 public:
  /// `content` gives the sign rule; without it, or without the row, values pass unchanged.
  StatModel(int32_t entryId, float initialValue, std::shared_ptr<const Content> content = nullptr);

  float Value() const { return value_; }
  float InitialValue() const { return initialValue_; }
  /// Truncated toward zero.
  int32_t ValueInt() const { return static_cast<int32_t>(value_); }
  int32_t InitialValueInt() const { return static_cast<int32_t>(initialValue_); }
  /// Value over initial value; 0 when the initial value is 0.
  float FromInitialProgress() const { return initialValue_ == 0 ? 0 : value_ / initialValue_; }

  /// Nothing happens when the fixed value is the current one; otherwise `OnValueChanged` follows
  /// unless `silent`.
  void SetValue(float value, bool silent = false);
  /// Sets the value and the initial value, silently.
  void SetInitialValue(float value);

  /// "Stat {0} value: {1}".
  std::string ToString() const;
  /// "{0}: {1}" with the row's tech title.
  std::string ReportLine() const;

  const int32_t EntryId;
  Event<StatModel&> OnValueChanged;

 private:
  float FixValueBySign(float value) const;

  std::shared_ptr<const Content> content_;
  float value_ = 0;
  float initialValue_ = 0;
};

}  // namespace zavudu
