#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/shooting/physics_controller.h"
#include "support/app/game_test.h"
#include "tables/battle/mob_tables.h"

// The real game, in the second chapter's second level, in a 1000x600 window: the player raises the
// scope onto the side of a runner's hood, off his bare head and under his hat, and lets go; the
// shot meets his head's own zone, which makes it a head shot. With ZAVUDU_SHOTS naming a folder,
// the scoped view and the hit are kept there.

namespace zavudu::testing {
namespace {

class RunnerHoodShotTest : public GameTest {
 protected:
  RunnerHoodShotTest() { engine::Engine::Current().SetScreen({1000, 600}); }

  /// A living runner of the wave that has loaded; null otherwise.
  MobController* Runner() {
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
      if (mob->IsMobLoaded && mob->Instance() && !mob->IsDead() && mob->Head && mob->BaseEntry() &&
          mob->BaseEntry()->AdminTitle == "runner")
        return mob.get();
    return nullptr;
  }

  /// A point on the side of the runner's hood as the camera sees it: beside its middle, towards
  /// the back of his head, where the bare head ends and below where a hat sits.
  static engine::Vec3 Hood(const MobController& runner) {
    const engine::SceneObject& head = *runner.Head;
    const engine::Vec3 middle = head.TransformPoint({0, 0.22f, -0.06f});
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    engine::Vec3 side = glm::normalize(glm::cross(engine::kUp, middle - eye));
    if (glm::dot(side, head.Forward()) > 0) side = -side;
    const float scale = glm::length(head.TransformPoint({1, 0, 0}) - head.Position());
    return middle + scale * (0.22f * side - 0.05f * engine::kUp);
  }
};

TEST_F(RunnerHoodShotTest, AShotOnTheSideOfARunnersHoodIsAHeadShot) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  ASSERT_TRUE(PlayUntil([this] {
    PassTheScreensBefore();
    MobController* runner = Playing() ? Runner() : nullptr;
    return runner && FirstStruck(Hood(*runner)) == runner->Head.Get();
  })) << "a runner stands in sight";
  MobController* runner = Runner();
  const Ref<engine::SceneObject> head = runner->Head;

  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  SteerTheScopeTo([&] { return head ? std::optional(Hood(*runner)) : std::nullopt; });
  ASSERT_TRUE(head) << "the runner lives while the scope turns";
  SaveShot("runner_hood-scoped");

  const engine::SceneObject* struck = FirstStruck(Hood(*runner));
  EXPECT_EQ(struck, head.Get()) << "the shot meets " << (struck ? struck->Path() : "nothing");
  engine::Get<engine::Input>().ReleaseTouch(0);
  StepSeconds(0.2f);
  SaveShot("runner_hood-shot");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
