/*
 * Vector, rotation and matrix helpers on top of glm, with angles in degrees at the interface and
 * radians inside. Most of them lean on `Normalized`, which gives exactly zero for a vector without
 * a usable direction; callers compare against `Vec3()` to choose a fallback and so avoid dividing
 * by nothing. Rotations are built from `AngleAxis` or from three axes, and `RotateTowards` joins
 * `Angle` and `Slerp`.
 */
#include "engine/math/vector.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// The cross product fades to nothing for parallel vectors, so a nearly vertical direction is
// crossed with forward instead of up.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.99f ? kUp : kForward, direction));
}

}  // namespace

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3();
}

Vec2 Normalized(Vec2 vector) { return Vec2(Normalized(Vec3(vector, 0))); }

Vec3 ClampLength(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  // The second test keeps a zero vector from being divided by its length when `maxLength` is
  // negative.
  return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  if (glm::distance(current, target) <= maxDistance) return target;
  return current + ClampLength(target - current, maxDistance);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return vector - unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to) {
  // Both values carry the same factor, the product of the two lengths, which cancels in `atan2`.
  // The inputs need no normalising, and the result stays accurate near 0 and 180 degrees, where an
  // arc cosine loses precision.
  const float cosine = glm::dot(from, to);
  const float sine = glm::length(glm::cross(from, to));
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward); }

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // One exact step of a critically damped spring.
  smoothTime = std::max(smoothTime, 1e-4f);
  const float stiffness = 2 / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Limiting the offset limits the speed: a far target is treated as one at most `maxSpeed *
  // smoothTime` away. An infinite `maxSpeed` leaves the offset alone.
  const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
  const Vec3 next = current - offset + (offset + drift) * decay;
  // A positive product means that the step went past the target, so it lands there and drops the
  // velocity that would carry it on.
  if (glm::dot(target - current, next - target) > 0) {
    velocity = Vec3();
    return target;
  }
  velocity = (velocity - stiffness * drift) * decay;
  return next;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  // The columns are the turned axes. A forward column of (1, 0, 0) has `level` 1, hence pitch 0
  // and yaw atan2(1, 0), which is 90 degrees.
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward`, so the side axis comes from the world's right instead,
  // and if that is parallel too, from any perpendicular.
  if (x == Vec3()) x = Normalized(ProjectOnPlane(kRight, z));
  if (x == Vec3()) x = AnyPerpendicular(z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Opposite vectors have no axis of their own, so any perpendicular serves for the half turn. For
  // equal directions the angle is 0 and the axis does not matter.
  return AngleAxis(Angle(from, to), axis == Vec3() ? AnyPerpendicular(Normalized(from)) : axis);
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value makes both give the
  // same angle, at most 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // The test for 0 prevents a division by zero when `maxDegrees` is negative.
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace engine
