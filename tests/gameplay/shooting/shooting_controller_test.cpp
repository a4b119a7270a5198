/*
 * Plays touches and aiming against the shooting controllers and counts the PlayerShotEvents that
 * come out. The fixture sets up the input, the aim, a camera and a player mob with stats made by
 * hand; a test then adjusts the stats or weapon and starts a controller, either the rifle directly
 * or the one that ShootingControllersAgregator picks. AimAndRelease is the usual shot: press, aim
 * for a while, lift. Most checks rest on the stats' times, 0.5 s to aim, 0.2 s between shots and 1
 * s to reload, so changing those in MakePlayer shifts the expected counts.
 */
#include <glm/gtc/quaternion.hpp>

#include "core/input/input_manager.h"
#include "engine/base/type_name.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/dynamic_shooting_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/machine_gun_drum_controller.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/rules/tables_test.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {
namespace {

/// A level with a player mob holding a rifle, looking down +z through its camera.
class ShootingControllerTest : public testing::TablesTest {
 protected:
  ShootingControllerTest() {
    // Each sight row stands for a way of firing: 8 fires while held and turns a drum, 9 changes
    // hands, and 1 and 3 are the sights that the rifle and the bow bring themselves.
    LoadContent(R"({"zavudu_shooting_settings": [{"id": 1, "through_hits": 2}],
      "item": [{"id": 12}], "item_stats": [{"id": 1, "item": 12, "stat": 13, "value": 1}],
      "aim_sight": [{"id": 1, "admin_title": "rifle"}, {"id": 3, "admin_title": "bow"},
                    {"id": 7, "admin_title": "pistols"},
                    {"id": 8, "admin_title": "gatling", "continuous": 1, "drum_rotate": 1},
                    {"id": 9, "admin_title": "twins", "alternate_hands": 1}]})");
    // The input manager comes first, so that a release is seen before the aim drops.
    level_->GetSharedObject<InputManager>();
    aiming_ = level_->GetSharedObject<PlayerAimingController>();
    auto& eye = engine::SceneObject::Create("Eye");
    level_->GetSharedObject<LevelSceneController>()->MainCamera =
        eye.AddComponent<engine::Camera>();
    MakePlayer();
    level_->events.Subscribe<PlayerShotEvent>(this, [this] { ++shots_; });
  }

  void MakePlayer() {
    auto mob = std::make_unique<PlayerMobController>(level_, MobSpawnData{});
    // The mob is never loaded here, so it gets its stats holder by hand.
    mob->StatsHolder = std::make_shared<StatsHolder>();
    StatsHolder& stats = *mob->StatsHolder;
    stats.GetStat(GameStats::AimingDuration).SetInitialValue(0.5f);
    // Two rounds only, so that a second shot empties the magazine.
    stats.GetStat(GameStats::Ammo).SetInitialValue(2);
    stats.GetStat(GameStats::FireRate).SetInitialValue(0.2f);
    stats.GetStat(GameStats::ReloadDuration).SetInitialValue(1);
    player_ = std::move(mob);
    // The holder gets a plain pointer, while the fixture's player_ keeps the mob alive.
    level_->GetSharedObject<PlayerMobHolder>()->Mob = player_.get();
  }

  Ref<ShootingController> StartRifle() {
    // Registering the rifle as the ShootingController starts it, so tests that change the stats do
    // so before this call.
    return level_->shared.AddAlias<RifleShootingController, ShootingController>();
  }

  /// Holds the aim button for `seconds`, then lifts the finger.
  void AimAndRelease(double seconds) {
    input_.PressTouch(0, {270, 100});
    // The press needs a step of its own to be seen before the aim starts.
    Step();
    aiming_->userAiming_ = true;
    aiming_->UpdateAiming();
    StepSeconds(seconds);
    input_.ReleaseTouch(0);
    // The shot is fired in this step, when the release is noticed, so a caller can check the count
    // at once.
    Step();
  }

  float Ammo() const { return player_->GetStat(GameStats::Ammo)->Value(); }

  engine::Input& input_ = engine::Get<engine::Input>();
  Ref<Context> level_ = CreateLevelContext();
  Ref<PlayerAimingController> aiming_;
  std::unique_ptr<PlayerMobController> player_;
  int shots_ = 0;
};

TEST_F(ShootingControllerTest, AReleaseFiresOnlyOnceTheAimIsComplete) {
  StartRifle();
  // 0.3 s is short of the 0.5 s aim, so the release fires nothing and costs no round; 0.6 s is
  // enough.
  AimAndRelease(0.3);
  EXPECT_EQ(shots_, 0);
  EXPECT_EQ(Ammo(), 2);
  StepSeconds(1);
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 1);
  EXPECT_EQ(Ammo(), 1);
}

