#pragma once

#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "core/ownership.h"
#include "foundation/text/to_text.h"

namespace zavudu {

struct ExceptionsEntry;

/// What a report keeps of an exception, so that the record can outlive the `catch`.
struct ExceptionInfo {
  ExceptionInfo() = default;
  ExceptionInfo(std::nullptr_t) {}
  ExceptionInfo(const std::exception& exception);

  /// False when there was no exception.
  explicit operator bool() const { return !type.empty(); }
  /// "runtime_error: disk full"; empty without an exception.
  std::string ToString() const;

  std::string type;
  std::string message;
};

/// The context or data of a report: any value, kept as its `ToText`.
struct ReportValue {
  ReportValue() = default;
  template <class T>
  ReportValue(const T& value) : text(ToText(value)) {
    if constexpr (std::is_base_of_v<std::exception, T>) exception = value;
  }

  std::string text;
  /// Set when the value was an exception.
  ExceptionInfo exception;
};

/// One error report, as every subscriber of `Exc` receives it. Absent texts are empty.
struct ExceptionArgs {
  std::string ToString() const;

  /// Row of the table "exceptions"; 0 when reported by key and not looked up yet.
  int Id = 0;
  /// The row's title, once there is a row.
  std::string key{};
  std::shared_ptr<const ExceptionsEntry> exceptionEntry{};
  std::string title{};
  std::string context{};
  std::string data{};
  ExceptionInfo exc{};
  /// The default handler does not show it.
  bool reported = false;
  /// Marked in the log line and never sent to the server.
  bool debug = false;
  /// The crash-reporting sink skips it.
  bool ignore = false;
  /// Occurrences counted by the throttle.
  int count = 0;
  /// What the default handler shows.
  std::string message{};
  std::string resultTitle{};
  std::string resultMessage{};
  /// A handler took it, or the throttle swallowed it.
  bool processed = false;
  bool displayed = false;
  /// False keeps it from the server.
  bool validForStatistics = true;
  bool attachLog = false;
  /// Path of an earlier log file to attach in place of this run's.
  std::string previousLog{};
  std::string userId{};
};

/// Answers true when it has handled the report.
using ExceptionHandler = Delegate<bool(ExceptionArgs&)>;

}  // namespace zavudu
