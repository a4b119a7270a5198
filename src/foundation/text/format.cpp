/*
 * Turns a format text and its arguments into finished text, and single numbers into styled digits.
 * FormatList scans the format once and hands what stands between braces to Fill, which picks the
 * argument and passes a number with a style on to FormatNumber. The decimal, fixed, grouped,
 * percent and picture styles all become a Digits value for WriteDigits, so they share one rounding
 * and sign rule. A placeholder that fails comes back as an empty optional, and the scan then
 * copies its brace literally.
 */
#include "foundation/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zavudu {
namespace {

struct Digits {
  size_t minWhole = 1;
  size_t minFraction = 0;
  size_t maxFraction = 0;
  bool grouped = false;
};

/// One or two decimal digits; the limit keeps a bad format from asking for a huge text.
std::optional<size_t> ParseSmallNumber(std::string_view text) {
  size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Empty text, a sign or a trailing character fails too, so "{}" and "{0 }" are not placeholders.
  if (text.size() > 2 || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

/// The magnitude in units of the last decimal place. Seven guard digits hide the binary error, so
/// that 1.005 counts as a half.
std::string RoundedUnits(double value, size_t places) {
  const double scaled = std::abs(value) * std::pow(10.0, static_cast<double>(places));
  // For 1.005 and two places, scaled lies just below 100.5; rounding at the seventh decimal
  // restores 100.5, which then rounds to 101. From 1e8 on, the product would come near the limit
  // of exact whole numbers in a double, so the guard is left out.
  const double guarded = scaled < 1e8 ? std::round(scaled * 1e7) / 1e7 : scaled;
  // Padding to places + 1 digits leaves at least one whole digit to split off: 0.05 with two
  // places gives "005".
  return fmt::format("{:0{}.0f}", std::round(guarded), places + 1);
}

std::string WriteDigits(double value, const Digits& digits) {
  const std::string units = RoundedUnits(value, digits.maxFraction);
  std::string whole = units.substr(0, units.size() - digits.maxFraction);
  std::string fraction = units.substr(whole.size());
  while (fraction.size() > digits.minFraction && fraction.back() == '0') fraction.pop_back();
  // A lone zero counts as no digit, so a picture without "0" before the point writes 0.5 as ".5".
  if (whole == "0") whole.clear();
  if (whole.size() < digits.minWhole) whole.insert(0, digits.minWhole - whole.size(), '0');
  // Working from the right keeps the positions still to come valid: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (size_t end = whole.size(); digits.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
  // The sign depends on the rounded digits, so -0.001 with two places reads "0.00" and not
  // "-0.00".
  const bool negative = value < 0 && units.find_first_not_of('0') != std::string::npos;
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

Digits ReadPicture(std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view whole = picture.substr(0, point);
  const std::string_view fraction = picture.substr(point);
  const auto count = [](std::string_view text, char mark) {
    return static_cast<size_t>(std::ranges::count(text, mark));
  };
  return {count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
          count(whole, ',') > 0};
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder,
                                std::span<const FormatArgument> arguments) {
  const size_t colon = placeholder.find(':');
  const std::optional<size_t> index = ParseSmallNumber(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return {};
  const FormatArgument& argument = arguments[*index];
  if (colon == std::string_view::npos || !argument.number) return argument.text;
  return FormatNumber(*argument.number, placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(double value, std::string_view style) {
  if (style.empty() || !std::isfinite(value)) return NumberToText(value);
  if (style.find_first_not_of("0#,.") == std::string_view::npos) {
    return WriteDigits(value, ReadPicture(style));
  }
  const std::optional<size_t> count = ParseSmallNumber(style.substr(1));
  const size_t places = count.value_or(2);
  const auto is = [&](std::string_view letters) {
    return letters.find(style[0]) != std::string_view::npos;
  };
  if (is("Dd")) return WriteDigits(value, {std::max<size_t>(count.value_or(1), 1)});
  if (is("Ff")) return WriteDigits(value, {1, places, places});
  if (is("Nn")) return WriteDigits(value, {1, places, places, true});
  if (is("Pp")) return WriteDigits(value * 100, {1, places, places, true}) + " %";
  if (is("Xx") && std::abs(value) <= UINT32_MAX) {
    // Going through int64_t keeps the conversion of a negative value defined and wraps it to 32
    // bits: -1 with "x" gives "ffffffff".
    const auto bits = static_cast<uint32_t>(static_cast<int64_t>(value));
    return fmt::format(fmt::runtime(is("X") ? "{:0{}X}" : "{:0{}x}"), bits, count.value_or(1));
  }
  return NumberToText(value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const std::string_view rest = format.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      // Steps over the second brace; rest still starts at the first, so one brace is written for
      // the two.
      ++i;
    } else if (rest[0] == '{' && rest.find('}') != std::string_view::npos) {
      const size_t close = rest.find('}');
      if (const auto filled = Fill(rest.substr(1, close - 1), arguments)) {
        text += *filled;
        i += close;
        continue;
      }
    }
    text += rest[0];
  }
  return text;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  return FormatList(format, std::span(arguments.begin(), arguments.size()));
}

}  // namespace zavudu
