/*
 * Renders a log record into a single text and later stamps it for a file. `LogFormat` must run
 * first: it sets the category and fills `text_`, which `Write` and `ToString` then only read.
 */
#include "core/log/message_container.h"

#include <fmt/chrono.h>

#include <array>
#include <iterator>

#include "foundation/collections/list_utils.h"

namespace zavudu {
namespace {

// Accepts "{0}" to "{3}" only; "{4}" or "{0:D2}" stays in the line as plain text.
bool StartsWithPlaceholder(std::string_view text) {
  return text.size() >= 3 && text[0] == '{' && text[1] >= '0' && text[1] <= '3' && text[2] == '}';
}

// True for the second and later bytes of a UTF-8 character, 0x80 to 0xBF.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view PrefixOf(LogCategory category) {
  // Indexed by the category's value, so the order must follow `LogCategory`.
  static constexpr std::array<std::string_view, static_cast<size_t>(LogCategory::Max)> kPrefixes = {
      "[File]: ",   "[Temp]: ",      "[ScriptVoxelEngine]: ", "[NativeVoxelEngine]: ",
      "[Info]: ",   "[Timestamp]: ", "[Warning]: ",           "[Error]: ",
      "[Online]: ", "[Animation]: ", "[Purchases]: "};
  return GetSafe(kPrefixes, static_cast<int64_t>(category));
}

void MessageContainer::LogFormat(LogCategory lineCategory, std::string_view format,
                                 std::initializer_list<std::string> arguments) {
  category = lineCategory;
  text_ = PrefixOf(category);
  while (!format.empty() && text_.size() <= BUFFER_LENGTH) {
    if (!StartsWithPlaceholder(format)) {
      text_ += format[0];
      format.remove_prefix(1);
      continue;
    }
    const auto index = static_cast<size_t>(format[1] - '0');
    // A missing argument is treated like an empty one, and both print "null".
    const std::string_view argument =
        index < arguments.size() ? std::string_view(arguments.begin()[index]) : "";
    // One byte more than the limit is enough to trigger the cut below. Arguments are appended
    // whole, so placeholders inside them are not expanded.
    text_ += argument.empty() ? "null" : argument.substr(0, BUFFER_LENGTH + 1);
    format.remove_prefix(3);
  }
  if (text_.size() <= BUFFER_LENGTH) return;
  // A three-byte character at 16383 to 16385 moves the cut from 16384 back to 16383, which drops
  // it entirely.
  size_t length = BUFFER_LENGTH;
  while (length > 0 && ContinuesCharacter(text_[length])) --length;
  text_.resize(length);
}

// 1709210096789 gives "2024-02-29T12:34:56.789" in UTC, and the prefix follows with no space.
void MessageContainer::Write(std::string& out, int64_t utcMilliseconds) const {
  fmt::format_to(std::back_inserter(out), "{:%Y-%m-%dT%H:%M:%S}.{:03}{}\n",
                 fmt::gmtime(static_cast<std::time_t>(utcMilliseconds / 1000)),
                 utcMilliseconds % 1000, text_);
}

}  // namespace zavudu