TEST_F(ShootingControllerTest, TheLastRoundDisallowsAimingAndAReloadRefills) {
  const Ref<ShootingController> rifle = StartRifle();
  AimAndRelease(0.6);
  // Waits out the fire rate and the lock after the first shot, so that the second aim starts
  // afresh.
  StepSeconds(0.5);
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 2);
  EXPECT_FALSE(aiming_->allowAiming_);
  // The aim stays up through the lock after the shot.
  EXPECT_TRUE(aiming_->IsAiming());
  StepSeconds(0.5);
  EXPECT_FALSE(aiming_->IsAiming());

  rifle->Gun().StartReloading();
  // The rounds are back as soon as the reload starts, so the ammo count alone does not tell
  // whether the gun may fire; IsReloading does.
  EXPECT_EQ(Ammo(), 2);
  EXPECT_TRUE(rifle->Gun().IsReloading());
  // The empty magazine took the permission away, and it must be given back before the next aim.
  aiming_->SetAllowAiming(true);
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 2) << "no shot while reloading";
  // The refused aim used up about 0.6 s of the 1 s reload. Another 0.5 s takes it past the end, so
  // the next release fires.
  StepSeconds(0.5);
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 3);
}

// A burst fires its rounds apart on the game's clock: a pause between them, as the options window
// makes, holds the rest until the game goes on.
TEST_F(ShootingControllerTest, ABurstFiresItsRoundsApartEvenPastTheMagazine) {
  StatsHolder& stats = *player_->StatsHolder;
  // Three rounds from a magazine of two: one goes at the release and the others follow 0.1 s
  // apart.
  stats.GetStat(GameStats::BurstSize).SetInitialValue(3);
  stats.GetStat(GameStats::BurstFireRate).SetInitialValue(0.1f);
  StartRifle();
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 1);
  StepSeconds(0.1);
  EXPECT_EQ(shots_, 2);
  engine::time::SetScale(0);
  StepSeconds(1);
  EXPECT_EQ(shots_, 2) << "nothing fires while the game stands still";
  engine::time::SetScale(1);
  StepSeconds(0.1);
  EXPECT_EQ(shots_, 3);
  // The burst is not cut short by the magazine, so the count goes below zero: 2 - 3 = -1.
  EXPECT_EQ(Ammo(), -1);
}

// Each case sets an item type and a sight, lets the aggregator choose the controller, and compares
// the shots fired during the hold with those after the release. Rifle, bow and pistols fire once,
// on release. The gatling fires while held, and its release adds nothing.
TEST_F(ShootingControllerTest, EachWeaponFiresByItsOwnRule) {
  struct Case {
    int itemType;
    int sight;
    std::string kind;
    /// The sight the scope is handed: a rifle's and a bow's own, else the weapon's.
    int scope;
    int whileHeld;
    int afterRelease;
  };
  const Case cases[] = {{1, 0, "Rifle", 1, 0, 1},
                        {6, 0, "Bow", 3, 0, 1},
                        {2, 7, "Dynamic", 7, 0, 1},
                        {3, 8, "Dynamic", 8, 3, 3}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.itemType);
    // Refilled for each case. It also sets the gatling's count: the 1.5 s hold covers the 0.5 s
    // aim and leaves time for all three rounds at 0.2 s apart.
    player_->StatsHolder->GetStat(GameStats::Ammo).SetInitialValue(3);
    player_->WeaponItemType = each.itemType;
    // Rifle and bow get no sight from the player, so the ids 1 and 3 expected of them must come
    // from their controllers.
    player_->AimSights = each.sight ? Store().Get<AimSightEntry>(each.sight) : nullptr;
    const Ref<ShootingController> controller =
        level_->GetSharedObject<ShootingControllersAgregator>()->InitShootingController();
    // The run-time type's name is compared, since the controller comes back as the base type.
    EXPECT_NE(engine::TypeName(typeid(*controller)).find(each.kind), std::string::npos)
        << engine::TypeName(typeid(*controller));
    ASSERT_TRUE(controller->Sight());
    EXPECT_EQ(controller->Sight()->Id, each.scope);
    shots_ = 0;
    input_.PressTouch(0, {270, 100});
    Step();
    aiming_->SetAllowAiming(true);
    aiming_->userAiming_ = true;
    aiming_->UpdateAiming();
    StepSeconds(1.5);
    EXPECT_EQ(shots_, each.whileHeld);
    input_.ReleaseTouch(0);
    Step();
    EXPECT_EQ(shots_, each.afterRelease);
    // Lets what follows the shot run out before the next case replaces the controller.
    StepSeconds(1);
  }
}

