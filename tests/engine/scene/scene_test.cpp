/*
 * Checks the life of scene objects: when component hooks run, how placement passes from parent to
 * child, and how scenes load and unload. A recording component writes each hook it receives to a
 * log, and the tests compare the whole text, so both order and number of calls count. Most effects
 * are awaited by stepping the engine, since updates and scene loads advance with frames.
 */
#include "engine/scene/scenes.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Near;

class Recorder : public Component {
 public:
  // Shared so that a test can keep a copy and read what was written after the component is gone.
  std::shared_ptr<std::string> log = std::make_shared<std::string>();
  Action onUpdate;

 private:
  void OnWake() override { *log += "wake "; }
  void OnEnable() override { *log += "enable "; }
  void OnStart() override { *log += "start "; }
  void OnUpdate() override {
    // Runs before the word is written, so an action that throws leaves no "update " in the log.
    onUpdate();
    *log += "update ";
  }
  void OnLateUpdate() override { *log += "late "; }
  void OnDisable() override { *log += "disable "; }
  void OnDestroy() override { *log += "destroy "; }
};

using SceneTest = testing::EngineTest;

// While the parent is inactive the child gets no hook at all, not even its wake. Turning the
// parent off and on again repeats only disable and enable; wake and start come once in a life.
TEST_F(SceneTest, HooksFollowTheActiveFlagsOfTheWholeChain) {
  SceneObject& parent = SceneObject::Create("Parent");
  parent.SetActive(false);
  const auto log = SceneObject::Create("Child", &parent).AddComponent<Recorder>().log;
  Step();
  EXPECT_EQ(*log, "");
  EXPECT_EQ(FindComponent<Recorder>(), nullptr);
  EXPECT_NE(FindComponent<Recorder>(Inactive::Include), nullptr);

  parent.SetActive(true);
  Step();
  parent.SetActive(false);
  parent.SetActive(true);
  Step();
  parent.Destroy();
  Step();
  EXPECT_EQ(*log, "wake enable start update late disable enable update late disable destroy ");
}

TEST_F(SceneTest, AComponentMayDestroyItsObjectOrThrowInsideItsUpdate) {
  SceneObject& object = SceneObject::Create("Doomed");
  SceneObject::Create("Faulty").AddComponent<Recorder>().onUpdate = [] {
    throw std::runtime_error("fault");
  };
  const Ref<Recorder> recorder = object.AddComponent<Recorder>();
  const auto log = recorder->log;
  // The object is destroyed from within its own hook. The disable and destroy hooks run at once,
  // then the update goes on to write its word, so the component's memory has to last until the
  // hook returns. No late update follows.
  recorder->onUpdate = {this, [&] { object.Destroy(); }};
  Step();
  EXPECT_FALSE(recorder);
  EXPECT_EQ(*log, "wake enable start disable destroy update ");
  // The other component's exception is caught and logged, and the frame carries on.
  EXPECT_THAT(TakeLoggedExceptions(), ElementsAre("runtime_error: fault"));
}

TEST_F(SceneTest, WorldPlacementFollowsTheParentAndSurvivesAMove) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", &parent);
  child.SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(child.Position(), {0, 0, 1}));
  parent.SetLocal({1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
  // The child's offset (0, 0, 1) is doubled, turned to point along x and added to the parent's
  // place: 1 + 2 = 3.
  EXPECT_TRUE(Near(child.Position(), {3, 0, 0}));
  // Hanging a parent under its own child would close a loop, so it is refused.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);

  // Keeping the world placement means the local values are rewritten: with no parent they must
  // equal the former world ones, including the turn and the doubled scale.
  child.SetParent(nullptr, Keep::World);
  EXPECT_TRUE(Near(child.LocalPosition(), {3, 0, 0}));
  EXPECT_TRUE(Near(child.Forward(), kRight));
  EXPECT_TRUE(Near(child.LocalScale(), Vec3(2)));
}

TEST_F(SceneTest, AHeldLoadWaitsAndASingleLoadSparesPersistentObjects) {
  WriteResource("yard.scene.json", R"({"children": [{"name": "Gate"}]})");
  const Ref<SceneObject> old = SceneObject::Create("Old");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  MakePersistent(*kept);

  const auto load = Get<Scenes>().LoadAsync("yard", LoadMode::Single);
  // Must be set before the first step, or the load could finish. A held load stops at the ready
  // mark, and the old scene stays whole until it is let go.
  load->allowActivation = false;
  Step(3);
  EXPECT_EQ(load->progress, SceneOperation::kReadyProgress);
  EXPECT_TRUE(old);

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->done);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  ASSERT_NE(FindObject("Gate"), nullptr);
  // The file's top-level children become roots of their own, with no object standing for the scene
  // above them.
  EXPECT_EQ(FindObject("Gate")->Parent(), nullptr);

  Get<Scenes>().UnloadAsync(*load->scene);
  // A scene that cannot be found still ends as done, with the reason in its error and one logged
  // exception, so code waiting for it does not wait for ever.
  const auto missing = Get<Scenes>().LoadAsync("nowhere", LoadMode::Additive);
  Step();
  EXPECT_EQ(FindObject("Gate"), nullptr);
  EXPECT_TRUE(missing->done && !missing->error.empty());
  EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
}

}  // namespace
}  // namespace engine
