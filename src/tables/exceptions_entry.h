#pragma once

#include <optional>
#include <string>

#include "content/rows/content_link.h"

namespace zavudu {

/// What is done about the error reports whose key is `Title`.
struct ExceptionsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string Message() const { return GetLocale("message"); }
  std::optional<std::string> TryGetMessage() const { return TryGetLocale("message"); }
  bool CheckIsCritical() const { return IsCritical == 1 || Type == 1; }

  /// 0 error, 1 critical error, 3 information; anything else is a warning.
  int32_t Type = 0;
  std::string Title;
  std::string Description;
  /// The font size and hex colour of an information line.
  int32_t MessageSize = 0;
  std::string MessageColor;
  /// 0 not shown, 1 information line, 2 technical status line, 3 error dialog.
  int32_t ViewMode = 0;
  int32_t IsCritical = 0;
  /// Not 0: shown only when critical.
  int32_t AdminOnly = 0;
  /// Above 1: how many occurrences it takes for one to pass the throttle.
  int32_t EventCounter = 0;
  /// Seconds after which the count of occurrences drops by one.
  float ResetTimeout = 0;
  int32_t ForStat = 0;
  /// 1: the first occurrence of a streak passes instead of the last.
  int32_t DisplayFirstEvent = 0;
  /// The row that is reported in place of this one.
  ContentLink<ExceptionsEntry> Pass;
  /// Above 0: the default handlers and the server also hear of handled reports.
  int32_t ShowHandled = 0;
};

}  // namespace zavudu
