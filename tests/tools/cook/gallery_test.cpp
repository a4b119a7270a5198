#include <gmock/gmock.h>

#include <map>
#include <set>

#include "animation/register_animation.h"
#include "assets/register_assets.h"
#include "engine/assets/bundle.h"
#include "engine/models/model.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "support/engine/drawing_test.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

/// One picture of the gallery: what stands on the ground, how near the camera is, and how long
/// its clip has played.
struct Exhibit {
  std::string name;
  std::string figure;
  float distance = 3.6f;
  float height = 1.0f;
  double seconds = 0;
  /// How many figures stand in it.
  size_t figures = 1;
};

/// The human clips that the gallery poses its figures in.
constexpr const char* kPoses[] = {"idle", "aim",   "fire",  "reload", "run",
                                  "walk", "cover", "death", "bow_aim"};

/// A character in a pose, at the size of its stat 18: the rig, its body, and what it holds and
/// wears. In the game the body hangs on the rig's bones; here each plays the clip.
Exhibit Character(std::string name, std::string pose, double seconds, std::string body,
                  std::string right, std::string left = "", std::string hat = "", int turn = 205,
                  float size = 1, std::string mask = "") {
  std::string anchors;
  for (const auto& [anchor, model] : {std::pair{"rightWeaponAnchor", right},
                                      {"leftWeaponAnchor", left},
                                      {"hatAnchor", hat},
                                      {"headShotAnchor", mask}}) {
    if (model.empty()) continue;
    if (!anchors.empty()) anchors += ", ";
    anchors += fmt::format(R"("{}": {{"children": [{{"include": "{}"}}]}})", anchor, model);
  }
  return {name,
          fmt::format(R"({{"name": "Figure", "rotation": [0, {3}, 0], "scale": {4},
                          "children": [
                          {{"include": "human_rig", "override": {{{1}}},
                           "components": {{"Animator": {{"controller": "gallery_{0}"}}}}}},
                          {{"include": "{2}",
                           "components": {{"Animator": {{"controller": "gallery_{0}"}}}}}}]}})",
                      pose, anchors, body, turn, size),
          3.6f * size, size, seconds};
}

/// A weapon or hat on its own, side on, at chest height, with the point `centre` metres along +z
/// in the middle of the picture.
Exhibit Thing(std::string name, float distance, float centre = 0) {
  return {name,
          fmt::format(R"({{"name": "Figure", "position": [0, 0.9, 0], "rotation": [0, 250, 0],
                          "children": [{{"include": "{}", "position": [0, 0, {}]}}]}})",
                      name, -centre),
          distance, 0.9f};
}

/// Figures side by side, `spacing` metres apart, seen from `distance`: do they read at a glance?
Exhibit LineUp(std::string name, const std::vector<Exhibit>& figures, float spacing,
               float distance) {
  std::string row;
  for (size_t i = 0; i < figures.size(); ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(figures.size() - 1) / 2) * spacing;
    row += fmt::format(R"({}{{"name": "Place", "position": [{}, 0, 0], "children": [{}]}})",
                       i ? ", " : "", x, figures[i].figure);
  }
  // The camera looks down 6 degrees; it is raised so that the row stands mid-picture.
  const float height = 0.8f + 0.105f * distance;
  return {name,     fmt::format(R"({{"name": "Row", "children": [{}]}})", row),
          distance, height,
          0.5,      figures.size()};
}

