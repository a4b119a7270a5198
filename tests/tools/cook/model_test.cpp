/*
 * Cooks small model recipes and checks what the engine loads back: geometry, colours, bone
 * influences, clips, coarse versions, includes, seeded clouds and error messages. A test authors
 * its files first, then builds and loads through the first fixture, which keeps the source open
 * for further models of the same build. The expected numbers are worked out from the recipes, so a
 * recipe and its expectations change together. The second fixture cooks once for its whole suite,
 * keeps the bytes in a static map and serves them as resources to each test, which judges pixels
 * of a drawn frame.
 */
#include "engine/models/model.h"

#include <gmock/gmock.h>

#include "engine/assets/folder_source.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"
#include "support/engine/near.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CookModelTest : public CookTest {
 protected:
  // Builds whatever the test has authored, then loads `name`, which is the path without its file
  // ending. A second call would build again and replace the source, so other models of the same
  // build come from source_ directly.
  engine::Asset<engine::Model> Cooked(std::string_view name) {
    Build();
    source_ = std::make_unique<engine::FolderSource>(out_ / "package");
    return source_->Load<engine::Model>(name);
  }

  // Null until Cooked has run.
  std::unique_ptr<engine::FolderSource> source_;
};

// The drawn test uses this figure too, so moving or recolouring a part shifts both the numbers and
// the pixels expected below. The head's box is centred at 1 + 0.5 + 0.1 = 1.6.
constexpr const char* kFigure = R"({
  "bones": [{"name": "Hips", "position": [0, 1, 0]},
            {"name": "Head", "parent": "Hips", "position": [0, 0.5, 0], "rotation": [0, 90, 0]}],
  "nodes": [{"name": "Muzzle", "parent": "Head", "position": [0, 0, 0.4]}],
  "parts": [{"shape": "Box", "size": 0.2, "bone": "Head", "position": [0, 0.1, 0], "color": "#ff8000"},
            {"shape": "Sphere", "radius": 0.1, "detail": 0, "bone": "Hips"},
            {"shape": "Cylinder", "radius": 0.04, "height": 0.3, "sides": 5, "node": "Muzzle", "unlit": true}],
  "clips": {"nod": {"length": 2, "loop": true,
                    "keys": {"Head": {"rotation": [[0.5, [0, 0, 0]], [1, [30, 0, 0]]]}},
                    "rootMotion": [[0, [0, 0, 0]], [2, [0, 0, 7]]]}}
})";

TEST_F(CookModelTest, AFigureComesBackPlacedColouredAndMoving) {
  Author({{"resources/figure.model.json", kFigure}});
  const auto model = Cooked("resources/figure");
  // The muzzle's cylinder has a coarse version; the body, of a box and an icosahedron, has none.
  ASSERT_EQ(model->meshes.size(), 3u);
  // The coarse version is listed as a mesh of its own and also linked from the fine one; both ways
  // must lead to the same asset.
  EXPECT_EQ(model->meshes[1]->coarse, model->meshes[2]);

  const engine::Mesh& body = *model->meshes[0];
  EXPECT_FALSE(body.coarse);
  std::vector<std::string> bones;
  for (const auto& bone : body.bones) bones.push_back(bone.name);
  EXPECT_THAT(bones, ElementsAre("Hips", "Head"));
  // A box has 12 triangles, an icosahedron 20, each with corners of its own.
  EXPECT_EQ(body.positions.size(), (12 + 20) * 3u);
  // The head's box stands 1.6 m up, turned with its bone; its colour survives the round trip.
  EXPECT_NEAR(body.bounds.max.y, 1.7f, 1e-4f);
  // Corners keep the order of the parts, so the front one belongs to the box, whose #ff8000 is
  // 255, 128, 0, and the back one to the sphere.
  EXPECT_EQ(body.colors.front().r, 255);
  EXPECT_EQ(body.colors.front().g, 128);
  // These are indices into the bone list above: the box hangs on Head, 1, and the sphere on Hips,
  // 0.
  EXPECT_EQ(body.influences.front().bones[0], 1);
  EXPECT_EQ(body.influences.back().bones[0], 0);

  const engine::AnimationClip& clip = *model->clips.at(0);
  EXPECT_TRUE(clip.loop);
  EXPECT_FLOAT_EQ(clip.length, 2);
  const auto& head = clip.tracks.at(0);
  EXPECT_EQ(head.bone, "Head");
  // A key turns the bone from its rest pose: 30 about x joins the 90 about y that the bone already
  // has.
  EXPECT_TRUE(engine::testing::Near(engine::ToEuler(head.rotation.Sample(1)), {30, 90, 0}));
  // The first key is at 0.5, so time 0 takes that key's value, which is no turn beyond the rest
  // pose.
  EXPECT_TRUE(engine::testing::Near(engine::ToEuler(head.rotation.Sample(0)), {0, 90, 0}));
  // One second is halfway through the root's two keys: 7 * 1 / 2 = 3.5.
  EXPECT_TRUE(engine::testing::Near(clip.rootMotion.Sample(1), {0, 0, 3.5f}));
}

