#include <cmath>
#include <functional>
#include <glm/matrix.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

// The real game's barn yard (the first chapter's second level) through the rifle's scope at
// 360x640: the lock's corners close round what the scope's middle rests on when a shot there would
// strike a bandit or a barrel, and not on a wall, the sky, the scarecrow's boards or the air
// between them; a bandit's head seen beside the scarecrow's boards takes the shot. With
// ZAVUDU_SHOTS naming a folder, each aim is kept there.

namespace zavudu::testing {
namespace {

class ScopeLockTest : public GameTest {
 protected:
  /// Plays the barn yard, with a player who does not die of the bandits' fire.
  void PlayTheBarnYard() {
    engine::Engine::Current().SetScreen({360, 640});
    ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(1));
    StepSeconds(1);
    Root()
        .TryFindServiceDebug<PlayerMobHolder>()
        ->Mob->StatsHolder->GetStat(GameStats::Hp)
        .SetInitialValue(1e6f);
    scarecrow_ = engine::FindObject("Scarecrow");
    ASSERT_TRUE(scarecrow_);
  }

  /// A point of the scarecrow's figure, in the frame of its bone `bone`, where it stands now.
  std::optional<engine::Vec3> OnTheScarecrow(const char* bone, engine::Vec3 at) const {
    engine::SceneObject* object = scarecrow_ ? scarecrow_->Find(bone) : nullptr;
    if (!object) return std::nullopt;
    return engine::TransformPoint(object->WorldMatrix(), at);
  }

  /// The rifle lock's corners that show.
  int ShownCorners() {
    const auto aim = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIAimController>(
        ZavuduUiUiElement::AimView);
    int shown = 0;
    if (!aim) return shown;
    for (const auto& sprite : aim->Sprites())
      if (sprite->image().Object().Name() == "RifleLock" &&
          sprite->image().Object().ActiveInHierarchy())
        ++shown;
    return shown;
  }

  /// A point of a bandit's head that the eye sees, and where the sight line to it crosses the
  /// scarecrow's plane, in the scarecrow's frame.
  struct HeadInSight {
    MobController* bandit;
    /// From his head's origin to the point.
    engine::Vec3 offset;
    engine::Vec3 crossing;
  };

  /// The first such point, on a lattice over each living bandit's head, whose sight line crosses
  /// the box that the scarecrow's one collider once filled: 1.3 m wide and 1.2 m high about its
  /// hips, 1.1 m up. None when no head shows there.
  std::optional<HeadInSight> HeadBesideTheScarecrow() {
    const engine::Mat4 local = glm::inverse(scarecrow_->WorldMatrix());
    const engine::Vec3 eye =
        engine::TransformPoint(local, engine::Camera::Main()->Object().Position());
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob->Head || mob->IsDead()) continue;
      const auto* head = mob->Head->GetComponent<engine::Collider>();
      if (!head) continue;
      const engine::Bounds box = head->WorldBounds();
      for (float u = 0.1f; u < 1; u += 0.2f)
        for (float v = 0.1f; v < 1; v += 0.2f) {
          const engine::Vec3 at = glm::mix(box.min, box.max, engine::Vec3(u, v, 0.5f));
          const engine::Vec3 to = engine::TransformPoint(local, at);
          const engine::Vec3 crossing = eye + (to - eye) * (eye.z / (eye.z - to.z));
          if (std::abs(crossing.x) > 0.65f || std::abs(crossing.y - 1.1f) > 0.6f) continue;
          if (FirstStruck(at) == &head->Object())
            return HeadInSight{mob.get(), at - mob->Head->Position(), crossing};
        }
    }
    return std::nullopt;
  }

  engine::SceneObject* scarecrow_ = nullptr;
};

struct Aim {
  std::string name;
  /// Where to rest the scope's middle; none when the level has no such thing.
  std::function<std::optional<engine::Vec3>()> point;
  bool locks;
};

