#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <span>

#include "app/game_types.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/data/data_node.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_config.h"
#include "gameplay/props/building_config.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/cover_config.h"
#include "gameplay/scene/interactive_object.h"
#include "support/engine/drawing_test.h"
#include "support/engine/temp_folder.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

/// The game's own data folder.
std::filesystem::path DataFolder() { return ZAVUDU_DATA_FOLDER; }

/// Every level scene that the data authors, as "BIOME/NAME".
std::vector<std::string> LevelScenes() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(DataFolder() / "bundles/bioms")) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with(".scene.json")) continue;
    names.push_back(file.substr(0, file.size() - std::string_view(".scene.json").size()));
  }
  std::ranges::sort(names);
  return names;
}

/// The rows of `table` in the data folder's table file `file`.
std::vector<engine::DataNode> TableRows(const std::string& file, std::string_view table) {
  const std::string path = (DataFolder() / "tables" / file).string();
  const engine::DataNode node = engine::DataNode::Parse(engine::ReadFile(path), path);
  const engine::DataNode* rows = node.Find(table);
  return rows ? rows->AsList() : std::vector<engine::DataNode>{};
}

/// The mobs that a level may leave standing, such as critters: they are no bandit.
std::set<int64_t> OptionalMobs() {
  std::set<int64_t> types;
  for (const engine::DataNode& type : TableRows("characters/characters.json", "mob_types")) {
    const engine::DataNode* optional = type.Find("optional");
    if (optional && optional->AsBool()) types.insert(type.At("id").AsInteger());
  }
  std::set<int64_t> mobs;
  for (const engine::DataNode& mob : TableRows("characters/characters.json", "zavudu_mobs")) {
    const engine::DataNode* type = mob.Find("mob_type");
    if (type && types.contains(type->AsInteger())) mobs.insert(mob.At("id").AsInteger());
  }
  return mobs;
}

/// Draws every level scene from the player's camera, as the game places it. The real data folder is
/// cooked once; its resources and the files of its biome and effect bundles are then served as
/// resources.
class LevelSceneTest : public engine::testing::DrawingTest {
 protected:
  static void SetUpTestSuite() {
    engine::testing::TempFolder out;
    const cook::BuildResult result =
        cook::BuildContent({DataFolder().string(), out / "cache", "1.0.0"}, out.Path());
    for (auto& [path, bytes] : cook::ReadFolder(out / "package")) {
      if (path.starts_with("resources/")) files_[path.substr(path.find('/') + 1)] = bytes;
    }
    // The hosting holds every bundle, those of packs that the package leaves out too.
    for (auto& [path, bytes] : cook::ReadFolder(out / "hosting")) {
      if (path.starts_with("content/bioms/bundle/") ||
          path.starts_with("content/effects/bundle/")) {
        for (auto& entry : engine::ReadZip(bytes)) files_[entry.name] = std::move(entry.bytes);
      }
    }
  }

  LevelSceneTest() : DrawingTest({360, 640}) {
    RegisterGameComponents();
    for (const auto& [path, bytes] : files_) WriteResource(path, bytes);
  }

