/*
 * Checks the states that start and stop music and move scene objects, together with the switch to
 * battle music on detection. The fixture caches two small sound bundles and completes the sound
 * loading before a test plays anything. Run then executes a JSON tree on an object whose holder
 * has the permanent context at the bottom and the level on top. It steps two frames itself, so the
 * tests look at a tree that is already under way.
 */
#include "gameplay/states/sound_states.h"

#include "assets/audio/audio_manager.h"
#include "assets/audio/sounds_load_task.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/props/random_moving.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/register_states.h"
#include "support/content/asset_files.h"

namespace zavudu::testing {
namespace {

/// Always answers one level of the kind that the test sets.
class FixedLevelsProvider final : public LevelsProvider {
 public:
  // Static, so a test can change the kind of level without reaching the instance that the context
  // creates.
  static inline GameStateEnum type = GameStateEnum::Campaign;
  std::string GetTitle(const LevelArgs&) override { return {}; }
  std::string GetNumberTitle(const LevelArgs&, std::string_view) override { return {}; }
  LevelArgs GetLevelWithOffset(int32_t) override { return {.type = type}; }
  void DebugSetNextLevel() override {}
  void DebugSetPreviousLevel() override {}
};

class SoundStatesTest : public AssetFilesTest {
 protected:
  SoundStatesTest() {
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                            engine::Get<engine::BehaviourCatalog>());
    RegisterLevelFlowTasks(engine::Get<engine::BehaviourCatalog>());
    RegisterSceneComponents(engine::Get<engine::ComponentCatalog>());
    LoadContent(R"({"sound": [{"id": 1, "bundle": "battle.zbundle"},
                              {"id": 2, "bundle": "menu.zbundle"}],
                    "music": [{"id": 1, "sound": 1}, {"id": 2, "sound": 2}]})");
    for (const char* name : {"battle", "menu"}) {
      // The file names repeat the bundle names in the content above; with the files already
      // cached, the load task finds them there.
      CacheBundle(std::string("content/sound/bundle/") + name + ".zbundle",
                  {{std::string(name) + ".wav", Wav(22050)}});
    }
    audio_ = permanent_->GetSharedObject<AudioManager>();
    auto task = std::make_unique<SoundsLoadTask>();
    task->Init(permanent_);
    task->Start();
    // Loading takes frames, and the music checks depend on it being finished, so the constructor
    // waits here before it hands the task to Retire.
    EXPECT_TRUE(StepUntil([&] { return task->IsCompleted(); }));
    Retire(std::move(task));
  }

  /// Runs `json` on an object whose holder has the level context on top.
  void Run(std::string_view json) {
    const std::string name = "probe" + std::to_string(++trees_);
    WriteResource(name + ".tree.json", json);
    engine::SceneObject& object = engine::SceneObject::Create("States");
    auto& holder = object.AddComponent<ContextHolderComponent>();
    // The order matters: the last context is the top one, and level_ is where the tests put their
    // object references.
    holder.contexts = {permanent_, level_};
    object.AddComponent<engine::BehaviourTree>().SetTree(
        engine::Resources().Load<engine::BehaviourTreeAsset>(name));
    Step(2);
  }

  // Reads 0 once the music has been stopped; other values are the ids of the music rows.
  int32_t Music() const { return audio_->Music()->CurrentMusic(); }

  Ref<AudioManager> audio_;
  Ref<Context> level_ = CreateLevelContext();
  int trees_ = 0;
};

TEST_F(SoundStatesTest, MusicIsPlayedAndStoppedByTheTree) {
  // Without a transition the new music is current as soon as Run returns, so nothing more has to
  // be stepped. The stop below uses a duration of 0 for the same reason.
  Run(R"({"type": "PlaySoundState", "soundId": 2, "music": true, "transitionDuration": 0})");
  EXPECT_EQ(Music(), 2);
  Run(R"({"type": "StopMusicState", "duration": 0})");
  EXPECT_EQ(Music(), 0);
  EXPECT_FALSE(audio_->Music()->MusicSource->IsPlaying());
}

