#include <gmock/gmock.h>

#include "animation/register_animation.h"
#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;

constexpr char kGround[] = R"({"castShadows": false, "parts": [
    {"shape": "Box", "size": [40, 0.2, 40], "position": [0, -0.1, 0], "color": "#86C95A"}]})";

/// The 3D half: a lawn in the sun, the scout walking with his rifle, sparks beside him and a
/// streak that the test draws through the air.
constexpr char kWorld[] = R"(
  {"name": "Camera", "tag": "MainCamera", "position": [0, 1.2, -7.5], "rotation": [4, 0, 0],
   "components": {"Camera": {"fieldOfView": 40}}},
  {"name": "Sun", "rotation": [50, 35, 0], "components": {"Light": {"shadowStrength": 0.8}}},
  {"include": "combined_ground"},
  {"name": "Scout", "rotation": [0, 205, 0], "children": [
    {"include": "human_rig", "override": {"rightWeaponAnchor": {"children": [{"include": "rifle"}]}},
     "components": {"Animator": {"controller": "combined_walk"}}},
    {"include": "hero_scout", "components": {"Animator": {"controller": "combined_walk"}}}]},
  {"name": "Sparks", "position": [0.75, 1.6, 0], "components": {"ParticleSystem": {
    "loop": true, "duration": 1, "rate": 30, "speed": [0.4, 0.9], "lifetime": 0.8, "size": 0.16,
    "look": "Star", "additive": true, "color": ["#FFE070", "#FF7020"]}}},
  {"name": "Streak", "position": [-0.9, 0.8, 0], "components": {"TrailRenderer": {
    "time": 2, "minDistance": 0.02, "width": 0.14, "color": ["#FF30FF", "#FF30FF"]}}})";

/// The 2D half: a panel along the bottom with one of each widget in a grid.
constexpr char kPanel[] = R"(
  {"name": "Canvas", "components": {"Canvas": {"reference": [540, 960]}}, "children": [
   {"name": "Panel", "components": {"RectTransform": {"anchor": "BottomLeft", "pivot": [0, 0], "size": [540, 232]},
      "UiImage": {"color": "#202A3A"}, "GridLayout": {"cell": [92, 92], "columns": 5, "spacing": [12, 12], "padding": [12, 12, 12, 12]}},
    "children": [
     {"name": "Sliced", "components": {"UiImage": {"sprite": "combined_framed"}}},
     {"name": "Radial", "components": {"UiImage": {"color": "#3060FF", "fill": 0.3, "fillFrom": "Clockwise"}}},
     {"name": "Raw", "components": {"RawImage": {"texture": "combined_disc", "color": "#FF4040"}}},
     {"name": "Masked", "components": {"UiImage": {"sprite": "combined_disc"}, "Mask": {}},
      "children": [{"components": {"UiImage": {"color": "#30E060"}}}]},
     {"name": "Button", "components": {"Button": {}, "UiImage": {"color": "#E03030"}}},
     {"name": "Slider", "components": {"Slider": {"fill": "Fill", "value": 0.5}, "UiImage": {"color": "#101010"}},
      "children": [{"name": "Fill", "components": {"UiImage": {"color": "#30E060"}}}]},
     {"name": "Toggle", "components": {"Toggle": {"whileOn": "On"}, "UiImage": {"color": "#101010"}},
      "children": [{"name": "On", "components": {"UiImage": {"color": "#FFFFFF"}}}]},
     {"name": "Scroll", "components": {"ScrollView": {"content": "Long"}},
      "children": [{"name": "Long", "components": {"RectTransform": {"size": [120, 400]}, "UiImage": {"color": "#3060FF"}}}]},
     {"name": "Choice", "components": {"Dropdown": {"label": "Label", "list": "List", "options": ["Meadow", "Desert"]}, "UiImage": {"color": "#404858"}},
      "children": [{"name": "Label", "components": {"Text": {"size": 20, "color": "#FFFFFF"}}},
                   {"name": "List", "active": false, "components": {"VerticalLayout": {}},
                    "children": [{"components": {"Button": {}, "Text": {}}}]}]},
     {"name": "Words", "components": {"Text": {"text": "<b>Aim</b> <color=#FFD040>fire</color> <size=16>reload</size>",
      "size": 22, "wrap": true, "color": "#FFFFFF", "outline": 0.1, "outlineColor": "#000000"}}}]}]})";

