#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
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
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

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

// The crank gun of 2-4, held through three magazines: while the scope is up the counter tells the
// rounds left at every frame; the count goes up only with a reload, which comes when the last round
// is fired and drops the scope while its bar fills; then the scope comes back with a full magazine
// under the finger that stayed down.
TEST_F(HeldFireTest, TheCrankGunCountsEachRoundAndReloadsOnlyWhenTheMagazineIsEmpty) {
  engine::Engine::Current().SetScreen({360, 640});
  StartAndPlay();
  ASSERT_NO_FATAL_FAILURE(PlayOnFrom(7));
  PlayerMobController& player = *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob;
  player.StatsHolder->GetStat(GameStats::Hp).SetInitialValue(1e6f);
  const GunModel& gun = *player.Gun;
  const float magazine = gun.GetStat(GameStats::Ammo);
  ASSERT_EQ(magazine, 40) << "the crank gun is in hand";
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto ui = Root().TryFindServiceDebug<UIManager>();
  const auto bullets = ui->TryGetElement<UIBulletsController>(ZavuduUiUiElement::Bullets);
  ASSERT_TRUE(bullets);
  engine::Get<engine::Input>().PressTouch(0, *engine::TouchPointOf(*aim->Button));
  int reloads = 0;
  float last = magazine;
  for (int frame = 0; frame < 60 * 20 && reloads < 3; ++frame) {
    const bool wasReloading = gun.IsReloading();
    Step();
    SCOPED_TRACE(frame);
    const float ammo = gun.GetStat(GameStats::Ammo);
    const bool reloadStarted = gun.IsReloading() && !wasReloading;
    if (reloadStarted) {
      ++reloads;
      EXPECT_EQ(last, 1) << "a reload before the magazine ran out";
      EXPECT_FALSE(aiming->IsAiming()) << "the scope drops for the reload";
      if (reloads == 1) SaveShot("crank-gun-reloading");
    }
    EXPECT_TRUE(ammo <= last || reloadStarted) << "rounds came without a reload";
    const auto bar = ui->TryGetElement("RELOADING");
    EXPECT_EQ(bar && bar->IsActive(), gun.IsReloading());
    if (aiming->IsAiming() && aiming->Progress() >= 1) {
      const auto widget = bullets->Widget();
      const auto* counter =
          widget ? widget->Container().GetComponentInChildren<engine::Text>() : nullptr;
      ASSERT_TRUE(counter && counter->Object().ActiveInHierarchy());
      EXPECT_EQ(counter->GetText(), std::to_string(static_cast<int>(ammo)));
      if (reloads == 1 && ammo == magazine - 3) SaveShot("crank-gun-after-reload");
    }
    last = ammo;
  }
  EXPECT_EQ(reloads, 3);
  EXPECT_TRUE(aiming->IsAiming() || gun.IsReloading()) << "the finger still holds the scope";
  engine::Get<engine::Input>().ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
