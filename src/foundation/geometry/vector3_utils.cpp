#include "foundation/geometry/vector3_utils.h"

#include <cmath>

#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu::Vector3Utils {
namespace {

std::string PlainNumber(std::string_view text) {
  if (text.ends_with('f')) text.remove_suffix(1);
  return ReplaceAll(text, ",", ".");
}

/// Parses the first `count` pieces, and stores as many of them as the vector holds.
template <class Vector>
bool ReadPieces(const std::vector<std::string>& pieces, size_t count, Vector& result) {
  result = Vector(0);
  for (int i = 0; i < static_cast<int>(count); ++i) {
    if (i >= std::ssize(pieces)) return false;
    const auto number = TryParseFloat(PlainNumber(pieces[i]), NumberStyle::Any);
    if (!number) return false;
    if (i < Vector::length()) result[i] = *number;
  }
  return true;
}

template <class Vector>
Vector ParseOrZero(std::string_view text, char separator) {
  Vector result;
  return ReadPieces(Split(text, separator), Vector::length(), result) ? result : Vector(0);
}

}  // namespace

float FloatParse(std::string_view text) { return ParseFloat(PlainNumber(text), NumberStyle::Any); }

Vec2 SafeParse2(std::string_view text, char separator) {
  return ParseOrZero<Vec2>(text, separator);
}

Vec3 SafeParse3(std::string_view text, char separator) {
  return ParseOrZero<Vec3>(text, separator);
}

Vec4 SafeParse4(std::string_view text, char separator) {
  return ParseOrZero<Vec4>(text, separator);
}

bool TryParse(std::string_view text, Vec2& result, char separator) {
  return ReadPieces(Split(text, separator), 2, result);
}

bool TryParse(std::string_view text, Vec3& result, char separator) {
  return ReadPieces(Split(text, separator), 3, result);
}

bool TryParse4(std::string_view text, Vec4& result, char separator) {
  const std::vector<std::string> pieces = Split(text, separator);
  return ReadPieces(pieces, pieces.size(), result);
}

std::string ToString(Vec3 vector) { return Format("{0};{1};{2}", vector.x, vector.y, vector.z); }

std::string ToString(Vec4 vector) { return Format("{0};{1}", ToString(Vec3(vector)), vector.w); }

std::string ToString3Digits(Vec3 vector) {
  return ToString(Vec3(Round(vector.x), Round(vector.y), Round(vector.z)));
}

float Round(float value) { return static_cast<float>(engine::TruncateToInt(value * 1000)) / 1000; }

Vec3 RoundTo(Vec3 vector, int digits) {
  const double scale = std::pow(10.0, digits);
  const auto round = [&](double value) { return engine::RoundHalfEven(value * scale) / scale; };
  return Vec3(round(vector.x), round(vector.y), round(vector.z));
}

bool CheckIfWithinDistance(Vec3 position, Vec3 target, float distance) {
  return glm::dot(target - position, target - position) <= distance * distance;
}

Vec2 RestrictPos(Vec2 start, Vec2 target, float maxDistance) {
  const Vec2 offset = target - start;
  return start + engine::Normalized(offset) * std::min(maxDistance, glm::length(offset));
}

bool IsMovedHorizontally(Vec3 from, Vec3 to, float distance) {
  return distance <= std::abs(to.x - from.x) || distance <= std::abs(to.z - from.z);
}

bool IsRotatedHorizontally(Vec3 fromEuler, Vec3 toEuler, float angle) {
  return angle <= std::abs(toEuler.y - fromEuler.y);
}

}  // namespace zavudu::Vector3Utils
