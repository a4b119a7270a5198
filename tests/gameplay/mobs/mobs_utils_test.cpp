/*
 * Checks how a mob's looks are put together: the row it is based on, its generated items, the
 * choice of a colour scheme and the painting of mesh vertices. A scheme is a list of hex colours
 * separated by semicolons, and a vertex picks its colour by using its blue channel as an index
 * into that list. The component at the end goes the other way too, writing its palette out as such
 * a scheme.
 */
#include "gameplay/mobs/mobs_utils.h"

#include "content/store/content.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/numbers/xor_random.h"
#include "gameplay/mobs/mob_color_configurator.h"
#include "gameplay/mobs/xor_weight_random.h"
#include "support/rules/tables_test.h"
#include "tables/battle/mob_tables.h"

namespace zavudu {
namespace {

/// Mob 1 links a set without members; mob 2 has additions whose outfit set holds no rig, only a
/// hat with two schemes.
class MobsUtilsTest : public testing::TablesTest {
 protected:
  MobsUtilsTest() {
    LoadContent(R"({
      "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""},
                {"id": 5, "tech_title": "hat", "title": ""}],
      "item_model": [{"id": 1, "bundle": "cap"}],
      "item": [{"id": 20, "slot": 5, "model_id": 1}],
      "items_sets": [{"id": 1}],
      "items_set_items": [{"id": 1, "parent_set": 1, "item": 20, "color_scheme": "FF0000;00FF00 0000FF"}],
      "mobs_additions": [{"id": 1, "items_set": 1}],
      "mobs_sets": [{"id": 1}],
      "zavudu_mobs": [{"id": 1, "mobs_set": 1}, {"id": 2, "mob_additions": 1}]
    })");
  }
};

TEST_F(MobsUtilsTest, AMemberlessSetAndAnOutfitWithoutARigGiveNothingFromThem) {
  const auto lone = MobsUtils::GenerateMobData(Store().Get<ZavuduMobsEntry>(1), 7);
  ASSERT_TRUE(lone);
  EXPECT_EQ(lone->baseEntry.Id(), 1) << "the row stands for itself";
  EXPECT_FALSE(lone->generatedItems) << "no additions";

  const auto dressed = MobsUtils::GenerateMobData(Store().Get<ZavuduMobsEntry>(2), 7);
  ASSERT_TRUE(dressed && dressed->generatedItems);
  ASSERT_EQ(dressed->generatedItems->size(), 1u) << "the hat, and no rig";
  EXPECT_EQ(dressed->generatedItems->front().Id(), 20);
  // The set member's text arrives whole, with both schemes in it; no single scheme has been drawn
  // from it at this stage.
  EXPECT_EQ(dressed->assetColors->begin()->second, "FF0000;00FF00 0000FF");
}

TEST_F(MobsUtilsTest, TheSameSeedDrawsTheSameScheme) {
  // Two generators with one seed give the same sequence, so the draws must agree whichever scheme
  // comes out.
  XorRandom first(42), second(42);
  const std::string schemes = "\nFF0000;00FF00  0000FF\n";
  EXPECT_EQ(MobsUtils::GetRandomScheme(schemes, first),
            MobsUtils::GetRandomScheme(schemes, second));
  XorRandom any(3);
  // Text made of nothing but separators yields an empty scheme instead of a failure.
  EXPECT_EQ(MobsUtils::GetRandomScheme(" \n", any), "");
}

TEST(XorWeightRandomTest, AZeroWeightIsNeverPicked) {
  XorRandom random(5);
  XorWeightRandom weights(random, 3);
  for (int32_t weight : {0, 5, 5}) weights.AddWeight(weight);
  std::vector<int> picks(3);
  // The checked at() also guards the range: an index outside 0 to 2 throws, and a negative one
  // turns into a huge size_t.
  for (int draw = 0; draw < 200; ++draw) ++picks.at(static_cast<size_t>(weights.GetRandomIndex()));
  EXPECT_EQ(picks[0], 0);
  EXPECT_GT(picks[1], 0);
  EXPECT_GT(picks[2], 0);
  // With no weight added there is nothing to choose from, and the draw throws rather than
  // returning an index.
  XorWeightRandom empty(random, 0);
  EXPECT_THROW(empty.GetRandomIndex(), std::logic_error);
}

