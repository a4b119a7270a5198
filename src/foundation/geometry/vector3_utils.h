#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"

/// The vector texts of content rows ("1;2,5;.5f"), and small vector operations.
namespace zavudu::Vector3Utils {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

inline constexpr char PARSE_SPLIT_CHAR = ';';

/// Takes "," or "." as the decimal mark, and a trailing "f". Throws FormatError.
float FloatParse(std::string_view text);

// Extra pieces are ignored; too few, or a bad one, give the zero vector.
Vec2 SafeParse2(std::string_view text, char separator = PARSE_SPLIT_CHAR);
Vec3 SafeParse3(std::string_view text, char separator = PARSE_SPLIT_CHAR);
Vec4 SafeParse4(std::string_view text, char separator = PARSE_SPLIT_CHAR);

// On failure `result` keeps the components read so far, and the rest are zero.
bool TryParse(std::string_view text, Vec2& result, char separator = PARSE_SPLIT_CHAR);
bool TryParse(std::string_view text, Vec3& result, char separator = PARSE_SPLIT_CHAR);
/// Accepts fewer than four pieces, but no bad piece, not even after the fourth.
bool TryParse4(std::string_view text, Vec4& result, char separator = PARSE_SPLIT_CHAR);

std::string ToString(Vec3 vector);
std::string ToString(Vec4 vector);
/// Each component through `Round`.
std::string ToString3Digits(Vec3 vector);

/// Truncates to thousandths.
float Round(float value);
/// Halves go to even.
Vec3 RoundTo(Vec3 vector, int digits);

inline Vec3 ResetX(Vec3 vector) { return {0, vector.y, vector.z}; }
inline Vec3 ResetY(Vec3 vector) { return {vector.x, 0, vector.z}; }
inline Vec3 ResetZ(Vec3 vector) { return {vector.x, vector.y, 0}; }
inline Vec3 MoveX(Vec3 vector, float amount) { return vector + engine::kRight * amount; }
inline Vec3 MoveY(Vec3 vector, float amount) { return vector + engine::kUp * amount; }
inline Vec3 MoveZ(Vec3 vector, float amount) { return vector + engine::kForward * amount; }
inline Vec3 AddSize(Vec3 vector, float size) { return vector + size; }
inline Vec3 CenterVoxel(Vec3 position) { return position + 0.5f; }
inline Vec3 CenterVoxelHorizontally(Vec3 position) { return position + Vec3(0.5f, 0, 0.5f); }

inline float GetDistance(Vec3 from, Vec3 to) { return glm::distance(from, to); }
bool CheckIfWithinDistance(Vec3 position, Vec3 target, float distance);

/// `target`, pulled in to at most `maxDistance` from `start`.
Vec2 RestrictPos(Vec2 start, Vec2 target, float maxDistance);

/// At least `distance` along x or along z.
bool IsMovedHorizontally(Vec3 from, Vec3 to, float distance);
/// At least `angle` degrees about y, with no wrap at 360.
bool IsRotatedHorizontally(Vec3 fromEuler, Vec3 toEuler, float angle);

}  // namespace zavudu::Vector3Utils
