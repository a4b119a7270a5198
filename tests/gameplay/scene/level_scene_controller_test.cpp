/*
 * Drives LevelSceneController through a real level context, using small scenes written as JSON
 * resources and table rows that name them. The constructor registers the components, loads the
 * rows, writes the scenes and only then takes the controller, and Load starts a scene and steps
 * the engine until the completion has run. Tests then read the effects from outside: the active
 * scene, the map points and references collected from it, the gravity, and the count of scans
 * raised on the level's events. Others skip loading and set the controller's fields or build
 * objects directly, to check the toggles, the weapon choice and the camera's placing.
 */
#include "gameplay/scene/level_scene_controller.h"

#include <gmock/gmock.h>

#include "core/context/context.h"
#include "engine/effects/particle_system.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/scene/scene_events.h"
#include "gameplay/scene/scenes_manager.h"
#include "support/rules/tables_test.h"
#include "tables/battle/weapon_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {
namespace {

class LevelSceneControllerTest : public testing::TablesTest {
 protected:
  LevelSceneControllerTest() {
    // Component names such as "MapPoint" in the scene JSON can be resolved only once their types
    // are in the catalog, so both registrations come before any load.
    RegisterSceneComponents(engine::Get<engine::ComponentCatalog>());
    RegisterMobComponents(engine::Get<engine::ComponentCatalog>());
    // The rows cover the ways to name a scene: "#arena" loads the resource arena.scene.json, the
    // mark dropped; row 3 goes through biome 1 and its bundle; row 4 has a biome without a bundle.
    // Only row 2 names a weapon type of its own.
    LoadContent(R"({"weapon_types": [{"id": 1, "tech_title": "rifle"},
                                      {"id": 4, "tech_title": "builder_gun"}],
                    "bioms": [{"id": 1, "bundle": "meadow.zbundle"}, {"id": 2}],
                    "level_scene": [{"id": 1, "scene_name": "#arena"},
                                    {"id": 2, "scene_name": "#yard", "weapon_type": 1},
                                    {"id": 3, "scene_name": "meadow_1", "biom": 1},
                                    {"id": 4, "scene_name": "yard", "biom": 2},
                                    {"id": 5, "scene_name": "#camp"}]})");
    WriteResource("arena.scene.json", R"({"children": [
      {"name": "Spot", "components": {"MapPoint": {"PointType": "Cover"}}},
      {"name": "Door", "components": {"MapPoint": {"PointType": "Exit"},
                                       "ObjectReference": {"key": "door"}}}]})");
    WriteResource("yard.scene.json", R"({"children": [{"name": "Gate"}]})");
    // No mob table is loaded, so mob 77 cannot be found when this spawner is handled.
    WriteResource("camp.scene.json", R"({"children": [{"name": "Sentry", "components": {
      "MapPoint": {"PointType": "EnemySpawner"}, "MobConfig": {"mobId": 77}}}]})");
    scene_ = level_->GetSharedObject<LevelSceneController>();
    references_ = level_->GetSharedObject<ObjectsReferencesHolder>();
    // Counts how often a scene's new objects are handed out, which tells a real load from a
    // request that changed nothing.
    level_->events.Subscribe<NewSceneObjectsHandlingGlobalEvent>(this, [this] { ++scans_; });
  }

  LevelArgs Level(int32_t sceneId, GameStateEnum type = GameStateEnum::Campaign) {
    // The entry is looked up in the store, so the content must be loaded before this is called.
    return {.type = type, .sceneEntry = Store().Get<LevelSceneEntry>(sceneId)};
  }

  /// Loads and steps until the completion runs.
  void Load(const LevelArgs& level) {
    // An ASSERT in a helper returns from the helper alone: after a load that times out, the
    // calling test goes on with its next line.
    bool done = false;
    scene_->LoadScene(level, Action(this, [&done] { done = true; }));
    ASSERT_TRUE(StepUntil([&] { return done; }, 60));
  }

  // Declared ahead of the references taken from it, so the context is built first and this
  // reference to it is released last.
  Ref<Context> level_ = CreateLevelContext();
  Ref<LevelSceneController> scene_;
  Ref<ObjectsReferencesHolder> references_;
  int scans_ = 0;
};

