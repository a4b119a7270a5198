#include <cstdlib>
#include <glm/geometric.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/effects/particle_system.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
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
#include "ui/framework/screen_views.h"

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

/// The player's muzzle flashes: those near the eye, where each began, in screen pixels with y
/// counted down from the top.
class MuzzleFlashes {
 public:
  /// Notes the flashes that have started since the last look.
  void Look() {
    const engine::Camera& camera = *engine::Camera::Main();
    for (engine::ParticleSystem* core : engine::FindComponents<engine::ParticleSystem>()) {
      const engine::SceneObject* flash = core->Object().Parent();
      if (core->Object().Name() != "Core" || !flash || flash->Name() != "MuzzleFlash") continue;
      const engine::Vec3 world = core->Object().Position();
      const engine::Vec3 place = camera.WorldToScreenPoint(world);
      // Enemies fire the same flash, far off. A flash stays where it began as the view turns.
      if (place.z > 3 || !seen_.insert({world.x, world.y, world.z}).second) continue;
      starts.emplace_back(place.x, static_cast<float>(kPhone.height) - place.y);
    }
  }

  std::vector<engine::Vec2> starts;

 private:
  std::set<std::tuple<float, float, float>> seen_;
};

// Aiming hides the player's arms and pistols; each pistol's flash still starts low in the view,
// where that pistol is, and not where the hidden arms last stood: the shots' arms rise, and the
// sight is raised again as soon as they show.
TEST_F(FirstPersonLevel, ThePistolsFlashesStartLowInTheViewWhileTheSightHidesThem) {
  StartAndPlay();
  PlayOnFrom(kLevelsBeforePistols);
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const engine::Vec2 button = *engine::TouchPointOf(*aim->Button);
  engine::Input& input = engine::Get<engine::Input>();
  MuzzleFlashes flashes;
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      flashes.Look();
    }
  };
  // Each shot: the sight raised again as soon as the lock after the last shot lets the arms show.
  const engine::SceneObject& rig = *Root().TryFindServiceDebug<MobsManager>()->Player()->Instance();
  for (int shot = 0; shot < 4; ++shot) {
    input.PressTouch(0, button);
    play(40);
    input.ReleaseTouch(0);
    for (int frame = 0; frame < 120 && !rig.ActiveInHierarchy(); ++frame) play(1);
    play(shot);
  }
  input.PressTouch(0, button);
  play(40);
  input.ReleaseTouch(0);
  play(30);
  ASSERT_GE(flashes.starts.size(), 10u) << "both pistols fired each time";
  for (const engine::Vec2& start : flashes.starts)
    EXPECT_GT(start.y, kPhone.height * 0.6f) << "a flash starts at " << start.x << ", " << start.y;
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