TEST_F(SoundStatesTest, TheBattleMusicStartsAtDetectionExceptInTheCity) {
  permanent_->shared.Add<FixedLevelsProvider>();
  permanent_->shared.AddAlias<FixedLevelsProvider, LevelsProvider>();
  for (const GameStateEnum type : {GameStateEnum::CityBuilder, GameStateEnum::Contract}) {
    // Set before the level context and its bridge exist, so it holds for all that they ask of the
    // provider.
    FixedLevelsProvider::type = type;
    // Begins each round with music 2, so a change to 1 can only come from the detection.
    audio_->PlayMusic(SoundArgs(2), 0);
    const Ref<Context> level = CreateLevelContext("Level" + std::to_string(trees_++));
    // Asked for so that the bridge exists when the event is raised; the returned reference is not
    // needed.
    level->GetSharedObject<ZavuduSoundBridge>();
    level->InvokeEventInParents<PlayerDetectedByEnemies>();
    // In the city the menu music goes on as 2, while the contract level changes to the battle
    // music, 1.
    EXPECT_EQ(Music(), type == GameStateEnum::CityBuilder ? 2 : 1);
    // Disposed before the next round, so that the two levels and their bridges do not overlap.
    level->Dispose();
  }
}

TEST_F(SoundStatesTest, AnObjectMovedByKeyPausesItsOwnMovementUntilItArrives) {
  engine::SceneObject& gate = engine::SceneObject::Create("Gate");
  gate.AddComponent<RandomMoving>();
  const Ref<ObjectsReferencesHolder> references =
      level_->GetSharedObject<ObjectsReferencesHolder>();
  references->references["gate"] = gate;
  // The key "nowhere" has no reference. That task has to succeed without using up its second, or
  // the gate would not have moved by the checks below.
  Run(R"({"type": "Sequence", "children": [
    {"type": "MoveObjectGameState", "sceneObjectKey": "nowhere", "duration": 1},
    {"type": "MoveObjectGameState", "sceneObjectKey": "gate", "targetPosition": [0, 4, 0],
     "duration": 1, "curve": "Linear"}]})");
  EXPECT_FALSE(gate.GetComponent<RandomMoving>()->Enabled());
  StepSeconds(0.5);
  // Half of the second on a linear curve gives 0.5 * 4 = 2. The tolerance covers the frames that
  // Run has already stepped.
  EXPECT_NEAR(gate.LocalPosition().y, 2, 0.2);
  StepSeconds(0.6);
  // By now more than the full second has passed, and the gate rests exactly on its target instead
  // of beyond it.
  EXPECT_FLOAT_EQ(gate.LocalPosition().y, 4);
  EXPECT_TRUE(gate.GetComponent<RandomMoving>()->Enabled());
}

TEST_F(SoundStatesTest, TheMovementEndsWithTheLevel) {
  engine::SceneObject& lift = engine::SceneObject::Create("Lift");
  level_->GetSharedObject<ObjectsReferencesHolder>()->references["lift"] = lift;
  // No curve is given, so the test expects no exact position, only that the lift has moved and
  // then stands still.
  Run(R"({"type": "MoveObjectGameState", "sceneObjectKey": "lift", "targetPosition": [0, 0, 8],
          "duration": 2})");
  StepSeconds(0.5);
  // About a quarter of the 2 seconds has passed, so the movement is cut off midway. The lift
  // itself remains, since only the level context is disposed.
  level_->Dispose();
  const float stopped = lift.LocalPosition().z;
  // Enough time for a movement that was still alive to show a change.
  StepSeconds(1);
  EXPECT_GT(stopped, 0);
  EXPECT_EQ(lift.LocalPosition().z, stopped);
}

}  // namespace
}  // namespace zavudu::testing