TEST_F(CookModelTest, WhatMovesWithAFigureHasACoarseVersionWithTheSameBones) {
  Author({{"resources/figure.model.json", R"({
      "bones": [{"name": "Hips", "position": [0, 1, 0]}, {"name": "Arm", "parent": "Hips"}],
      "parts": [{"shape": "Capsule", "radius": 0.1, "height": 0.6, "sides": 8, "bone": "Arm"},
                {"shape": "Sphere", "radius": 0.2, "detail": 2, "bone": "Hips", "unlit": true},
                {"shape": "Cylinder", "sides": 12, "mesh": "Post"}]})"}});
  const auto model = Cooked("resources/figure");
  // The body, the mesh named Post and the body's coarse version. Post hangs on no bone or node, so
  // it gets no coarse version in spite of its 12 sides.
  ASSERT_EQ(model->meshes.size(), 3u);
  const engine::Mesh& body = *model->meshes[0];
  EXPECT_FALSE(model->meshes[1]->coarse) << "a mesh that stands still keeps its faces";
  ASSERT_TRUE(body.coarse);
  // The capsule goes from 8 sides to 4, which gives 8 triangles of wall and 12 at each end; the
  // sphere goes from detail 2 to 1, which gives 20 * 4 = 80. That is 112 triangles, or 336
  // indices.
  const engine::Mesh& coarse = *body.coarse;
  // A capsule of 4 sides with one ring at each end, and an icosahedron subdivided once.
  EXPECT_EQ(coarse.indices.size(), (4 * 2 + 3 * 4 * 2 + 80) * 3u);
  EXPECT_EQ(coarse.parts.size(), body.parts.size());
  ASSERT_EQ(coarse.bones.size(), 2u);
  EXPECT_EQ(coarse.bones[1].name, "Arm");
  EXPECT_EQ(coarse.influences.front().bones[0], 1);
  EXPECT_EQ(coarse.influences.back().bones[0], 0);
  // Fewer faces may move the figure's top and bottom by a centimetre at most.
  EXPECT_NEAR(coarse.bounds.max.y, body.bounds.max.y, 0.01f);
  EXPECT_NEAR(coarse.bounds.min.y, body.bounds.min.y, 0.01f);
}

TEST_F(CookModelTest, AnIncludedGroupGivesItsPartsInPlace) {
  Author({{"resources/_limbs.model.json", R"({"params": {"tint": "#00ff00"}, "parts": [
              {"shape": "Box", "size": 0.1, "color": "$tint"},
              {"parts": [{"shape": "Box", "size": 0.1, "position": [0, 2, 0], "color": "$tint"}]}]})"},
          {"resources/figure.model.json", R"({"parts": [
              {"shape": "Box", "size": 0.1, "position": [0, -2, 0], "color": "#ff0000"},
              {"include": "_limbs", "with": {"tint": "#0000ff"}}]})"}});
  const auto model = Cooked("resources/figure");
  ASSERT_EQ(model->meshes.size(), 1u);
  const engine::Mesh& body = *model->meshes[0];
  ASSERT_EQ(body.positions.size(), 3 * 12 * 3u);
  // The red box is centred at -2 and the highest included one at 2; half of the 0.1 size reaches
  // 0.05 beyond each.
  EXPECT_NEAR(body.bounds.min.y, -2.05f, 1e-4f);
  EXPECT_NEAR(body.bounds.max.y, 2.05f, 1e-4f);
  EXPECT_EQ(body.colors.front().r, 255);
  // The last corner belongs to the box in the nested list. The default tint is green, with no blue
  // in it, so 255 here shows that the value given in "with" replaced the default and reached the
  // inner list.
  EXPECT_EQ(body.colors.back().b, 255);
}