TEST_F(LevelSceneControllerTest, ABuiltInSceneLoadsByNameAndIsScanned) {
  // An odd gravity is set beforehand, so that finding the default one afterwards proves that the
  // load put it back.
  engine::physics::SetGravity({0, -1, 0});
  Load(Level(1));
  EXPECT_EQ(engine::Get<engine::Scenes>().Active().Name(), "arena");
  // Spot and Door both carry a MapPoint, and they are listed in the order of the scene's children.
  ASSERT_EQ(scene_->MapPoints.size(), 2u);
  EXPECT_EQ(scene_->MapPoints[0]->Object().Name(), "Spot");
  EXPECT_EQ(engine::physics::Gravity(), engine::physics::kDefaultGravity);
  EXPECT_EQ(scans_, 1);
  // Door is filed under the key of its ObjectReference, "door", and not under its object name.
  ASSERT_TRUE(references_->references.contains("door"));
  EXPECT_EQ(references_->references.at("door")->Name(), "Door");
}

TEST_F(LevelSceneControllerTest, TheSameSceneIsNotLoadedTwiceAndAnotherReplacesIt) {
  Load(Level(1));
  // The second request still has to run its completion, or Load would fail, yet the scan count
  // stays at 1.
  Load(Level(1));
  EXPECT_EQ(scans_, 1);
  Load(Level(2));
  // The replaced scene gets two steps to go away before it is looked up.
  Step(2);
  EXPECT_EQ(engine::Get<engine::Scenes>().Find("arena"), nullptr);
  EXPECT_EQ(level_->GetSharedObject<ScenesManager>()->LoadedScenes().size(), 1u);
}

