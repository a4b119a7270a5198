#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/text/to_text.h"

namespace zavudu {

/// One argument of `Format`: its text and, for number styles, its value.
struct FormatArgument {
  template <class T>
  FormatArgument(const T& value) : text(ToText(value)) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      number = static_cast<double>(value);
    }
  }

  std::string text;
  std::optional<double> number;
};

/// `Format` with a list of arguments made at run time.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Replaces "{0}", "{1}", ... by the arguments' `ToText`; "{{" and "}}" are single braces.
///
/// A number may carry a style, and halves round away from zero: "{0:D2}" (at least two digits),
/// "{0:x2}", "{0:F1}", "{0:N0}" (thousands grouped by ","), "{0:P0}" ("25 %"), or a picture such
/// as "{0:00}" and "{0:0.##}". Formats also come from translators, so nothing throws: a
/// placeholder that is malformed or has no argument stays as it is written.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::initializer_list<FormatArgument>{FormatArgument(args)...});
}

/// A number in one of the styles of `Format`: `FormatNumber(1.25, "F1")` is "1.3".
std::string FormatNumber(double value, std::string_view style);

}  // namespace zavudu