// A cloud is a bank of puffs that its seed draws: the same seed gives the same bank, another
// seed another, and each fills its length and height on a flat base, within its depth.
TEST_F(CookModelTest, ACloudIsDrawnFromItsSeedAndFillsItsSizeOnAFlatBase) {
  const auto cloud = [](int seed) {
    // Doubled braces come out of fmt::format as single ones; the lone {} takes the seed.
    return fmt::format(R"({{"parts": [{{"shape": "Cloud", "size": [12, 4, 5], "seed": {}}}]}})",
                       seed);
  };
  Author({{"resources/a.model.json", cloud(3)},
          {"resources/b.model.json", cloud(3)},
          {"resources/c.model.json", cloud(4)}});
  // This call builds all three recipes and sets source_, so it has to come before the two loads
  // below.
  const auto a = Cooked("resources/a");
  const auto b = source_->Load<engine::Model>("resources/b");
  const auto c = source_->Load<engine::Model>("resources/c");
  EXPECT_EQ(a->meshes[0]->positions, b->meshes[0]->positions);
  EXPECT_NE(a->meshes[0]->positions, c->meshes[0]->positions);
  // The bank is centred on its origin, so a size of 12, 4, 5 allows 6, 2 and 2.5 to each side. The
  // second model equals the first and needs no check of its own.
  for (const auto* model : {&a, &c}) {
    const engine::Mesh& bank = *(*model)->meshes[0];
    EXPECT_NEAR(bank.bounds.min.y, -2, 1e-4f) << "a flat base";
    EXPECT_LE(bank.bounds.max.y, 2 + 1e-4f);
    EXPECT_GT(bank.bounds.max.y, 1.2f) << "it swells to near its height";
    EXPECT_GE(bank.bounds.min.x, -6 - 1e-4f);
    EXPECT_LE(bank.bounds.max.x, 6 + 1e-4f);
    EXPECT_GT(bank.bounds.max.x - bank.bounds.min.x, 9) << "it fills most of its length";
    EXPECT_LE(std::max(-bank.bounds.min.z, bank.bounds.max.z), 2.5f + 1e-4f);
    // A single low corner would satisfy the check of the lowest point, so more than one corner in
    // twenty has to lie on the base.
    const auto onBase = std::ranges::count_if(
        bank.positions, [](const engine::Vec3& corner) { return corner.y < -2 + 1e-4f; });
    EXPECT_GT(onBase, std::ssize(bank.positions) / 20) << "its underside is flat";
  }
}

TEST_F(CookModelTest, EveryFaultNamesItsPlace) {
  // Each recipe has one fault, and one exception must carry all three, so the cooker has to go on
  // past the first bad file. Two sides is just under the least allowed.
  Author({{"resources/a.model.json", R"({"parts": [{"shape": "Box", "bone": "Arm"}]})"},
          {"resources/b.model.json", R"({"parts": [{"shape": "Blob"}]})"},
          {"resources/c.model.json", R"({"parts": [{"shape": "Cylinder", "sides": 2}]})"}});
  EXPECT_THAT([this] { Build(); },
              ::testing::ThrowsMessage<engine::DataError>(
                  AllOf(HasSubstr("resources/a.model.json:1: there is no bone \"Arm\""),
                        HasSubstr("resources/b.model.json:1: "),
                        HasSubstr("resources/c.model.json:1: \"sides\" is from 3 to 64"))));
}

// The box is 0.2 thick and centred at -0.1, so its top face lies at y = 0.
constexpr const char* kGround = R"({"castShadows": false, "parts": [
    {"shape": "Box", "size": [8, 0.2, 8], "position": [0, -0.1, 0], "color": "#7cc45a"}]})";

/// Draws cooked models in a lit scene. The cooker runs an engine of its own, so it cooks before the
/// test's engine starts.
class DrawnModelTest : public engine::testing::DrawingTest {
 protected:
  // GoogleTest runs this before it constructs the first fixture. The bytes outlive the two local
  // folders in models_, and each key drops its first folder: "resources/figure.glb" becomes
  // "figure.glb", which the scene includes as "figure".
  static void SetUpTestSuite() {
    engine::testing::TempFolder data, out;
    data.Write("content.json", R"({"version": "1.0.0"})");
    data.Write("resources/figure.model.json", kFigure);
    data.Write("resources/ground.model.json", kGround);
    cook::BuildContent({data.Path(), out / "cache", "1.0.0"}, out.Path());
    for (auto& [path, bytes] : cook::ReadFolder(out / "package")) {
      if (path.ends_with(".glb")) models_[path.substr(path.find('/') + 1)] = bytes;
    }
  }

  // Each test has a fixture of its own, so the cooked bytes are written again for each.
  DrawnModelTest() {
    for (const auto& [path, bytes] : models_) WriteResource(path, bytes);
  }

  static inline cook::Files models_;
};

TEST_F(DrawnModelTest, AFigureStandsLitAndShadedOnItsGround) {
  // The sampled pixels depend on this camera: the head's box is 0.3 above it and 3 in front. A
  // change of its place, tilt or field of view calls for new pixel positions.
  engine::Instantiate(*engine::BuildObject(engine::DataNode::Parse(R"({"children": [
      {"name": "Camera", "position": [0, 1.3, -3], "rotation": [8, 0, 0],
       "components": {"Camera": {"fieldOfView": 40}}},
      {"name": "Sun", "rotation": [50, 30, 0], "components": {"Light": {}}},
      {"include": "ground"}, {"include": "figure"}]})",
                                                                   "scene"),
                                           engine::Resources()));
  Step();
  Draw();
  // The head's orange box is lit from the sun's side, the grass is green, and the sky is blue.
  const engine::Color32 head = PixelAt({135, 400});
  EXPECT_GT(head.r, 150);
  EXPECT_LT(head.b, 90);
  // PixelAt counts y from the bottom: the grass at 60 is below the head at 400 and the sky at 470.
  const engine::Color32 grass = PixelAt({30, 60});
  EXPECT_GT(grass.g, grass.r);
  const engine::Color32 sky = PixelAt({135, 470});
  EXPECT_GT(sky.b, sky.r);
}

}  // namespace
}  // namespace zavudu::testing
