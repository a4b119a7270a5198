/*
 * Checks at which frame scene loads and unloads count as complete, using two empty scenes and a
 * fork that counts finished tasks. Each test starts a task, runs frames with Step, and compares
 * the count with the scenes that can be found.
 */
#include "core/scenes/scene_tasks.h"

#include "core/errors/log_reporter_model.h"
#include "core/tasks/fork_helper.h"
#include "engine/scene/scenes.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

class SceneTasksTest : public CoreTest {
 protected:
  SceneTasksTest() {
    WriteResource("yard.scene.json", "{}");
    WriteResource("roof.scene.json", "{}");
    fork_.TaskCompleted.Subscribe(this, [this] { ++completions_; });
  }

  engine::Scenes& scenes_ = engine::Get<engine::Scenes>();
  ForkHelper fork_{permanent_};
  int completions_ = 0;
};

TEST_F(SceneTasksTest, ALoadWaitsForItsOwnSceneAndAnUnloadCompletesOnce) {
  fork_.Emplace<LoadSceneTask>("yard");
  // Loads alongside "yard" without a task of its own, so the count below must stay at 1.
  scenes_.Load("roof", engine::LoadMode::Additive);
  EXPECT_EQ(completions_, 0);

  Step(3);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(scenes_.Active().Name(), "yard");
  EXPECT_EQ(LogReporterModel::TryGet("scene"), "yard");
  EXPECT_TRUE(permanent_->TryGetSharedObject<SceneModel>());

  fork_.Emplace<UnloadSceneTask>(scenes_.Find("yard"));
  Step(5);
  EXPECT_EQ(completions_, 2);
  EXPECT_FALSE(scenes_.Find("yard"));
}

TEST_F(SceneTasksTest, AHeldLoadCompletesOnceBeforeTheSceneAppears) {
  // Borrowed, since its operation is used after it has completed.
  LoadSceneWithoutActivationTask task("yard");
  fork_.Add(task);
  Step(5);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(scenes_.Find("yard"));

  // The task completed while the scene was held back; with permission given, one more frame brings
  // the scene in.
  task.asyncOperation->allowActivation = true;
  Step();
  EXPECT_TRUE(scenes_.Find("yard"));
}

}  // namespace
}  // namespace zavudu::testing
