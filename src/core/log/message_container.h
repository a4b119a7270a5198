#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/log/log.h"

namespace zavudu {

/// The prefix of a line: "[Info]: ". Empty for a value that is no category.
std::string_view PrefixOf(LogCategory category);

/// One log line. It keeps its buffer, so rendering into a used record allocates nothing.
class MessageContainer {
 public:
  /// The longest line, in bytes; the rest is dropped at a whole character.
  static constexpr size_t BUFFER_LENGTH = 16384;

  /// Renders the category's prefix and the format; see `Log`.
  void LogFormat(LogCategory lineCategory, std::string_view format,
                 std::initializer_list<std::string> arguments = {});

  /// "Empty message" when nothing was rendered.
  std::string_view ToString() const {
    return text_.empty() ? std::string_view("Empty message") : text_;
  }

  /// Appends the line as a log file holds it: "2024-02-29T12:34:56.789", the text and "\n".
  void Write(std::string& out, int64_t utcMilliseconds) const;

  LogCategory category = LogCategory::Info;

 private:
  std::string text_;
};

}  // namespace zavudu
