/*
 * Splits a text at its semicolons and turns the parts into numbers, under two policies. The
 * `TryParse` pair keeps whatever parts are numbers, so a value's position may differ from its
 * part's. The `TryConvert` pair goes through `Convert` and fails as a whole, which lets `Read`
 * fall back to all its defaults.
 */
#include "content/settings/content_settings_parser.h"

#include "core/errors/exc.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu::ContentSettingsParser {
namespace {

// Only the first `size` parts are parsed: with size 2, "1;2;x" gives {1, 2}, while "1;x" gives
// nothing.
template <class T>
std::optional<std::vector<T>> Convert(std::string_view textValue, size_t size,
                                      std::optional<T> (*parse)(std::string_view, NumberStyle),
                                      NumberStyle style) {
  const auto parts = TrySplit(textValue, size);
  if (!parts) return std::nullopt;
  std::vector<T> values;
  for (size_t i = 0; i < size; ++i) {
    const std::optional<T> value = parse((*parts)[i], style);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

}  // namespace

std::vector<std::string> Split(std::string_view textValue) {
  // The qualified name is needed, because the one-argument `Split` of this namespace hides the
  // outer one.
  return zavudu::Split(textValue, TEXT_VALUES_SEPARATOR);
}

std::optional<std::vector<std::string>> TrySplit(std::string_view textValue, size_t size) {
  std::vector<std::string> parts = Split(textValue);
  // Empty text fails even for a size of 0, which the count alone would let through.
  if (textValue.empty() || parts.size() < size) return std::nullopt;
  return parts;
}

std::optional<std::vector<int32_t>> TryParseIntArray(std::string_view textValue) {
  if (textValue.empty()) return std::nullopt;
  const std::vector<std::string> parts = Split(textValue);
  std::vector<int32_t> values;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (const auto value = TryParseInt(parts[i])) {
      values.push_back(*value);
      continue;
    }
    // A bad part is reported and skipped: "4;x;7" reports the value x at index 1 and yields {4,
    // 7}.
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("Could not parse int sequence correctly: [{0}] Problematic value is [{1}] "
                       "with index of [{2}]",
                       textValue, parts[i], i));
  }
  return values.empty() ? std::nullopt : std::optional(std::move(values));
}

std::optional<std::vector<float>> TryParseFloatArray(std::string_view textValue) {
  std::vector<float> values;
  for (const std::string& part : Split(textValue)) {
    if (const auto value = TryParseFloat(part)) values.push_back(*value);
  }
  return values.empty() ? std::nullopt : std::optional(std::move(values));
}

std::optional<std::vector<int32_t>> TryConvertToIntArray(std::string_view textValue, size_t size) {
  // `Convert` calls the parser through a function pointer, which carries no default arguments, so
  // the style is passed explicitly.
  return Convert(textValue, size, TryParseInt, NumberStyle::Any);
}

std::optional<std::vector<float>> TryConvertToFloatArray(std::string_view textValue, size_t size) {
  return Convert(textValue, size, TryParseFloat, NumberStyle::Plain);
}

void detail::ReportUnreadable(std::string_view data) {
  Exc::Report(ExcMap::MINOR_RUNTIME_ERROR, "Content settings parser", {},
              "Cant read content " + std::string(data));
}

}  // namespace zavudu::ContentSettingsParser