TEST_F(LevelSceneControllerTest, ABiomeSceneComesFromTheBiomeBundleAndOneWithoutABundleByName) {
  // The archive lies in the cache under the file name given by biome 1's row, and its entry
  // carries the scene's name, so nothing has to be fetched.
  dataFolder_.Write("cache/content/bioms/bundle/meadow.zbundle",
                    engine::WriteZip({{"meadow_1.scene.json", R"({"children": [
                      {"name": "Well", "components": {"MapPoint": {"PointType": "Player"}}}]})"}}));
  Load(Level(3));
  EXPECT_EQ(engine::Get<engine::Scenes>().Active().Name(), "meadow_1");
  ASSERT_EQ(scene_->MapPoints.size(), 1u);
  EXPECT_EQ(scene_->MapPoints[0]->Object().Name(), "Well");
  // Row 3 names no weapon type, so type 1 here is the fallback.
  EXPECT_EQ(scene_->WeaponTypeEntry.Id(), 1);

  // Biome 2 has no bundle, so "yard" is taken from the resources even though its name lacks the
  // "#".
  Load(Level(4));
  EXPECT_EQ(engine::Get<engine::Scenes>().Active().Name(), "yard");
}

// The bundle and the resources both offer a meadow_1, each with a differently named root, so the
// root's name tells which of them was loaded.
TEST_F(LevelSceneControllerTest, WithBiomesSkippedNoBundleIsAskedFor) {
  dataFolder_.Write(
      "cache/content/bioms/bundle/meadow.zbundle",
      engine::WriteZip({{"meadow_1.scene.json", R"({"children": [{"name": "Bundled"}]})"}}));
  // The switch is global and outlives the fixture, so it is put back by hand below, before the
  // check, or later tests would skip biomes too.
  ZavuduDeveloperSettings::skipBioms = true;
  WriteResource("meadow_1.scene.json", R"({"children": [{"name": "Built in"}]})");
  Load(Level(3));
  ZavuduDeveloperSettings::skipBioms = false;
  EXPECT_EQ(engine::Get<engine::Scenes>().Active().Roots().front()->Name(), "Built in");
}

// Particles and colliders share a single on/off state, and each call flips it and applies the
// result to its own kind. From on, the four calls give off for the smoke, on for the crate, off
// for the crate and on for the smoke. The state thus ends as it began, which matters because the
// toggles are static and are not tied to this fixture's controller.
TEST_F(LevelSceneControllerTest, TheTogglesSwitchParticlesAndCollidersOffThenOnAndTheFog) {
  auto& smoke = engine::SceneObject::Create("Smoke");
  smoke.AddComponent<engine::ParticleSystem>();
  auto& crate = engine::SceneObject::Create("Crate").AddComponent<engine::BoxCollider>();
  auto& sky = engine::SceneObject::Create("Sky").AddComponent<engine::Environment>();
  LevelSceneController::ToggleParticles();
  LevelSceneController::ToggleColliders();
  EXPECT_FALSE(smoke.ActiveSelf());
  EXPECT_TRUE(crate.Enabled()) << "one state for both, and the particles took it";
  LevelSceneController::ToggleColliders();
  EXPECT_FALSE(crate.Enabled());
  LevelSceneController::ToggleParticles();
  EXPECT_TRUE(smoke.ActiveSelf());
  LevelSceneController::ToggleFog();
  EXPECT_FALSE(sky.atmosphere.fog);
  LevelSceneController::ToggleFog();
  EXPECT_TRUE(sky.atmosphere.fog);
}

// GetWeapon prefers the scene row's own type and falls back by level kind: row 1 gives the builder
// gun in a city builder level and the rifle in a campaign, while row 2 keeps its type 1 even in a
// city builder level. WeaponTypeName does not follow that fallback, and says "rifle" where
// GetWeapon says "builder_gun".
TEST_F(LevelSceneControllerTest, TheWeaponTypeFallsBackByLevelKind) {
  scene_->levelArgs = Level(1, GameStateEnum::CityBuilder);
  EXPECT_EQ(scene_->GetWeapon()->TechTitle, "builder_gun");
  EXPECT_EQ(scene_->WeaponTypeName(), "rifle");
  scene_->levelArgs = Level(1);
  EXPECT_EQ(scene_->GetWeapon()->TechTitle, "rifle");
  scene_->levelArgs = Level(2, GameStateEnum::CityBuilder);
  EXPECT_EQ(scene_->GetWeapon().Id(), 1);
}

TEST_F(LevelSceneControllerTest, TheLastRootWithViewAnchorsPlacesTheCamera) {
  auto& rig = engine::SceneObject::Create("Rig");
  rig.AddComponent<PlayerCameraHierarchy>();
  // Two roots with anchors are made, at z 3 and then 7. The later one must win, so 7 is expected
  // for both the anchors and the rig.
  for (float z : {3.0f, 7.0f}) {
    auto& root = engine::SceneObject::Create("View");
    auto& forward = engine::SceneObject::Create("Forward", &root);
    forward.SetPosition({0, 1, z});
    engine::SceneObject::Create("Eye", &forward);
    root.AddComponent<CameraViewAnchors>().Forward = forward;
  }
  scene_->CameraHierarchy = rig.GetComponent<PlayerCameraHierarchy>();
  // Called directly, without a load, so the rig has to be set as the camera hierarchy first.
  scene_->HandleNewScene();
  ASSERT_TRUE(scene_->ViewAnchors);
  EXPECT_EQ(scene_->ViewAnchors->Forward->Position().z, 7);
  EXPECT_EQ(rig.Position().z, 7);
  // The anchors only lend their positions: their object is switched off once the camera is placed.
  EXPECT_FALSE(scene_->ViewAnchors->Object().ActiveSelf());
}

TEST_F(LevelSceneControllerTest, ASpawnPointOfAnUnknownMobIsReportedAndMakesNoMob) {
  Load(Level(5));
  // Exactly one report is expected. Taking it here also accounts for an error that this test
  // causes on purpose.
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("CONTENT_MISSING_DATA"));
  EXPECT_TRUE(level_->GetSharedObject<MobsManager>()->EnemyMobs().empty());
}

}  // namespace
}  // namespace zavudu
