/*
 * Writes floating-point numbers in the shortest form that reads back, with fixed words for NaN and
 * the infinities.
 */
#include "foundation/text/to_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zavudu {
namespace {

template <class Real>
std::string ShortestText(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Minus zero equals 0 and so reads "0", not "-0".
  std::string text = fmt::format("{}", value == 0 ? Real{0} : value);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

}  // namespace

// Formatted as a float on purpose of length: widened to double, 0.1f would read
// "0.10000000149011612".
std::string NumberToText(float value) { return ShortestText(value); }
std::string NumberToText(double value) { return ShortestText(value); }

}  // namespace zavudu