  /// Loads the scene and puts a camera where its view anchors put the player's.
  void View(const std::string& scene) {
    engine::Get<engine::Scenes>().Load(scene, engine::LoadMode::Single);
    // A run-to-point level has the views of its stands too; the player starts at the root's.
    std::vector<CameraViewAnchors*> anchors = engine::FindComponents<CameraViewAnchors>();
    std::erase_if(anchors, [](CameraViewAnchors* each) { return each->Object().Parent(); });
    ASSERT_EQ(anchors.size(), 1u) << scene;
    ASSERT_TRUE(anchors[0]->Forward) << scene;
    const engine::SceneObject& view = *anchors[0]->Forward->Children().at(0);
    engine::SceneObject& camera = engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(
            R"({"name": "ShotCamera", "components": {"Camera": {"fieldOfView": 55}}})", "camera"),
        engine::Resources()));
    camera.SetPosition(view.Position());
    camera.SetRotation(view.Rotation());
    anchors[0]->Object().SetActive(false);
    Step(2);
  }

  /// Captures the frame, and saves it as SCENE.png when ZAVUDU_SHOTS names a folder.
  engine::Image Shoot(const std::string& scene) {
    engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(fmt::format("{}/{}.png", folder, scene), picture.ToPng());
    return picture;
  }

  /// The bandits of the scene that is loaded, those that spawn later too.
  static int Bandits(const std::set<int64_t>& optional) {
    return static_cast<int>(std::ranges::count_if(
        engine::FindComponents<MobConfig>(engine::Inactive::Include), [&](const MobConfig* mob) {
          const auto* point = mob->Object().GetComponent<MapPoint>();
          return point && point->PointType == MapPointType::EnemySpawner &&
                 !optional.contains(mob->mobId);
        }));
  }

  /// The bandits of the scene that is loaded whose bodies, `body` metres round their points, stand
  /// inside the blast of one of `barrels`.
  static std::vector<const MobConfig*> BanditsReached(const std::set<int64_t>& optional,
                                                      const std::vector<Exploder*>& barrels,
                                                      float body) {
    std::vector<const MobConfig*> reached;
    for (const MobConfig* mob : engine::FindComponents<MobConfig>(engine::Inactive::Include)) {
      const auto* point = mob->Object().GetComponent<MapPoint>();
      if (!point || point->PointType != MapPointType::EnemySpawner || optional.contains(mob->mobId))
        continue;
      const engine::Vec3 at = mob->Object().Position();
      if (std::ranges::any_of(barrels, [&](const Exploder* barrel) {
            return glm::distance(at, barrel->Object().Position()) <= barrel->radius + body;
          }))
        reached.push_back(mob);
    }
    return reached;
  }

  static inline cook::Files files_;
};

/// The scene names of the level scenes of the campaign and of the contracts, by id.
std::map<int64_t, std::string> LevelSceneNames() {
  std::map<int64_t, std::string> scenes;
  for (const char* file : {"levels/campaign.json", "levels/contracts.json"}) {
    for (const engine::DataNode& row : TableRows(file, "level_scene"))
      scenes[row.At("id").AsInteger()] = row.At("scene_name").AsText();
  }
  return scenes;
}

TEST_F(LevelSceneTest, EverySceneShowsSkyOverGroundFromThePlayersView) {
  const std::vector<std::string> scenes = LevelScenes();
  ASSERT_GE(scenes.size(), 1u);
  for (const std::string& scene : scenes) {
    View(scene);
    engine::Image picture = Shoot(scene);
    // Row 0 is the top. The top is sky, bluer than it is red, across most of its width: clouds
    // cover some of it. The ground below is not sky, and the view is not one flat colour.
    int skyWide = 0;
    engine::Color32 sky = picture.At(0, 4);
    for (int x = 0; x < picture.width; ++x) {
      const engine::Color32 c = picture.At(x, 4);
      skyWide += c.b > c.r;
      if (c.b - c.r > sky.b - sky.r) sky = c;
    }
    const engine::Color32 ground = picture.At(picture.width / 2, picture.height - 8);
    EXPECT_GT(skyWide, picture.width / 2) << scene;
    EXPECT_GT(std::abs(ground.b - sky.b) + std::abs(ground.r - sky.r), 60) << scene;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; y += 16) {
      for (int x = 0; x < picture.width; x += 16) {
        const engine::Color32 c = picture.At(x, y);
        colours.insert((c.r / 32) << 6 | (c.g / 32) << 3 | (c.b / 32));
      }
    }
    EXPECT_GE(colours.size(), 12u) << scene;
  }
}