TEST_F(ShootingControllerTest, TheGatlingsDrumTurnsWithTheAimAndTheFireRate) {
  player_->StatsHolder->GetStat(GameStats::FireRate).SetInitialValue(0.1f);
  // Enough rounds that the gun cannot run dry while the drum is being measured.
  player_->StatsHolder->GetStat(GameStats::Ammo).SetInitialValue(100);
  auto& gun = engine::SceneObject::Create("Gun");
  // The drum is a child of the weapon, and both must exist before the controller is made.
  auto& drum = engine::SceneObject::Create("drum", &gun);
  player_->RightWeapon = &gun;
  player_->WeaponItemType = 3;
  player_->AimSights = Store().Get<AimSightEntry>(8);
  const auto gatling = level_->GetSharedObject<ShootingControllersAgregator>()
                           ->InitShootingController()
                           .As<DynamicShootingController>();
  ASSERT_TRUE(gatling && gatling->Drum());
  StepSeconds(0.5);
  EXPECT_EQ(drum.LocalRotation(), engine::Quat(1, 0, 0, 0)) << "still while not aiming";

  input_.PressTouch(0, {270, 100});
  Step();
  aiming_->userAiming_ = true;
  aiming_->UpdateAiming();
  StepSeconds(0.6);
  // The speed checked next holds at full aim only, so a partial aim would make the numbers below
  // meaningless.
  ASSERT_EQ(aiming_->Progress(), 1);
  // 0.1 s between shots at full aim: 200 degrees a second, 4 in a step of 1/50 s.
  EXPECT_NEAR(gatling->Drum()->DrumRotateSpeed(), 4, 1e-4);
  const engine::Quat before = drum.LocalRotation();
  // At 200 degrees a second, 0.25 s gives 50 degrees. The tolerance of 4.5 allows for one step of
  // 4 more or less.
  StepSeconds(0.25);
  const float turned = glm::degrees(glm::angle(glm::inverse(before) * drum.LocalRotation()));
  EXPECT_NEAR(turned, 50, 4.5);
  // The turn is measured relative to the earlier rotation, so the axis is in the drum's own frame.
  // The sign is dropped, because either direction will do.
  const engine::Vec3 axis = glm::axis(glm::inverse(before) * drum.LocalRotation());
  EXPECT_NEAR(std::abs(axis.x), 1, 1e-3) << "about the barrels' own axis";
  // Lifts the finger, so that no touch is left held in the shared input.
  input_.ReleaseTouch(0);
}

TEST_F(ShootingControllerTest, TwinGunsFireFromTheRightHandThenTheLeft) {
  // Five rounds for three shots, so the magazine never empties and aiming stays allowed
  // throughout.
  player_->StatsHolder->GetStat(GameStats::Ammo).SetInitialValue(5);
  auto& right = engine::SceneObject::Create("Right");
  auto& left = engine::SceneObject::Create("Left");
  player_->RightWeapon = &right;
  player_->LeftWeapon = &left;
  player_->WeaponItemType = 2;
  player_->AimSights = Store().Get<AimSightEntry>(9);
  const Ref<ShootingController> twins =
      level_->GetSharedObject<ShootingControllersAgregator>()->InitShootingController();
  // There is no hand to show effects at until the first shot has chosen one. After that the anchor
  // goes right, left, right.
  EXPECT_FALSE(twins->fxAnchor);
  AimAndRelease(0.6);
  EXPECT_EQ(twins->fxAnchor.Get(), &right);
  StepSeconds(0.5);
  AimAndRelease(0.6);
  EXPECT_EQ(twins->fxAnchor.Get(), &left);
  StepSeconds(0.5);
  AimAndRelease(0.6);
  EXPECT_EQ(shots_, 3);
  EXPECT_EQ(twins->fxAnchor.Get(), &right);
}

TEST_F(ShootingControllerTest, TheAutoRaycasterAsksForShotsOnceTheAimHasRestedOnABarrel) {
  StartRifle();
  int asked = 0;
  // Counts the requests for a shot and not the shots themselves.
  level_->events.Subscribe<PlayerAutoShot>(this, [&asked] { ++asked; });
  const Ref<AutoRaycaster> auto_ = level_->GetSharedObject<AutoRaycaster>();
  auto_->autoShoot = true;
  auto_->autoShootDelay = 0.3f;
  Step(3);
  EXPECT_EQ(asked, 0) << "nothing in sight";

  auto& barrel = engine::SceneObject::Create("Barrel");
  barrel.SetPosition({0, 0, 5});
  barrel.AddComponent<engine::BoxCollider>().SetShape({}, {2, 2, 0.2f});
  auto& prop = barrel.AddComponent<InteractiveObject>();
  prop.Type = InteractiveObjectType::Exploder;
  // The target has to be a prop that reacts to hits; here that is an exploder with a collider for
  // the ray to find.
  prop.AffectedByHit = true;
  barrel.AddComponent<Exploder>();
  // The barrel is in sight after 0.25 s, but the 0.3 s delay has not passed. With 0.1 s more the
  // aim has rested for about 0.35 s and the request comes.
  StepSeconds(0.25);
  EXPECT_TRUE(auto_->Success);
  EXPECT_EQ(asked, 0);
  StepSeconds(0.1);
  // The request may be repeated while the aim rests there, so only its presence is checked.
  EXPECT_GT(asked, 0);
}

}  // namespace
}  // namespace zavudu
