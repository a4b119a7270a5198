#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/ui_image.h"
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
// strike a bandit or a barrel, and not on a wall or the sky. With ZAVUDU_SHOTS naming a folder,
// each aim is kept there.

namespace zavudu::testing {
namespace {

class ScopeLockTest : public GameTest {
 protected:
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
};

struct Aim {
  std::string name;
  /// Where to rest the scope's middle; none when the level has no such thing.
  std::function<std::optional<engine::Vec3>()> point;
  bool locks;
};

TEST_F(ScopeLockTest, TheLockClosesOnlyRoundABanditOrABarrel) {
  engine::Engine::Current().SetScreen({360, 640});
  ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(1));
  StepSeconds(1);
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  Root()
      .TryFindServiceDebug<PlayerMobHolder>()
      ->Mob->StatsHolder->GetStat(GameStats::Hp)
      .SetInitialValue(1e6f);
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
  const std::vector<Aim> aims = {
      {"bandit", bandit, true},
      {"barrel", barrel, true},
      {"wall", wall, false},
      {"sky", sky, false},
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

}  // namespace
}  // namespace zavudu::testing