const std::vector<Exhibit>& Exhibits() {
  static const std::vector<Exhibit> exhibits = {
      Character("hero_scout", "aim", 0.5, "hero_scout", "rifle", "", "hat_cap"),
      Character("hero_ranger", "bow_aim", 0.5, "hero_ranger", "", "bow", "", 240),
      Character("hero_heavy", "idle", 1, "hero_heavy", "machine_gun"),
      Character("enemy_gunner", "fire", 0.05, "enemy_gunner", "rifle", "", "hat_beret"),
      Character("enemy_patrol", "walk", 0.3, "enemy_patrol", "machine_gun", "", "hat_helmet"),
      Character("enemy_runner", "run", 0.02, "enemy_runner", "pistol_right", "pistol_left"),
      Character("enemy_shield", "idle", 0.5, "enemy_shield", "pistol_right", "", "hat_visor"),
      Character("boss_warlord", "idle", 0.5, "boss_warlord", "machine_gun", "", "hat_crown", 205,
                1.35f),
      Character("outfit_desert", "aim", 0.5, "outfit_desert", "carbine", "", "", 205, 1,
                "mask_bandana"),
      Character("outfit_snow", "idle", 0.5, "outfit_snow", "storm_gun", "", "", 205, 1,
                "mask_goggles"),
      Character("mask_fox", "idle", 0.5, "hero_scout", "pistol_gold_right", "pistol_gold_left", "",
                160, 1, "mask_fox"),
      Character("hero_heavy_reload", "reload", 0.5, "hero_heavy", "machine_gun"),
      Character("enemy_runner_cover", "cover", 0.5, "enemy_runner", "pistol_right", "pistol_left"),
      Character("enemy_gunner_death", "death", 1.5, "enemy_gunner", "rifle", "", "hat_beret", 235),
      {"critter", R"({"name": "Figure", "rotation": [0, 215, 0],
                      "children": [{"include": "critter_rig"}]})",
       1.3f, 0.3f},
      {"hands", R"({"name": "Figure", "rotation": [0, 200, 0], "children": [
          {"include": "human_rig", "override": {
              "rightWeaponAnchor": {"children": [{"include": "pistol_right"}]},
              "leftWeaponAnchor": {"children": [{"include": "pistol_left"}]}}},
          {"include": "hands_teal"}]})",
       2.6f, 1.0f},
      Thing("rifle", 1.9f, 0.25f),
      Thing("pistol_right", 1.0f, 0.12f),
      Thing("pistol_left", 1.0f, 0.12f),
      Thing("machine_gun", 2.1f, 0.25f),
      Thing("bow", 2.5f, 0.1f),
      Thing("carbine", 1.9f, 0.25f),
      Thing("pistol_gold_right", 1.0f, 0.12f),
      Thing("pistol_gold_left", 1.0f, 0.12f),
      Thing("storm_gun", 2.1f, 0.25f),
      Thing("hat_cap", 1.6f),
      Thing("hat_helmet", 1.6f),
      Thing("hat_beret", 1.6f),
      Thing("hat_visor", 1.6f),
      Thing("hat_crown", 1.6f),
      LineUp("enemies",
             {Character("", "idle", 0, "enemy_gunner", "rifle", "", "hat_beret", 180),
              Character("", "idle", 0, "enemy_patrol", "machine_gun", "", "hat_helmet", 180),
              Character("", "idle", 0, "enemy_runner", "pistol_right", "pistol_left", "", 180),
              Character("", "idle", 0, "enemy_shield", "pistol_right", "", "hat_visor", 180)},
             1.3f, 10),
      LineUp("heroes",
             {Character("", "idle", 0, "hero_scout", "rifle", "", "hat_cap", 180),
              Character("", "idle", 0, "hero_ranger", "", "bow", "", 180),
              Character("", "idle", 0, "hero_heavy", "machine_gun", "", "", 180)},
             1.3f, 7),
  };
  return exhibits;
}

constexpr const char* kGround = R"({"castShadows": false, "parts": [
    {"shape": "Box", "size": [40, 0.2, 40], "position": [0, -0.1, 0], "color": "#86C95A"}]})";

/// Cooks the real data folder and draws each character and weapon on a lawn. With ZAVUDU_SHOTS
/// set, the pictures are saved there.
class GalleryTest : public engine::testing::DrawingTest,
                    public ::testing::WithParamInterface<Exhibit> {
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
    extra.Write("resources/gallery_ground.model.json", kGround);
    cook::BuildContent({extra.Path(), extra / "cache", "1.0.0"}, out / "extra");
    files_["gallery_ground.glb"] =
        cook::ReadFolder(out / "extra/package").at("resources/gallery_ground.glb");
    for (const char* pose : kPoses) {
      files_[fmt::format("gallery_{}.controller.json", pose)] =
          fmt::format(R"({{"states": {{"pose": {{"clip": "characters/clips#{}"}}}}}})", pose);
    }
  }

  GalleryTest() : DrawingTest({360, 480}) {
    // A model bundle's root may hold the textures of its render meta, and a rig's root the
    // receiver of its clips' events.
    RegisterAssetsComponents(engine::Get<engine::ComponentCatalog>());
    RegisterAnimationComponents(engine::Get<engine::ComponentCatalog>());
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
    StepSeconds(exhibit.seconds);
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

TEST_F(GalleryTest, EveryFigureStaysWithinItsTriangles) {
  // Up to 30 mobs fight at once, so a figure with all that it wears and holds stays under 1,500.
  std::map<std::string, size_t> triangles;
  for (const auto& [path, bytes] : files_) {
    if (!path.ends_with(".glb")) continue;
    // A held or worn thing is included as NAME and cooked as NAME_model.
    std::string name = path.substr(0, path.size() - 4);
    const auto model = engine::Resources().Load<engine::Model>(name);
    if (name.ends_with("_model")) name.resize(name.size() - 6);
    // A coarse version is drawn in place of its mesh, never beside it.
    std::set<const engine::Mesh*> coarse;
    for (const auto& mesh : model->meshes) coarse.insert(mesh->coarse.get());
    for (const auto& mesh : model->meshes) {
      if (!coarse.contains(mesh.get())) triangles[name] += mesh->indices.size() / 3;
    }
  }
  for (const Exhibit& exhibit : Exhibits()) {
    size_t total = 0;
    for (const auto& [name, count] : triangles) {
      if (exhibit.figure.find('"' + name + '"') != std::string::npos) total += count;
    }
    EXPECT_GT(total, 0u) << exhibit.name;
    EXPECT_LT(total, 1500u * exhibit.figures) << exhibit.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, GalleryTest, ::testing::ValuesIn(Exhibits()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zavudu::testing