TEST_F(LevelSceneTest, ABarrelGoesUpInAFireball) {
  View("meadow_2");
  engine::Instantiate(*engine::BuildObject(
      engine::DataNode::Parse(R"({"position": [0, 0.6, 11.5], "include": "explosion"})", "boom"),
      engine::Resources()));
  StepSeconds(0.2);
  engine::Image picture = Shoot("meadow_2_explosion");
  // The fireball stands in the middle of the yard, a little above the middle of the view; the fire
  // there is bright and warm.
  const engine::Color32 fire = picture.At(picture.width / 2, picture.height * 46 / 100);
  EXPECT_GT(fire.r, 200);
  EXPECT_GT(fire.r, fire.b + 60);
}

TEST_F(LevelSceneTest, TheCanyonPlatformRidesItsRails) {
  View("canyon_4");
  engine::SceneObject* deck = engine::FindObject("Deck");
  ASSERT_NE(deck, nullptr);
  const float start = deck->Position().z;
  StepSeconds(4);
  EXPECT_NEAR(deck->Position().z - start, 6, 0.5f);
  StepSeconds(4);
  EXPECT_NEAR(deck->Position().z - start, 0, 0.5f);
}

TEST_F(LevelSceneTest, ACityLevelSpringsUpWhenBuiltAndStandsStillWhenTheCityOpens) {
  View("city_meadow_1");
  BuildingConfig* workshop = nullptr;
  for (BuildingConfig* building : engine::FindComponents<BuildingConfig>()) {
    if (building->order == 0) workshop = building;
  }
  ASSERT_TRUE(workshop);
  const auto grown = [&](const char* level) {
    return workshop->Object().Find(level)->Find("Grow")->LocalScale().y;
  };
  // Opening the city shows the level as it stands.
  workshop->level = 1;
  workshop->UpdateView();
  Step(2);
  EXPECT_FLOAT_EQ(grown("Cottage"), 1);
  // A level bought in the city springs up out of its plot, and settles.
  BuildingLevelConfig::enableAnimation = true;
  workshop->level = 2;
  workshop->UpdateView();
  BuildingLevelConfig::enableAnimation = false;
  StepSeconds(0.1f);
  EXPECT_LT(grown("House"), 0.9f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(grown("House"), 1);
}

TEST_F(LevelSceneTest, CanyonThreeRunsUpThreeStandsAndSummitThreeSendsItsWavesToOne) {
  View("canyon_3");
  std::vector<CoverConfig*> stands = engine::FindComponents<CoverConfig>();
  ASSERT_EQ(stands.size(), 3u);
  std::ranges::sort(stands, {}, &CoverConfig::order);
  const std::vector<MapPoint*> points = engine::FindComponents<MapPoint>();
  const auto player = std::ranges::find(points, MapPointType::Player, &MapPoint::PointType);
  ASSERT_NE(player, points.end());
  EXPECT_EQ(stands[0]->Object().Position(), (*player)->Object().Position());
  for (size_t i = 0; i < stands.size(); ++i) {
    const CoverConfig& stand = *stands[i];
    EXPECT_EQ(stand.order, static_cast<int32_t>(i));
    ASSERT_TRUE(stand.anchors) << stand.Object().Name();
    EXPECT_EQ(stand.anchors->Object().Parent(), &stand.Object()) << "its own views";
    EXPECT_TRUE(stand.anchors->Forward) << stand.Object().Name();
    if (i > 0) {
      EXPECT_GT(stand.Object().Position().z, stands[i - 1]->Object().Position().z);
    }
  }

  View("summit_3");
  const auto* waves = engine::FindComponent<engine::BehaviourTree>();
  ASSERT_TRUE(waves);
  EXPECT_FALSE(waves->Enabled()) << "the level starts it";
  EXPECT_EQ(const_cast<engine::BehaviourTree*>(waves)->GetVariable<int>("waveKills").Value(), 3);
}

// A contract plays its scenes in an order drawn from its slot's seed. Every scene that a contract
// may draw holds from a few bandits to twice as many, so that whatever the order, no wave brings
// more than twice the bandits of the wave before it; the slots' first contracts start small.
TEST_F(LevelSceneTest, NoContractWaveBringsMoreThanTwiceTheBanditsOfTheOneBefore) {
  const std::map<int64_t, std::string> scenes = LevelSceneNames();
  const std::set<int64_t> optional = OptionalMobs();
  int fewest = 1000;
  int most = 0;
  int firstFewest = 1000;
  for (const engine::DataNode& row : TableRows("levels/contracts.json", "contract_levels")) {
    const std::string& scene = scenes.at(row.At("level_scene").AsInteger());
    View(scene);
    const int bandits = Bandits(optional);
    SCOPED_TRACE(scene);
    EXPECT_GT(bandits, 0);
    fewest = std::min(fewest, bandits);
    most = std::max(most, bandits);
    if (const engine::DataNode* first = row.Find("for_first_generation"); first && first->AsBool())
      firstFewest = std::min(firstFewest, bandits);
  }
  EXPECT_LE(most, 2 * fewest) << "a contract may play " << fewest << " bandits, then " << most;
  EXPECT_LE(firstFewest, 3) << "a slot's first contract opens on a small wave";
}

// Each of the first three stages climbs steadily, its boss's wave included: no wave brings fewer
// bandits than the one before it, nor more than two more, so that none is a wall.
TEST_F(LevelSceneTest, EachStageClimbsByAtMostTwoBanditsAWave) {
  const std::map<int64_t, std::string> scenes = LevelSceneNames();
  const std::set<int64_t> optional = OptionalMobs();
  const std::vector<engine::DataNode> chapters = TableRows("levels/campaign.json", "chapters");
  for (const engine::DataNode& chapter : std::span(chapters).first(3)) {
    int before = 0;
    for (const engine::DataNode& level : chapter.At("chapter_levels").AsList()) {
      const std::string& scene = scenes.at(level.At("level_scene").AsInteger());
      View(scene);
      const int bandits = Bandits(optional);
      if (before) {
        EXPECT_GE(bandits, before) << scene;
        EXPECT_LE(bandits, before + 2) << scene;
      }
      before = bandits;
    }
  }
}

// A barrel hurts those who stand beside it, and not the whole yard: the blast of a barrel, and of
// those that it sets off, reaches at least one bandit where he comes in, and at most three of any
// one wave.
TEST_F(LevelSceneTest, EachBarrelBlastReachesTheBanditsBesideItButNotAWholeWave) {
  // How far a bandit's body reaches beyond his point.
  constexpr float kBody = 0.3f;
  const std::set<int64_t> optional = OptionalMobs();
  for (const auto& [id, scene] : LevelSceneNames()) {
    View(scene);
    SCOPED_TRACE(scene);
    std::vector<Exploder*> barrels = engine::FindComponents<Exploder>();
    while (!barrels.empty()) {
      // The first barrel left, and every one that its chain sets off.
      std::vector<Exploder*> chain{barrels.back()};
      barrels.pop_back();
      for (size_t i = 0; i < chain.size(); ++i) {
        const auto [first, last] = std::ranges::remove_if(barrels, [&](Exploder* other) {
          return glm::distance(other->Object().Position(), chain[i]->Object().Position()) <=
                 chain[i]->radius;
        });
        chain.insert(chain.end(), first, last);
        barrels.erase(first, last);
      }
      // The bandits reached, by wave.
      std::map<int, int> reached;
      for (const MobConfig* mob : BanditsReached(optional, chain, kBody)) ++reached[mob->wave];
      const engine::Vec3 at = chain.front()->Object().Position();
      const std::string barrel = fmt::format("the barrel at {:.1f}, {:.1f}", at.x, at.z);
      EXPECT_FALSE(reached.empty()) << barrel;
      for (const auto& [wave, bandits] : reached)
        EXPECT_LE(bandits, 3) << barrel << ", wave " << wave;
    }
  }
}

}  // namespace
}  // namespace zavudu::testing
