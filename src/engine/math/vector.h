#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace engine {

/// Left-handed: x right, y up, z forward. Vectors start at zero, rotations and matrices at
/// identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight(1, 0, 0);
inline constexpr Vec3 kUp(0, 1, 0);
inline constexpr Vec3 kForward(0, 0, 1);

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

/// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Degrees, positive when the turn about `axis` is a positive rotation.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Degrees, positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);

/// As the one for numbers.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// Degrees, applied z, then x, then y. Positive x looks down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z to `forward` with y nearest to `up`; identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Degrees between two rotations.
float Angle(Quat from, Quat to);
/// By the shortest way, with `t` clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

}  // namespace engine
