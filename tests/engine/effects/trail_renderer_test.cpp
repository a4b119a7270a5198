#include "engine/effects/trail_renderer.h"

#include "engine/assets/asset_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"

namespace engine {
namespace {

constexpr int kSide = 100;

class TrailRendererTest : public testing::DrawingTest {
 protected:
  TrailRendererTest() : DrawingTest({kSide, kSide}) {}

  /// The share of the last picture's pixels that are not black.
  float LitShare() const {
    int lit = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Color32 pixel = PixelAt({static_cast<float>(x), static_cast<float>(y)});
        lit += pixel.r + pixel.g + pixel.b > 60;
      }
    return static_cast<float>(lit) / (kSide * kSide);
  }

  /// The share of the last picture's rows that have a pixel that is not black.
  float LitRows() const {
    int rows = 0;
    for (int y = 0; y < kSide; ++y) {
      bool lit = false;
      for (int x = 0; x < kSide && !lit; ++x) {
        const Color32 pixel = PixelAt({static_cast<float>(x), static_cast<float>(y)});
        lit = pixel.r + pixel.g + pixel.b > 60;
      }
      rows += lit;
    }
    return static_cast<float>(rows) / kSide;
  }
};

// A shot flies at the camera from 10 m and on past it, 5 cm to its side, as an enemy's shot at a
// player who aims does. However close it comes, it shows as a streak, in the wide view and in a
// scope's narrow one.
TEST_F(TrailRendererTest, AShotFlyingByTheEyeStaysAStreak) {
  for (const float fieldOfView : {60.0f, 12.0f}) {
    SceneObject& eye = SceneObject::Create("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetClear(CameraClear::Color);
    camera.SetBackground(Color::Black());
    SceneObject& shot = SceneObject::Create("Shot");
    shot.SetPosition({0.05f, 0, 10.2f});
    shot.AddComponent<TrailRenderer>();
    Step();
    for (float z = 10.2f; z > -0.8f; z -= 0.5f) {
      shot.SetPosition({0.05f, 0, z});
      Step();
    }
    ASSERT_GT(shot.GetComponent<TrailRenderer>()->PositionCount(), 2);
    Draw();
    const float share = LitShare();
    EXPECT_GT(share, 0) << fieldOfView;
    EXPECT_LT(share, 0.05f) << fieldOfView;
    shot.Destroy();
    eye.Destroy();
    Step();
  }
}

// A bullet's glowing head, as wide as a bullet's glow is, lights a spot of the view at 10 m, and is
// not drawn at all once it has come nearer the eye than its `hiddenNearEye`, where it would fill
// the view.
TEST_F(TrailRendererTest, ABulletsGlowIsNotDrawnNearTheEye) {
  WriteResource("glow.object.json", R"({"name": "Glow", "components": {"ParticleSystem": {
    "duration": 2, "burst": 1, "speed": 0, "lifetime": 2, "local": true, "size": 0.1,
    "look": "Glow", "color": "#FFFFFF", "hiddenNearEye": 1.5}}})");
  SceneObject& eye = SceneObject::Create("Camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.SetClear(CameraClear::Color);
  camera.SetBackground(Color::Black());
  SceneObject& glow = Instantiate(*Resources().Load<Template>("glow"));
  for (const float far : {10.0f, 0.5f}) {
    glow.SetPosition({0, 0, far});
    Step();
    Draw();
    if (far > 1.5f) {
      EXPECT_GT(LitShare(), 0) << "at " << far << " m";
    } else {
      EXPECT_EQ(LitShare(), 0) << "at " << far << " m";
    }
  }
}

// Through a scope's narrow view, a bullet's glow 3 m away would cover a sixth of the view's height;
// its `widestShareOfView` holds it to a dot. In the wide view, farther off, where it spans less
// than that share, it is drawn as it is without the limit.
TEST_F(TrailRendererTest, ABulletsGlowStaysADotThroughAScope) {
  constexpr std::string_view kGlow = R"({"name": "Glow", "components": {"ParticleSystem": {
    "duration": 2, "burst": 1, "speed": 0, "lifetime": 2, "local": true, "size": 0.1,
    "look": "Glow", "color": "#FFFFFF")";
  WriteResource("free.object.json", std::string(kGlow) + "}}}");
  WriteResource("held.object.json", std::string(kGlow) + R"(, "widestShareOfView": 0.03}}})");
  SceneObject& eye = SceneObject::Create("Camera");
  auto& camera = eye.AddComponent<Camera>();
  camera.SetClear(CameraClear::Color);
  camera.SetBackground(Color::Black());
  const auto draw = [&](std::string_view name, float far) {
    SceneObject& glow = Instantiate(*Resources().Load<Template>(name));
    glow.SetPosition({0, 0, far});
    Step();
    Draw();
    glow.Destroy();
    Step();
  };

  camera.SetFieldOfView(12);
  draw("free", 3);
  EXPECT_GT(LitRows(), 0.1f);
  draw("held", 3);
  EXPECT_GT(LitRows(), 0);
  EXPECT_LE(LitRows(), 0.04f);

  camera.SetFieldOfView(60);
  draw("free", 5);
  const float wide = LitShare();
  EXPECT_GT(wide, 0);
  draw("held", 5);
  EXPECT_EQ(LitShare(), wide);
}

}  // namespace
}  // namespace engine
