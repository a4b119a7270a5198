#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

/// One picture of the gallery: what stands on the ground, and how near the camera is.
struct Exhibit {
  std::string name;
  std::string figure;
  float distance = 3.6f;
  float height = 1.0f;
};

/// A character: the rig, its body, and what it holds and wears.
Exhibit Character(std::string body, std::string right, std::string left = "",
                  std::string hat = "") {
  std::string anchors =
      fmt::format(R"("rightWeaponAnchor": {{"children": [{{"include": "{}"}}]}})", right);
  if (!left.empty()) {
    anchors += fmt::format(R"(, "leftWeaponAnchor": {{"children": [{{"include": "{}"}}]}})", left);
  }
  if (!hat.empty()) {
    anchors += fmt::format(R"(, "hatAnchor": {{"children": [{{"include": "{}"}}]}})", hat);
  }
  return {body, fmt::format(R"({{"name": "Figure", "rotation": [0, 205, 0], "children": [
      {{"include": "human_rig", "override": {{{}}}}}, {{"include": "{}"}}]}})",
                            anchors, body)};
}

/// A weapon or hat on its own, side on, at chest height.
Exhibit Thing(std::string name, float distance = 1.5f) {
  return {name,
          fmt::format(R"({{"name": "Figure", "position": [0, 0.9, 0], "rotation": [0, 250, 0],
                          "children": [{{"include": "{}"}}]}})",
                      name),
          distance, 0.9f};
}

const std::vector<Exhibit>& Exhibits() {
  static const std::vector<Exhibit> exhibits = {
      Character("hero_scout", "rifle", "", "hat_cap"),
      Character("hero_ranger", "bow"),
      Character("hero_heavy", "machine_gun"),
      Character("enemy_gunner", "rifle", "", "hat_beret"),
      Character("enemy_patrol", "rifle", "", "hat_helmet"),
      Character("enemy_runner", "pistol_right", "pistol_left"),
      Character("enemy_shield", "pistol_right"),
      Character("boss_warlord", "machine_gun", "", "hat_crown"),
      Thing("rifle"),
      Thing("pistol_right", 0.8f),
      Thing("pistol_left", 0.8f),
      Thing("machine_gun", 1.3f),
      Thing("bow", 1.8f),
      Thing("hat_crown", 1.0f),
  };
  return exhibits;
}

constexpr const char* kGround = R"({"castShadows": false, "parts": [
    {"shape": "Box", "size": [12, 0.2, 12], "position": [0, -0.1, 0], "color": "#86C95A"}]})";

/// Cooks the real data folder and draws each character and weapon on a lawn. With ZAVUDU_SHOTS
/// set, the pictures are saved there.
class GalleryTest : public engine::testing::DrawingTest,
                    public ::testing::WithParamInterface<Exhibit> {
 protected:
  static void SetUpTestSuite() {
    engine::testing::TempFolder out, extra;
    cook::BuildContent({ZAVUDU_DATA_FOLDER, out / "cache", "1.0.0"}, out.Path());
    for (const auto& [path, bytes] : cook::ReadFolder(out / "package")) {
      if (!path.starts_with("content/item_model/")) continue;
      const auto bundle = engine::Bundle::FromMemory(bytes, path);
      for (const std::string& name : bundle->FileNames()) files_[name] = bundle->ReadFile(name);
    }
    extra.Write("content.json", R"({"version": "1.0.0"})");
    extra.Write("resources/gallery_ground.model.json", kGround);
    cook::BuildContent({extra.Path(), extra / "cache", "1.0.0"}, out / "extra");
    files_["gallery_ground.glb"] =
        cook::ReadFolder(out / "extra/package").at("resources/gallery_ground.glb");
  }

  GalleryTest() : DrawingTest({360, 480}) {
    for (const auto& [path, bytes] : files_) WriteResource(path, bytes);
  }

  void Show(const Exhibit& exhibit) {
    const std::string scene = fmt::format(R"({{"children": [
        {{"name": "Camera", "position": [0, {}, -{}], "rotation": [6, 0, 0],
          "components": {{"Camera": {{"fieldOfView": 40}}}}}},
        {{"name": "Sun", "rotation": [50, 35, 0], "components": {{"Light": {{}}}}}},
        {{"include": "gallery_ground"}}, {}]}})",
                                          exhibit.height + 0.1f, exhibit.distance, exhibit.figure);
    engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(scene, "gallery"), engine::Resources()));
    Step();
    Draw();
  }

  static inline cook::Files files_;
};

TEST_P(GalleryTest, StandsDrawnOnItsGround) {
  Show(GetParam());
  // Something stands in the middle, neither sky nor grass, and the lawn is below it.
  int drawn = 0;
  for (int y = 120; y < 400; y += 8) {
    for (int x = 120; x < 240; x += 8) {
      const engine::Color32 seen = PixelAt({static_cast<float>(x), static_cast<float>(y)});
      const bool sky = seen.b > seen.r + 20 && seen.b > seen.g;
      const bool grass = seen.g > seen.r + 20 && seen.g > seen.b + 20;
      drawn += !sky && !grass;
    }
  }
  EXPECT_GT(drawn, 20);
  const engine::Color32 grass = PixelAt({20, 30});
  EXPECT_GT(grass.g, grass.r);
  EXPECT_GT(grass.g, grass.b);
}

INSTANTIATE_TEST_SUITE_P(Content, GalleryTest, ::testing::ValuesIn(Exhibits()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zavudu::testing
