#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/shooting/physics_controller.h"
#include "support/app/game_test.h"

// The real game, in the first chapter's boss level, in a 1000x600 window: the player raises the
// scope from his stand onto the boss's coat between the tops of his legs, below his belt, and lets
// go; the shot strikes the boss and knocks his crown off. With ZAVUDU_SHOTS naming a folder, the
// scoped view is kept there.

namespace zavudu::testing {
namespace {

class BossCoatShotTest : public GameTest {
 protected:
  BossCoatShotTest() { engine::Engine::Current().SetScreen({1000, 600}); }
};

TEST_F(BossCoatShotTest, AShotAtTheBossCoatBetweenHisLegsKnocksHisCrownOff) {
  MobController* boss = PlayTheBossLevel();
  ASSERT_TRUE(boss && boss->Hat);
  engine::SceneObject* hips = boss->GetAnchor("Hips");
  ASSERT_TRUE(hips);
  // His coat hangs from his hips over the tops of his legs.
  const auto coat = [&] { return hips->TransformPoint({0, -0.22f, 0}); };

  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  SteerTheScopeTo([&] { return std::optional(coat()); });
  SaveShot("boss_coat-scoped");

  // Where the sight rests, the first thing that a shot meets is the boss.
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  ShotArgs shot{.originalRay = {eye, glm::normalize(coat() - eye)}};
  ASSERT_TRUE(Root().TryFindServiceDebug<PhysicsController>()->Raycast(shot));
  const engine::RaycastHit& first = shot.raycastHits.front();
  ASSERT_TRUE(first.collider);
  EXPECT_EQ(first.collider->Object().GetComponentInParent<MobHierarchy>(),
            boss->Instance()->GetComponent<MobHierarchy>())
      << "the shot meets " << first.collider->Object().Path() << " first";

  const Ref<engine::SceneObject> crown = boss->Hat;
  engine::Get<engine::Input>().ReleaseTouch(0);
  EXPECT_TRUE(StepUntil(
      [&] {
        for (const engine::SceneObject* at = crown.Get(); at; at = at->Parent())
          if (at == boss->Instance()) return false;
        return true;
      },
      30))
      << "the shot knocks the boss's crown off";
  SaveShot("boss_coat-shot");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
