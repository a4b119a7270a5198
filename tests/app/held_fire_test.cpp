#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/auto_aiming.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// The real game in the third chapter's first stage, whose pistols fire by themselves while the
/// sight rests on an enemy.
class HeldFireTest : public GameTest {};

// A finger that holds the aim button down while the sight stays on a live enemy shoots every
// round, the last pair too, and after the reload shoots on with the finger still down.
TEST_F(HeldFireTest, TheAutoPistolsShootTheWholeClipWhileTheSightStaysOnAnEnemy) {
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(PlayOnFrom(8));
  // The enemies outlast a clip and its reload, so that the sight always has a live one to rest on.
  for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs())
    mob->Health()->SetInitialValue(1e6f);
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const auto assist = Root().TryFindServiceDebug<AutoAiming>();
  ASSERT_TRUE(assist) << "the auto pistols' sight looks for heads";
  const GunModel& gun = *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob->Gun;
  const float clip = gun.GetStat(GameStats::Ammo);
  ASSERT_GT(clip, 2);
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*aim->Button));
  float least = clip;
  bool reloaded = false;
  // A steady hand: each frame the view turns part of the way onto the nearest seen head.
  for (int frame = 0; frame < 60 * 20 && !(reloaded && gun.GetStat(GameStats::Ammo) < clip);
       ++frame) {
    Step();
    camera->Rotate(assist->targetScreenPosition.x * 0.2f, assist->targetScreenPosition.y * 0.2f);
    least = std::min(least, gun.GetStat(GameStats::Ammo));
    reloaded = reloaded || (least <= 0 && gun.IsReloading());
  }
  EXPECT_LE(least, 0) << "the last round left too";
  EXPECT_TRUE(reloaded) << "the empty pistols reloaded with the finger down";
  EXPECT_LT(gun.GetStat(GameStats::Ammo), clip) << "and fired on after the reload";
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