TEST_F(MobsUtilsTest, ASchemePaintsByTheBlueChannelAndLeavesTheRest) {
  auto mesh = std::make_shared<engine::Mesh>();
  // Blue values 0 to 3 point at entries 0 to 3 of a scheme that has three, so the vertices cover a
  // plain colour, one with alpha, an unreadable one and a missing one.
  mesh->colors = {{9, 9, 0}, {9, 9, 1}, {9, 9, 2}, {9, 9, 3}};
  mesh->positions.resize(4);
  auto& body = engine::SceneObject::Create("Body");
  auto& renderer = engine::SceneObject::Create("Skin", &body).AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  // The leading # is optional, and a fourth pair of digits is the alpha: 80 in hex is 128.
  MobsUtils::SetColorScheme(body, "#FF0000;00FF0080;nonsense");
  const auto& painted = renderer.GetMesh()->colors;
  EXPECT_EQ(painted[0], engine::Color32(255, 0, 0));
  EXPECT_EQ(painted[1], engine::Color32(0, 255, 0, 128));
  EXPECT_EQ(painted[2], engine::Color32(9, 9, 2)) << "an unreadable colour keeps the vertex's";
  EXPECT_EQ(painted[3], engine::Color32(9, 9, 3)) << "past the scheme's end";
  // Painting gives the renderer a mesh of its own, so others that use the same mesh keep their
  // colours.
  EXPECT_EQ(mesh->colors[0], engine::Color32(9, 9, 0)) << "the shared mesh is untouched";
}

TEST_F(MobsUtilsTest, TheConfiguratorPaintsItsPaletteAndWritesTheScheme) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->colors = {{9, 9, 0}, {9, 9, 1}, {9, 9, 5}};
  mesh->positions.resize(3);
  auto& model = engine::SceneObject::Create("Model");
  auto& renderer = engine::SceneObject::Create("Skin", &model).AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(mesh);
  auto& configurator = model.AddComponent<MobColorConfigurator>();
  configurator.colors = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}};
  configurator.OnFieldsChanged();
  EXPECT_EQ(configurator.result, "FF0000;00FF00");
  // The written scheme holds no alpha, yet the vertex gets it from the palette: 0.5 of 255 rounds
  // to 128.
  EXPECT_EQ(renderer.GetMesh()->colors[1], engine::Color32(0, 255, 0, 128));
  EXPECT_EQ(renderer.GetMesh()->colors[2], engine::Color32(9, 9, 5));

  // Equal bounds leave one possible colour, pure blue, so a random draw has a known result. Only
  // the first entry has a range, hence the check of just the first six digits.
  configurator.randomColors = {{.enabled = true, .min = {0, 0, 1, 1}, .max = {0, 0, 1, 1}}};
  configurator.randomize = true;
  configurator.OnFieldsChanged();
  // The switch works as a one-shot button: it is cleared once the colours are drawn.
  EXPECT_FALSE(configurator.randomize);
  EXPECT_EQ(configurator.result.substr(0, 6), "0000FF");
}

TEST(HsvTest, PrimaryHuesComeOutPure) {
  // Hue runs from 0 to 1, so a third of the circle is green. With no saturation the hue does not
  // matter and each channel equals the value, here 0.5.
  const engine::Color green = HsvToRgb(1 / 3.f, 1, 1);
  EXPECT_NEAR(green.g, 1, 1e-5);
  EXPECT_NEAR(green.r, 0, 1e-5);
  EXPECT_NEAR(HsvToRgb(0, 0, 0.5f).b, 0.5f, 1e-5);
}

}  // namespace
}  // namespace zavudu
