#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reads content values that hold several numbers, such as "0.5;2". Nothing here throws.
namespace zavudu::ContentSettingsParser {

inline constexpr char TEXT_VALUES_SEPARATOR = ';';

/// Keeps empty parts.
std::vector<std::string> Split(std::string_view textValue);
/// Nothing for empty text and for fewer than `size` parts.
std::optional<std::vector<std::string>> TrySplit(std::string_view textValue, size_t size);

/// The parts that are numbers; nothing when none is. Only the integer form reports the others.
std::optional<std::vector<int32_t>> TryParseIntArray(std::string_view textValue);
std::optional<std::vector<float>> TryParseFloatArray(std::string_view textValue);

/// The first `size` parts; nothing unless all of them are numbers.
std::optional<std::vector<int32_t>> TryConvertToIntArray(std::string_view textValue, size_t size);
std::optional<std::vector<float>> TryConvertToFloatArray(std::string_view textValue, size_t size);

namespace detail {
void ReportUnreadable(std::string_view data);
}

/// As many `float` or `int32_t` values as there are defaults; or, with a report, all the defaults:
/// `const auto [low, high] = Read(text, std::array{1.0f, 3.0f})`.
template <class T, size_t N>
std::array<T, N> Read(std::string_view data, std::array<T, N> values) {
  std::optional<std::vector<T>> read;
  if constexpr (std::is_same_v<T, float>) {
    read = TryConvertToFloatArray(data, N);
  } else {
    read = TryConvertToIntArray(data, N);
  }
  if (read) {
    std::ranges::copy(*read, values.begin());
  } else {
    detail::ReportUnreadable(data);
  }
  return values;
}

}  // namespace zavudu::ContentSettingsParser
