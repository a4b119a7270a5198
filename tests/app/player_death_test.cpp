#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/hud/ui_player_health.h"
#include "ui/framework/screen_views.h"

// The hero's fall in the real game: the moment his health reaches zero the scope comes down, and
// from then until the defeat screen nothing the finger does aims, fires or kills. Until then his
// health bar never reads empty.

namespace zavudu::testing {
namespace {

constexpr int kFramesPerSecond = 60;

class PlayerDeathTest : public GameTest {
 protected:
  /// The aim button's point, when a finger can reach it.
  static std::optional<engine::Vec2> AimButton() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    return aim && aim->Button ? engine::TouchPointOf(*aim->Button) : std::nullopt;
  }

  /// Presses the aim button and holds it until the scope is up.
  void RaiseTheScope() {
    ASSERT_TRUE(StepUntil([] { return AimButton().has_value(); }, 300));
    engine::Get<engine::Input>().PressTouch(0, *AimButton());
    ASSERT_TRUE(StepUntil([&] { return aiming_->Progress() >= 1; }, 120));
  }

  /// The first living enemy that shows.
  MobController* AnEnemy() {
    for (const auto& mob : mobs_->EnemyMobs())
      if (!mob->IsDead() && mob->Instance() && mob->Head) return mob.get();
    return nullptr;
  }

  Ref<MobsManager> mobs_;
  Ref<PlayerAimingController> aiming_;
};

TEST_F(PlayerDeathTest, AtZeroHealthTheScopeFallsAndNothingTheFingerDoesActs) {
  StartAndPlay();
  mobs_ = Root().TryFindServiceDebug<MobsManager>();
  aiming_ = Root().TryFindServiceDebug<PlayerAimingController>();
  StepSeconds(1);
  RaiseTheScope();
  engine::Input& input = engine::Get<engine::Input>();
  ASSERT_TRUE(LetAnEnemyKillThePlayer());
  ASSERT_TRUE(StepUntil([&] { return mobs_->Player()->IsDead(); }, 300));
  Step();
  EXPECT_FALSE(aiming_->IsAiming()) << "the scope came down with the hero";
  input.ReleaseTouch(0);
  Step();

  // Until the defeat screen shows, the finger tries again and again: press, hold, let go.
  int aimedFrames = 0;
  int frames = 0;
  for (; frames < 20 * kFramesPerSecond; frames += 30) {
    if (engine::FindComponent<UIMarloLevelFailedHierarchy>()) break;
    if (const auto button = AimButton()) input.PressTouch(0, *button);
    for (int held = 0; held < 20; ++held) {
      Step();
      if (aiming_->IsAiming()) ++aimedFrames;
    }
    input.ReleaseTouch(0);
    Step(10);
  }
  EXPECT_EQ(aimedFrames, 0) << "the fallen hero never raised the scope again";
  EXPECT_LT(frames, 4 * kFramesPerSecond) << "the defeat screen came soon";

  // A hit that lands after the fall, as a late shot would, hurts nobody and counts for nothing.
  MobController* enemy = AnEnemy();
  ASSERT_TRUE(enemy);
  const float health = enemy->Health()->Value();
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  ShotArgs shot{.originalRay = {enemy->Head->Position() - engine::Vec3(0, 0, 3), {0, 0, 1}},
                .sourceMob = Ref<MobController>(mobs_->Player())};
  physics->HandleHeroShot(shot);
  Step();
  EXPECT_EQ(enemy->Health()->Value(), health) << "the late shot did nothing";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The least health a living hero can have still shows as a sliver of the bar beside its heart, and
// the heart shows its crack when the next such hit would be the last; only at zero is the bar
// empty.
TEST_F(PlayerDeathTest, ALivingHerosBarShowsHealthBesideItsHeart) {
  StartAndPlay();
  mobs_ = Root().TryFindServiceDebug<MobsManager>();
  const auto health = mobs_->Player()->Health();
  const auto view = engine::FindComponent<UIPlayerHealthHierarchy>();
  ASSERT_TRUE(view && view->slider && view->heartIcon && view->brokenHeart);
  const auto right = [](const engine::Component& widget) {
    const engine::Rect rect = widget.Object().GetComponent<engine::RectTransform>()->WorldRect();
    return rect.x + rect.width;
  };
  engine::SceneObject* fill = view->slider->Object().Find("Area/Fill");
  ASSERT_TRUE(fill);
  health->SetValue(1);
  StepSeconds(1);
  ASSERT_GT(view->slider->Value(), 0);
  EXPECT_GT(right(*fill->GetComponent<engine::RectTransform>()), right(*view->heartIcon) + 2)
      << "one point of health shows past the heart";
  SaveShot("health-one-point");
  float crack = 0;
  for (int frame = 0; frame < kFramesPerSecond; ++frame, Step())
    crack = std::max(crack, view->brokenHeart->GetColor().a);
  EXPECT_GT(crack, 0.9f) << "the heart's crack pulses";
  health->SetValue(0);
  Step();
  EXPECT_EQ(view->slider->Value(), 0);
  EXPECT_EQ(view->brokenHeart->GetColor().a, 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The health just lost shows beside the bar, clear of the settings button, shakes, waits a second
// and fades over the next, out of the scope and in it.
TEST_F(PlayerDeathTest, TheHealthJustLostGoesOnceShown) {
  StartAndPlay();
  mobs_ = Root().TryFindServiceDebug<MobsManager>();
  aiming_ = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto health = mobs_->Player()->Health();
  const auto view = engine::FindComponent<UIPlayerHealthHierarchy>();
  const auto shooting = engine::FindComponent<UIShootingHierarchy>();
  ASSERT_TRUE(view && view->damageLabel && aiming_ && shooting && shooting->settingsButton);
  const engine::Component* settings = shooting->settingsButton.Get();
  const auto box = [](const engine::Component& widget) {
    return engine::RectTransform::Of(widget.Object()).WorldRect();
  };
  for (const bool scoped : {false, true}) {
    SCOPED_TRACE(scoped ? "in the scope" : "out of the scope");
    if (scoped) RaiseTheScope();
    health->SetValue(health->Value() - 1);
    Step(10);
    SaveShot(scoped ? "health-just-lost-scoped" : "health-just-lost");
    EXPECT_EQ(view->damageLabel->GetText(), "-1");
    EXPECT_GT(view->damageLabel->GetColor().a, 0.9f) << "it shows";
    StepSeconds(1.2);
    EXPECT_GT(view->damageLabel->GetColor().a, 0.9f) << "it waits";
    StepSeconds(1.3);
    EXPECT_EQ(view->damageLabel->GetColor().a, 0) << "it has gone";
    EXPECT_FALSE(box(*view->damageLabel).Overlaps(box(*settings)))
        << "it keeps off the settings button";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
