#include "gameplay/aiming/aim_trail.h"

#include <gtest/gtest.h>

#include <vector>

namespace zavudu {
namespace {

/// A stretch of a finger's path, with a note each 16 ms: `frames` notes that each move the finger
/// by `step` pixels and the view's yaw by one degree for each pixel.
struct Stretch {
  int frames;
  float step;
};

struct TrailCase {
  const char* name;
  std::vector<Stretch> path;
  /// The yaw that the trail finds again.
  float rested;
};

// The trail finds the yaw of the last rest within ten seconds: a press is a rest of its own, a
// hesitation too short is none, nor are the pauses of a slide made in steps by a slow hand, a
// slow slide of a second and a half still finds the rest before it, and a finger that moved on
// for longer gives the yaw of ten seconds before its last note.
TEST(AimTrailTest, FindsTheLastRestWithinTenSeconds) {
  const std::vector<Stretch> inSteps = {{1, 20}, {11, 0}, {1, 20}, {11, 0}, {1, 20}, {11, 0}};
  std::vector<Stretch> steppedOn = {{1, 0}, {10, 5}, {40, 0}};
  steppedOn.insert(steppedOn.end(), inSteps.begin(), inSteps.end());
  const std::vector<TrailCase> cases = {
      {"moved from the press on", {{1, 0}, {20, 5}}, 0},
      {"moved after a rest", {{1, 0}, {10, 5}, {40, 0}, {20, 5}}, 50},
      {"hesitated on the way", {{1, 0}, {10, 5}, {40, 0}, {10, 5}, {12, 0}, {10, 5}}, 50},
      {"rested on the way", {{1, 0}, {10, 5}, {40, 0}, {10, 5}, {40, 0}, {10, 5}}, 100},
      {"stepped on, a hand's pause apart", steppedOn, 50},
      {"crept a pixel a note", {{1, 0}, {10, 5}, {40, 0.05f}, {20, 5}}, 52},
      {"slid on slowly", {{1, 0}, {10, 5}, {40, 0}, {90, 1}}, 53},
      {"moved on for longer", {{1, 0}, {10, 5}, {40, 0}, {700, 1}}, 125.5f},
  };
  for (const TrailCase& test : cases) {
    SCOPED_TRACE(test.name);
    AimTrail trail;
    int frame = 0;
    float x = 0;
    for (const Stretch& stretch : test.path)
      for (int step = 0; step < stretch.frames; ++step, ++frame) {
        x += stretch.step;
        trail.Note(static_cast<float>(frame) * 0.016f, {x, 0}, {0, x});
      }
    ASSERT_TRUE(trail.RestedAngles());
    EXPECT_NEAR(trail.RestedAngles()->y, test.rested, 1.0f);
  }
  EXPECT_FALSE(AimTrail().RestedAngles()) << "nothing before the first note";
}

// In slow frames, a quarter of a second apart, a finger that slid on by a step a frame rested at
// none of its steps: the trail finds the yaw where it stayed across a frame, before the slide.
TEST(AimTrailTest, InSlowFramesAStepAFrameIsNoRest) {
  AimTrail trail;
  const std::vector<float> path = {0, 30, 30, 30, 40, 50, 60};
  for (size_t frame = 0; frame < path.size(); ++frame)
    trail.Note(static_cast<float>(frame) * 0.25f, {path[frame], 0}, {0, path[frame]});
  ASSERT_TRUE(trail.RestedAngles());
  EXPECT_NEAR(trail.RestedAngles()->y, 30, 0.01f);
}

}  // namespace
}  // namespace zavudu
