#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "support/rules/model_test.h"

// A first-person level of the real game (the campaign's sixth, with twin pistols): the player
// sees the enemies past his own arms and pistols, and his shots reach them. With ZAVUDU_SHOTS
// naming a folder, the picture is kept there.

namespace zavudu::testing {
namespace {

constexpr engine::ScreenSize kPhone{540, 960};
constexpr int32_t kLevelsBeforePistols = 5;

class FirstPersonLevel : public GameTest {
 protected:
  FirstPersonLevel() : display_(kPhone) { display_.SetDrawing(false); }

  /// Started, consented, five levels marked complete, and the pistols level playing with its
  /// first enemies loaded.
  void PlayPistolsLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    auto campaign =
        Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(EditCommand{.edit = [&] {
      campaign->SetTotalLevelsComplete(kLevelsBeforePistols);
      campaign->SetMaxLevelsComplete(kLevelsBeforePistols);
    }});
    // The offer that opens by itself on the way is declined, as a player would.
    ASSERT_TRUE(PlayUntil([this] {
      if (const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>();
          offer && offer->closeButton && offer->closeButton->Button &&
          engine::TouchPointOf(*offer->closeButton->Button))
        engine::testing::Tap(*offer->closeButton->Button);
      return LevelLoaded();
    }));
    TakeReports();
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    ASSERT_TRUE(scene->FirstPersonView()) << scene->WeaponTypeName();
  }

  bool LevelLoaded() {
    mobs_ = Root().TryFindServiceDebug<MobsManager>();
    if (!mobs_ || !mobs_->Player() || !mobs_->Player()->IsMobLoaded) return false;
    // Later waves' enemies load as their waves come.
    for (const auto& mob : mobs_->EnemyMobs())
      if (mob->IsMobLoaded && mob->Head) return true;
    return false;
  }

  engine::Image Draw() {
    display_.SetDrawing(true);
    Step();
    engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
      engine::WriteFileAtomically(Format("{0}/first_person_level-540x960.png", folder),
                                  picture.ToPng());
    return picture;
  }

  engine::OffscreenDisplay display_;
  Ref<MobsManager> mobs_;
};

TEST_F(FirstPersonLevel, TheMiddleOfTheScreenShowsTheLevelAndNotThePlayersBody) {
  PlayPistolsLevel();
  // Around the crosshair, above the pistols, the canyon shows and nothing of the player's body.
  const engine::Image picture = Draw();
  int dark = 0, samples = 0;
  for (int y = kPhone.height * 3 / 10; y < kPhone.height * 5 / 10; y += 8)
    for (int x = kPhone.width * 4 / 10; x < kPhone.width * 6 / 10; x += 8, ++samples) {
      const auto pixel = picture.At(x, y);
      if (pixel.r + pixel.g + pixel.b < 3 * 90) ++dark;
    }
  // The starter skins are dark navy; the canyon is bright. A body in the way darkens most samples.
  EXPECT_LT(dark * 5, samples) << dark << " of " << samples << " samples are dark";
}

TEST_F(FirstPersonLevel, AShotThroughTheMiddleOfTheScreenReachesAnEnemyPastThePlayersRig) {
  PlayPistolsLevel();
  const engine::SceneObject& eye = engine::Camera::Main()->Object();
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  for (const auto& mob : mobs_->EnemyMobs()) {
    if (!mob->Head) continue;
    ShotArgs shot{
        .originalRay = {eye.Position(), glm::normalize(mob->Head->Position() - eye.Position())},
        .sourceMob = Ref<MobController>(mobs_->Player())};
    ASSERT_TRUE(physics->Raycast(shot));
    const engine::Collider* first = shot.raycastHits.front().collider.Get();
    ASSERT_TRUE(first);
    EXPECT_NE(first->Object().Tag(), "Player") << first->Object().Path();
  }
}

}  // namespace
}  // namespace zavudu::testing
