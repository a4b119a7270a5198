#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine/drawing_test.h"

namespace engine {
namespace {

constexpr Color32 kRed(255, 0, 0);
constexpr Color32 kBlue(0, 0, 255);
constexpr Color32 kBlack(0, 0, 0);

/// A square of 0.5 m facing the camera, or with `bones` one square on each bone, 1 m apart in x.
Asset<Mesh> Squares(int bones) {
  auto mesh = std::make_shared<Mesh>();
  for (int square = 0; square < std::max(bones, 1); ++square) {
    const auto first = static_cast<uint32_t>(mesh->positions.size());
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      mesh->positions.push_back(Vec3(corner * 0.25f, 0) + Vec3(float(square), 0, 0));
      mesh->normals.emplace_back(0, 0, -1);
      mesh->colors.emplace_back(255, 255, 255);
      mesh->uvs.emplace_back();
      if (bones) mesh->influences.push_back({{uint8_t(square)}});
    }
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh->indices.push_back(first + corner);
    if (bones) {
      mesh->bones.push_back(
          {"Bone" + std::to_string(square), glm::translate(Mat4(1), Vec3(-float(square), 0, 0))});
    }
  }
  mesh->parts.push_back({0, static_cast<uint32_t>(mesh->indices.size())});
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Material> Unlit(Color color) {
  auto material = std::make_shared<Material>(*Shader::Find("Unlit/Texture"));
  material->SetColor("_Color", color);
  return material;
}

/// An orthographic camera that sees 10 x 10 m about the origin, on a black 100 x 100 screen, so
/// that a metre is 10 pixels and the origin is at (50, 50).
class MeshDrawingTest : public testing::DrawingTest,
                        public ::testing::WithParamInterface<GlQuality> {
 protected:
  MeshDrawingTest() : DrawingTest({100, 100}, GetParam()) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetClear(CameraClear::Color);
    camera.SetBackground(Color::Black());
  }

  MeshRenderer& Square(Vec3 position, std::shared_ptr<Material> material, Vec3 scale = Vec3(1)) {
    SceneObject& object = SceneObject::Create("Square");
    object.SetPosition(position);
    object.SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(square_);
    renderer.SetSharedMaterial(std::move(material));
    renderer.SetCastShadows(false);
    return renderer;
  }

  static Vec2 Pixel(Vec3 world) { return Vec2(50 + world.x * 10, 50 + world.y * 10); }

  /// The calls of the last frame besides the copy of the world to the screen at fine quality.
  static int WorldDrawCalls() {
    return Get<Graphics>().LastFrameStats().drawCalls - (GetParam() == GlQuality::Fine ? 1 : 0);
  }

  Asset<Mesh> square_ = Squares(0);
};

INSTANTIATE_TEST_SUITE_P(Qualities, MeshDrawingTest,
                         ::testing::Values(GlQuality::Fast, GlQuality::Fine));

TEST_P(MeshDrawingTest, EqualDrawsGoInOneCallAndEachStandsInItsPlace) {
  const auto red = Unlit(Color(1, 0, 0));
  const std::vector<Vec3> reds = {{-4, -4, 0}, {-2, -4, 0}, {0, -4, 0}, {2, -4, 0}, {4, 0, 0}};
  for (const Vec3& place : reds) Square(place, red);
  // An equal copy of the material joins the run; another colour and a mirrored square do not.
  Square({-4, 2, 0}, std::make_shared<Material>(*red));
  Square({0, 2, 0}, Unlit(Color(0, 0, 1)));
  Square({4, 4, 0}, red, {-1, 1, 1});
  Step();
  Draw();
  EXPECT_EQ(WorldDrawCalls(), 3);
  EXPECT_EQ(Get<Graphics>().LastFrameStats().triangles,
            16 + (GetParam() == GlQuality::Fine ? 2 : 0));
  for (const Vec3& place : reds) EXPECT_TRUE(Shows(Pixel(place), kRed));
  EXPECT_TRUE(Shows(Pixel({-4, 2, 0}), kRed));
  EXPECT_TRUE(Shows(Pixel({0, 2, 0}), kBlue));
  EXPECT_TRUE(Shows(Pixel({4, 4, 0}), kRed));
  EXPECT_TRUE(Shows(Pixel({-3, -4, 0}), kBlack));
}

TEST_P(MeshDrawingTest, SkinnedCopiesFollowTheirOwnBones) {
  const Asset<Mesh> figure = Squares(2);
  const auto red = Unlit(Color(1, 0, 0));
  std::vector<Vec3> expected;
  for (int copy = 0; copy < 3; ++copy) {
    SceneObject& skeleton = SceneObject::Create("Skeleton");
    skeleton.SetPosition({-4, 3.0f - 3 * copy, 0});
    SceneObject& first = SceneObject::Create("Bone0", &skeleton);
    SceneObject& second = SceneObject::Create("Bone1", &skeleton);
    // Each copy lifts its second square by a different height.
    second.SetLocalPosition({1 + copy, float(copy), 0});
    auto& renderer = SceneObject::Create("Skin", &skeleton).AddComponent<SkinnedMeshRenderer>();
    renderer.SetMesh(figure);
    renderer.SetSharedMaterial(red);
    renderer.BindTo(skeleton);
    expected.push_back(first.Position());
    expected.push_back(second.Position());
  }
  Step();
  Draw();
  // One call for the picture and one for the shadows.
  EXPECT_EQ(WorldDrawCalls(), 2);
  for (const Vec3& place : expected) EXPECT_TRUE(Shows(Pixel(place), kRed));
  EXPECT_TRUE(Shows(Pixel({-2, 3, 0}), kBlack));
}

TEST_P(MeshDrawingTest, AMeshThatLooksSmallIsDrawnInItsCoarseVersion) {
  auto square = std::make_shared<Mesh>(*square_);
  auto coarse = std::make_shared<Mesh>(*square_);
  coarse->indices.resize(3);
  coarse->parts[0].indexCount = 3;
  square->coarse = coarse;
  square_ = square;
  const auto red = Unlit(Color(1, 0, 0));
  // Corner to corner, the small square spans less than a tenth of the view, the large one half.
  Square({-3, 0, 0}, red, Vec3(1.2f));
  Square({2, 0, 0}, red, Vec3(7));
  Step();
  Draw();
  EXPECT_EQ(Get<Graphics>().LastFrameStats().triangles - (GetParam() == GlQuality::Fine ? 2 : 0),
            1 + 2);
  EXPECT_TRUE(Shows(Pixel({2, 0, 0}), kRed));
}

}  // namespace
}  // namespace engine
