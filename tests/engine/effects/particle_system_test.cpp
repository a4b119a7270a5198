#include "engine/effects/particle_system.h"

#include <memory>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"

namespace engine {
namespace {

constexpr int kSide = 100;

/// A grey wall of 4 x 4 m, 5 m ahead of a camera at the origin, turned 45 degrees away from it.
void BuildWall() {
  auto mesh = std::make_shared<Mesh>();
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    mesh->positions.push_back(Vec3(corner * 2.0f, 0));
    mesh->normals.emplace_back(0, 0, -1);
    mesh->colors.emplace_back(255, 255, 255);
    mesh->uvs.emplace_back();
  }
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->parts.push_back({0, 6});
  mesh->RecalculateBounds();
  auto material = std::make_shared<Material>(*Shader::Find("Unlit/Texture"));
  material->SetColor("_Color", Color(0.5f, 0.5f, 0.5f));

  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetPosition({0, 0, 5});
  wall.SetRotation(AngleAxis(45, kUp));
  auto& renderer = wall.AddComponent<MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetSharedMaterial(material);
  renderer.SetCastShadows(false);
}

class ParticleSystemTest : public testing::DrawingTest {
 protected:
  ParticleSystemTest() : DrawingTest({kSide, kSide}) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.SetClear(CameraClear::Color);
    camera.SetBackground(Color::Black());
  }

  /// Draws a red disc of `size` metres, `far` metres ahead, with the given extra settings, and
  /// answers the rows of the picture that it reaches.
  int RedRows(float size, float far, const std::string& extra = {}) {
    // Each under a name of its own: a loaded template is kept.
    const std::string name = "disc" + std::to_string(discs_++);
    WriteResource(name + ".object.json", R"({"name": "Disc", "components": {"ParticleSystem": {
      "duration": 2, "burst": 1, "speed": 0, "lifetime": 2, "look": "Disc", "color": "#FF0000",
      "size": )" + std::to_string(size) + extra +
                                             "}}}");
    SceneObject& disc = Instantiate(*Resources().Load<Template>(name));
    disc.SetPosition({0, 0, far});
    Step();
    Draw();
    disc.Destroy();
    Step();
    int rows = 0;
    for (int y = 0; y < kSide; ++y) {
      bool red = false;
      for (int x = 0; x < kSide && !red; ++x) {
        const Color32 pixel = PixelAt({static_cast<float>(x), static_cast<float>(y)});
        red = pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
      }
      rows += red;
    }
    return rows;
  }

  int discs_ = 0;

  /// The last picture's pixels that are plainly red.
  int RedPixels() const {
    int red = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Color32 pixel = PixelAt({static_cast<float>(x), static_cast<float>(y)});
        red += pixel.r > 200 && pixel.g < 60 && pixel.b < 60;
      }
    return red;
  }
};

// A red disc of 40 cm that sits where a shot struck the wall: the wall cuts away the half of it
// that lies behind the wall, unless `towardsEye` draws it in front of the wall, whole.
TEST_F(ParticleSystemTest, AMarkOnASurfaceIsDrawnWholeOnlyTowardsTheEye) {
  BuildWall();
  const auto mark = [&](const std::string& name, float towards) {
    WriteResource(name + ".object.json",
                  R"({"name": "Mark", "components": {"ParticleSystem": {"duration": 2,
      "burst": 1, "speed": 0, "lifetime": 2, "size": 0.4, "look": "Disc", "color": "#FF0000",
      "towardsEye": )" +
                      std::to_string(towards) + "}}}");
    SceneObject& disc = Instantiate(*Resources().Load<Template>(name));
    disc.SetPosition({0, 0, 5});
    Step();
    Draw();
    disc.Destroy();
    Step();
    return RedPixels();
  };
  const int cut = mark("cut", 0);
  const int whole = mark("whole", 0.3f);
  EXPECT_GT(cut, 0) << "the half in front of the wall shows";
  EXPECT_GT(whole, cut * 17 / 10) << "the whole disc, about twice as much";
}

// A mark of 10 cm, 50 m off, is a dot or nothing in the wide view; its `narrowestShareOfView`
// holds it to a tenth of the view's height there. Half a metre off, where it spans more than that,
// it is drawn as it is without the limit.
TEST_F(ParticleSystemTest, AFarMarkSpansAtLeastItsShareOfTheView) {
  constexpr std::string_view kTenth = R"(, "narrowestShareOfView": 0.1)";
  EXPECT_LE(RedRows(0.1f, 50), 1);
  // The disc's edge lies a little inside its card.
  EXPECT_NEAR(RedRows(0.1f, 50, std::string(kTenth)), kSide / 10, 2);
  const int near = RedRows(0.1f, 0.5f);
  EXPECT_GT(near, kSide / 10);
  EXPECT_EQ(RedRows(0.1f, 0.5f, std::string(kTenth)), near);
}

}  // namespace
}  // namespace engine