/// Cooks the real data folder for the scout and his clips, and draws both halves at once.
class CombinedSceneTest : public engine::testing::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    engine::testing::TempFolder out, extra;
    cook::BuildContent({ZAVUDU_DATA_FOLDER, out / "cache", "1.0.0"}, out.Path());
    for (const auto& [path, bytes] : cook::ReadFolder(out / "package")) {
      if (path.starts_with("resources/characters/")) files_[path.substr(10)] = bytes;
      if (!path.starts_with("content/item_model/")) continue;
      const auto bundle = engine::Bundle::FromMemory(bytes, path);
      for (const std::string& name : bundle->FileNames()) files_[name] = bundle->ReadFile(name);
    }
    extra.Write("content.json", R"({"version": "1.0.0"})");
    extra.Write("resources/combined_ground.model.json", kGround);
    cook::BuildContent({extra.Path(), extra / "cache", "1.0.0"}, out / "extra");
    files_["combined_ground.glb"] =
        cook::ReadFolder(out / "extra/package").at("resources/combined_ground.glb");
    files_["combined_walk.controller.json"] =
        R"({"states": {"pose": {"clip": "characters/clips#walk"}}})";
    files_["combined_disc.svg"] =
        R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)";
    files_["combined_framed.svg"] =
        R"(<svg width="32" height="32" data-border="10"><rect width="32" height="32" fill="#f0a020"/>
           <rect x="8" y="8" width="16" height="16" fill="#2050c0"/></svg>)";
  }

  CombinedSceneTest() : DrawingTest({540, 960}) {
    // The rig's root holds the receiver of its clips' events.
    RegisterAnimationComponents(engine::Get<engine::ComponentCatalog>());
    for (const auto& [path, bytes] : files_) WriteResource(path, bytes);
    const std::string scene = std::string(R"({"children": [)") + kWorld + "," + kPanel + "]}";
    root_ = engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(scene, "combined"), engine::Resources()));
  }

  /// Where a point of the world lands on the screen.
  static Vec2 OnScreen(Vec3 world) {
    return Vec2(engine::Camera::Main()->WorldToScreenPoint(world));
  }
  /// The screen point of a panel widget's centre.
  Vec2 CentreOf(std::string_view widget) const {
    const engine::SceneObject& object = *root_->Find(std::string("Canvas/Panel/") + widget.data());
    return Vec2(object.Position());
  }
  /// Pixels around the figure that differ between the last picture and `before`.
  int ChangedAround(Vec2 centre, const std::vector<Color32>& before) const {
    int changed = 0;
    const std::vector<Color32> now = Around(centre);
    for (size_t i = 0; i < now.size(); ++i) {
      changed += std::abs(now[i].r - before[i].r) + std::abs(now[i].g - before[i].g) > 30;
    }
    return changed;
  }
  std::vector<Color32> Around(Vec2 centre) const {
    std::vector<Color32> pixels;
    for (int y = -150; y <= 150; y += 4) {
      for (int x = -60; x <= 60; x += 4) pixels.push_back(PixelAt(centre + Vec2(x, y)));
    }
    return pixels;
  }

  static inline cook::Files files_;
  engine::Ref<engine::SceneObject> root_;
};

TEST_F(CombinedSceneTest, AWalkingScoutSparksAStreakAndAPanelOfWidgetsDrawTogether) {
  Step();
  engine::SceneObject& streak = *root_->Find("Streak");
  for (int frame = 0; frame < 30; ++frame) {
    streak.SetPosition(Vec3(-0.9f + 0.012f * frame, 0.8f + 0.04f * frame, 0));
    StepSeconds(1.0 / 30);
  }
  Draw();
  const Vec2 scout = OnScreen({0, 1, 0});
  const std::vector<Color32> first = Around(scout);

  // The scout stands out from the sky and the lawn, and his shadow darkens the lawn behind him.
  const Color32 body = PixelAt(scout);
  EXPECT_FALSE(body.g > body.r + 20 && body.g > body.b + 20);
  EXPECT_FALSE(body.b > body.r + 20 && body.b > body.g);
  const Color32 lawn = PixelAt(OnScreen({-0.8f, 0, 3}));
  EXPECT_GT(lawn.g, lawn.r + 20);
  // The sun shines along +z and +x from above, so the shadow falls behind him to the right.
  int shaded = 0;
  for (float along = 0.4f; along <= 1.6f; along += 0.2f) {
    const Color32 ground = PixelAt(OnScreen({0.45f * along, 0, 0.75f * along}));
    shaded += ground.g + 25 < lawn.g;
  }
  EXPECT_GE(shaded, 2);

  // The additive sparks are brighter than the sky behind them; the streak shows its colour.
  const Color32 sky = PixelAt(OnScreen({0.75f, 2.5f, 0}));
  const Color32 sparks = PixelAt(OnScreen({0.75f, 1.6f, 0}));
  EXPECT_GT(sparks.r + sparks.g, sky.r + sky.g + 40);
  EXPECT_TRUE(Shows(OnScreen({-0.9f + 0.012f * 20, 0.8f + 0.04f * 20, 0}), {255, 48, 255}, 60));

  // Each widget paints its own colour in its cell.
  EXPECT_TRUE(Shows(CentreOf("Button"), {224, 48, 48}));
  EXPECT_TRUE(Shows(CentreOf("Raw"), {255, 64, 64}));
  EXPECT_TRUE(Shows(CentreOf("Masked"), {48, 224, 96}));
  EXPECT_TRUE(Shows(CentreOf("Sliced"), {32, 80, 192}));
  EXPECT_TRUE(Shows(CentreOf("Slider") - Vec2(35, 0), {48, 224, 96}));
  EXPECT_TRUE(Shows(CentreOf("Slider") + Vec2(35, 0), {16, 16, 16}));
  EXPECT_TRUE(Shows(CentreOf("Scroll"), {48, 96, 255}));
  EXPECT_TRUE(Shows(CentreOf("Masked") + Vec2(52, 0), {32, 42, 58}));

  // The clip moves him: the next picture differs around him.
  StepSeconds(0.25);
  Draw();
  EXPECT_GT(ChangedAround(scout, first), 20);
}

}  // namespace
}  // namespace zavudu::testing
