#include <cstdlib>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/interactive_sprite.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"

// The real game in a wide window: the gold pistols in the pistols' wave of the second chapter,
// fired on a lift with the scope's middle on a bandit's head. With ZAVUDU_SHOTS naming a folder,
// the scope as the lock shows is kept there.

namespace zavudu::testing {
namespace {

constexpr int32_t kGoldPistols = 2007;
/// The sight of the plain pistols, which fire as the finger lifts.
constexpr int32_t kPistolsSight = 2;

class PistolLockTest : public GameTest {
 protected:
  PistolLockTest() : display_(engine::ScreenSize{1000, 600}) { display_.SetDrawing(false); }

  /// The wave after the first chapter and its canyon's first level, with the gold pistols in the
  /// hero's hands and a hero that the bandits cannot kill.
  void PlayTheWave() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
    ASSERT_TRUE(PlayUntil([this] {
      PassTheScreensBefore();
      return Playing();
    }));
    Holder().EquipOnMobDebug(kGoldPistols);
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& [slot, item] : Holder().Mob->Items)
        if (item && item->Id == kGoldPistols) return true;
      return false;
    }));
    StepSeconds(1);
    Holder().Mob->StatsHolder->GetStat(GameStats::Hp).SetInitialValue(1e6f);
  }

  PlayerMobHolder& Holder() { return *Root().TryFindServiceDebug<PlayerMobHolder>(); }

  /// The middle of the head's collider, where the eye sees it in the open between 15 and 35 m.
  std::optional<engine::Vec3> OpenHead(const MobController& mob) {
    if (!mob.IsMobLoaded || !mob.Head || mob.IsDead()) return std::nullopt;
    const auto* collider = mob.Head->GetComponent<engine::Collider>();
    if (!collider) return std::nullopt;
    const engine::Vec3 head = collider->WorldBounds().Center();
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    const float reach = glm::distance(eye, head);
    if (reach < 15 || reach > 35) return std::nullopt;
    ShotArgs shot{.originalRay = {eye, glm::normalize(head - eye)},
                  .sourceMob = Ref<MobController>(Holder().Mob.Get())};
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    if (!physics->Raycast(shot) || !shot.raycastHits.front().collider) return std::nullopt;
    // A hat drawn over the head takes a head shot as the head does.
    const engine::SceneObject* struck = &shot.raycastHits.front().collider->Object();
    if (struck != mob.Head.Get() && struck != mob.Hat.Get()) return std::nullopt;
    return head;
  }

  /// The lock's four corners show, around the screen's middle, through which the shot goes.
  void ExpectTheLockAroundTheMiddle() {
    const auto aim = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIAimController>(
        ZavuduUiUiElement::AimView);
    ASSERT_TRUE(aim);
    engine::Vec2 sum(0);
    int shown = 0;
    for (const auto& sprite : aim->Sprites()) {
      if (!sprite->image().Object().ActiveInHierarchy()) continue;
      sum += engine::RectTransform::Of(sprite->image().Object()).WorldRect().Center();
      ++shown;
    }
    ASSERT_EQ(shown, 4) << "the corners show";
    EXPECT_LT(glm::distance(sum / 4.0f, engine::Vec2(500, 300)), 1.0f) << "around the middle";
  }

  engine::OffscreenDisplay display_;
};

// The lock lights on the head under the scope's middle, and both rounds of the lift strike that
// head: the pistols scatter nothing and reach past the canyon, 20 to 30 m off as at 15 or 35.
TEST_F(PistolLockTest, BothRoundsOfTheGoldPistolsStrikeTheLockedHead) {
  ASSERT_NO_FATAL_FAILURE(PlayTheWave());
  ShootingController& shooting = *Root().TryFindServiceDebug<ShootingController>();
  ASSERT_EQ(shooting.Sight()->Id, kPistolsSight) << "they fire as the finger lifts";
  const float headShot = Holder().Mob->GetStat(GameStats::Damage)->Value() *
                         Holder().Mob->GetStat(GameStats::HeadshotMultiplier)->Value();
  const auto raycaster = Root().TryFindServiceDebug<AutoRaycaster>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  engine::Input& input = engine::Get<engine::Input>();
  int bandits = 0;
  int between20And30 = 0;
  for (const auto& mob : mobs->EnemyMobs()) {
    if (!OpenHead(*mob)) continue;
    SCOPED_TRACE(mob->Entry->AdminTitle);
    // Two rounds leave him standing, so that each counts.
    mob->StatsHolder->GetStat(GameStats::Hp).SetInitialValue(1e6f);
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    ASSERT_TRUE(StepUntil(
        [&] {
          return aim && aim->Button && engine::TouchPointOf(*aim->Button) &&
                 shooting.Gun().FireRateProgress() >= 1 && !shooting.Gun().IsReloading();
        },
        600));
    input.PressTouch(0, *engine::TouchPointOf(*aim->Button));
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
    SteerTheScopeTo([&] { return OpenHead(*mob); });
    const std::optional<engine::Vec3> head = OpenHead(*mob);
    if (!head) {
      input.ReleaseTouch(0);
      continue;
    }
    EXPECT_TRUE(raycaster->Success) << "the lock lights";
    ExpectTheLockAroundTheMiddle();
    if (bandits++ == 0 && std::getenv("ZAVUDU_SHOTS")) {
      display_.SetDrawing(true);
      Step();
      engine::WriteFileAtomically(std::string(std::getenv("ZAVUDU_SHOTS")) + "/pistol_lock.png",
                                  display_.Capture().ToPng());
      display_.SetDrawing(false);
    }
    std::vector<float> hits;
    float health = mob->Health()->Value();
    input.ReleaseTouch(0);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      if (mob->Health()->Value() != health) hits.push_back(health - mob->Health()->Value());
      health = mob->Health()->Value();
    }
    const float reach = glm::distance(engine::Camera::Main()->Object().Position(), *head);
    ASSERT_EQ(hits.size(), 2u) << reach << " m off";
    if (reach >= 20 && reach <= 30) ++between20And30;
    // Health counts whole points; a round in the body would take 21.
    for (const float hit : hits) EXPECT_NEAR(hit, headShot, 0.5f) << reach << " m: in the head";
  }
  EXPECT_GE(bandits, 2) << "bandits stand in the open";
  EXPECT_GE(between20And30, 2) << "of them 20 to 30 m off";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
