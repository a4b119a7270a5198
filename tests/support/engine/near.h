/*
 * Compares two vectors by the distance between them and prints both when they are too far apart.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/vector.h"

namespace engine::testing {

/// For `EXPECT_TRUE(Near(actual, {1, 2, 3}))`.
inline ::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  // Offsets on several axes add up: 0.0008 on two axes is a distance of about 0.00113, which fails
  // at 0.001.
  if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y, actual.z,
                        expected.x, expected.y, expected.z);
}

}  // namespace engine::testing