TEST_F(ScopeLockTest, TheLockClosesOnlyRoundABanditOrABarrel) {
  ASSERT_NO_FATAL_FAILURE(PlayTheBarnYard());
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  const auto bandit = [&]() -> std::optional<engine::Vec3> {
    for (const auto& mob : mobs->EnemyMobs())
      if (mob->Entry.Id() == 11 && !mob->IsDead() && mob->Head)
        if (const auto* collider = mob->Head->GetComponent<engine::Collider>())
          if (FirstStruck(collider->WorldBounds().Center()) == &collider->Object())
            return collider->WorldBounds().Center();
    return std::nullopt;
  };
  const auto barrel = []() -> std::optional<engine::Vec3> {
    for (Exploder* each : engine::FindComponents<Exploder>())
      return each->Object().Position() + engine::Vec3(0, 0.9f, 0);
    return std::nullopt;
  };
  const auto wall = []() -> std::optional<engine::Vec3> {
    engine::SceneObject* wall = engine::FindObject("Wall");
    if (!wall) return std::nullopt;
    // Its west end, clear of the barrels before it.
    return wall->Position() + engine::Vec3(-1.0f, 0.5f, 0);
  };
  const auto sky = []() -> std::optional<engine::Vec3> {
    return engine::Camera::Main()->Object().Position() + engine::Vec3(0, 6, 40);
  };
  // Its shirt, and the air under its left arm, beside the shirt, where a shot goes by to the
  // field behind.
  const auto shirt = [&] { return OnTheScarecrow("body", {0, 0.1f, 0}); };
  const auto underTheArm = [&] { return OnTheScarecrow("armL", {-0.3f, -0.3f, 0}); };
  const std::vector<Aim> aims = {
      {"bandit", bandit, true},    {"barrel", barrel, true},
      {"wall", wall, false},       {"sky", sky, false},
      {"scarecrow", shirt, false}, {"beside-the-scarecrow", underTheArm, false},
  };
  const auto raycaster = Root().TryFindServiceDebug<AutoRaycaster>();
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  for (const Aim& aim : aims) {
    SCOPED_TRACE(aim.name);
    SteerTheScopeTo(aim.point);
    const std::optional<engine::Vec3> at = aim.point();
    ASSERT_TRUE(at);
    Step(2);
    EXPECT_EQ(raycaster->Success, aim.locks);
    EXPECT_EQ(ShownCorners(), aim.locks ? 4 : 0);
    SaveShot("scope-lock-" + aim.name);
  }
  engine::Get<engine::Input>().ReleaseTouch(0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The gunner who stands behind the scarecrow shows his head beside its boards, inside the box
// that the scarecrow's one collider once filled: the lock closes round it, and the lift's shot
// strikes the head and kills him.
TEST_F(ScopeLockTest, ABanditsHeadSeenBesideTheScarecrowTakesTheShot) {
  ASSERT_NO_FATAL_FAILURE(PlayTheBarnYard());
  const std::optional<HeadInSight> sight = HeadBesideTheScarecrow();
  ASSERT_TRUE(sight) << "a bandit's head shows beside the scarecrow";
  MobController* bandit = sight->bandit;
  const engine::Vec3 aim = sight->offset;
  SCOPED_TRACE(Format("seen {0:F2} m across and {1:F2} m up the scarecrow", sight->crossing.x,
                      sight->crossing.y));
  ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
  const auto head = [&]() -> std::optional<engine::Vec3> { return bandit->Head->Position() + aim; };
  SteerTheScopeTo(head);
  Step(2);
  EXPECT_TRUE(Root().TryFindServiceDebug<AutoRaycaster>()->Success);
  EXPECT_EQ(ShownCorners(), 4);
  SaveShot("scope-lock-head-beside-the-scarecrow");
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(2);
  EXPECT_TRUE(bandit->IsDead()) << "the head takes the shot";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
