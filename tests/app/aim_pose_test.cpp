#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/ids/level_ids.h"

// The player's body is hidden while he aims and shown again as the scope goes down. The pose he
// aimed in must not outlast the scope: the body stands just under the view, and in that pose the
// rifle's muzzle reaches up into the bottom of the picture.

namespace zavudu::testing {
namespace {

class AimPoseTest : public GameTest {
 protected:
  /// Where the muzzle of the rifle in the player's hands shows, in the main camera's viewport.
  engine::Vec3 Muzzle() {
    const auto player = Root().TryFindServiceDebug<MobsManager>()->Player();
    engine::SceneObject* muzzle = nullptr;
    player->Instance()->ForEachInTree([&](engine::SceneObject& each) {
      if (each.Name() == "AnchorMuzzle") muzzle = &each;
    });
    EXPECT_TRUE(muzzle) << "the player holds a rifle";
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return muzzle ? scene->MainCamera->WorldToViewportPoint(muzzle->Position()) : engine::Vec3(0);
  }
};

TEST_F(AimPoseTest, TheRifleStaysOutOfTheViewOnceAContractsScopeIsDown) {
  StartAndPlay();
  ASSERT_TRUE(TakeTheFirstContract());
  // The contract's second wave, in the creek, whose gun asks for the idle pose as the scope goes
  // down, while the body is still hidden.
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([this] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract &&
           scene->levelArgs.levelIndex == 1;
  }));
  StepSeconds(4);
  EXPECT_LT(Muzzle().y, 0) << "below the picture before the first shot";
  AimOnce();
  for (int second = 1; second <= 3; ++second) {
    StepSeconds(1);
    SaveShot("aim-pose-after-" + std::to_string(second));
    EXPECT_LT(Muzzle().y, 0) << second << " s after the shot";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
