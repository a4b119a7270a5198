#include <glm/geometric.hpp>
#include <optional>

#include "core/context/context.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/hp_bar_component.h"
#include "gameplay/mobs/hp_billboard.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/interactive_object.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "gameplay/shooting/shooting_events.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/aim/ammo_widgets.h"
#include "ui/battle/aim/ui_bullets_controller.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/views.h"
#include "ui/framework/widgets/sprite_view.h"

// The weapons of the starter content in the real game, fired by holding the aim button and lifting
// the finger, until the game's own states reload them; and shots through the real scenes' physics.

namespace zavudu::testing {
namespace {

/// Frames of a second.
constexpr int kSecond = 60;
/// The most a weapon may take to empty its magazine, or to reload.
constexpr int kReloadFrames = 10 * kSecond;

class WeaponsTest : public GameTest {
 protected:
  /// The first level, with enemies that shots cannot hurt and a player that theirs cannot kill.
  void PlayFirstLevel() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing() && AimButton(); }));
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(StepUntil([&] { return !mobs->EnemyMobs().empty(); }));
    for (const auto& mob : mobs->EnemyMobs())
      mob->StatsHolder->GetStat(ZavuduGameMainGameStats::Shields).SetInitialValue(1e6f);
    Protect();
  }

  void Protect() { Player().StatsHolder->GetStat(GameStats::Hp).SetInitialValue(1e6f); }

  PlayerMobController& Player() { return *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob; }
  ShootingController& Shooting() { return *Root().TryFindServiceDebug<ShootingController>(); }
  float Ammo() { return Player().GetStat(GameStats::Ammo)->Value(); }

  /// Puts the item in the hero's hands, and waits for it to show.
  void Equip(int32_t itemId) {
    ASSERT_NO_FATAL_FAILURE(EquipTheHero(itemId));
    Step(kSecond);
    Protect();
  }

  /// Holds the aim button for `frames`, and tells the rounds spent while held and after the lift.
  std::pair<float, float> HoldAndLift(int frames) {
    const float start = Ammo();
    const engine::Control* button = AimButton();
    EXPECT_TRUE(button);
    if (!button) return {0, 0};
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, *engine::TouchPointOf(*button));
    Step(frames);
    // The hero, his guns in his hands among them, makes way for the sight while aiming.
    if (Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming()) {
      EXPECT_FALSE(Player().Instance()->ActiveSelf());
    }
    const float held = start - Ammo();
    input.ReleaseTouch(0);
    Step(2);
    return {held, start - held - Ammo()};
  }

  /// Empties the magazine, holding the aim button through it or pressing it for each round, then
  /// waits for the game to reload. The reload fills the magazine as it starts.
  void EmptyAndReload(bool holdThrough) {
    const GunModel& gun = Shooting().Gun();
    ASSERT_TRUE(StepUntil([&] { return AimButton() != nullptr; }));
    if (holdThrough) {
      engine::Input& input = engine::Get<engine::Input>();
      input.PressTouch(0, *engine::TouchPointOf(*AimButton()));
      EXPECT_TRUE(StepUntil([&] { return gun.IsReloading(); }, kReloadFrames));
      input.ReleaseTouch(0);
    }
    for (int round = 0; round < 100 && Ammo() > 0 && !gun.IsReloading(); ++round) {
      ASSERT_TRUE(StepUntil([&] { return AimButton() && gun.FireRateProgress() >= 1; }));
      HoldAndLift(kSecond);
    }
    ASSERT_TRUE(StepUntil([&] { return gun.IsReloading(); }, kReloadFrames));
    Step(2);
    // The reload's bar takes the aim button's place; the view's other buttons stay, and the tab
    // bar and the offer buttons stay away from the fight.
    const Ref<UIManager> ui = Root().TryFindServiceDebug<UIManager>();
    for (const char* id : {"RELOADING", "SHOOTING", "RESTART_LEVEL_BUTTON"}) {
      const auto element = ui->TryGetElement(id);
      EXPECT_TRUE(element && element->IsActive()) << id << " is shown while reloading";
    }
    for (const char* id : {"FULL_MAIN_MENU", "OFFER_BUTTONS"}) {
      const auto element = ui->TryGetElement(id);
      EXPECT_TRUE(element && !element->IsActive()) << id << " is hidden while reloading";
    }
    SaveShot("weapons-reloading");
    ASSERT_TRUE(StepUntil([&] { return !gun.IsReloading(); }, kReloadFrames));
    EXPECT_EQ(Ammo(), Player().GetStat(GameStats::Ammo)->InitialValue());
    // And the weapon fires again.
    ASSERT_TRUE(StepUntil([&] { return AimButton() != nullptr; }));
    const auto [held, lifted] = HoldAndLift(kSecond);
    EXPECT_GE(held + lifted, 1);
  }
};

TEST_F(WeaponsTest, EachWeaponFiresByItsOwnRuleAndTheGameReloadsIt) {
  PlayFirstLevel();
  struct Case {
    int32_t item;
    const char* name;
    /// Fires while the button is held, rather than when it is lifted.
    bool firesWhileHeld;
  };
  const Case cases[] = {{2001, "rifle", false},
                        {2002, "pistols", false},
                        {2004, "machine gun", true},
                        {2005, "bow", false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Equip(each.item);
    const auto [held, lifted] = HoldAndLift(kSecond * 3 / 2);
    if (each.firesWhileHeld) {
      // At 0.1 s a round once the 0.3 s aim is up.
      EXPECT_GE(held, 10);
      // The physics steps before the lift is seen may fire one more.
      EXPECT_LE(lifted, 1);
    } else {
      EXPECT_EQ(held, 0);
      EXPECT_EQ(lifted, 1);
    }
    EmptyAndReload(each.firesWhileHeld);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(WeaponsTest, WithAHalfSecondAimALiftAtAThirdOfASecondFiresNothingAndOneLaterFiresOnce) {
  PlayFirstLevel();
  Player().StatsHolder->GetStat(GameStats::AimingDuration).SetInitialValue(0.5f);
  Root().TryFindServiceDebug<ShootingControllersAgregator>()->InitShootingController();
  EXPECT_EQ(HoldAndLift(kSecond * 3 / 10), std::make_pair(0.f, 0.f)) << "at 0.3 s";
  Step(kSecond);
  ASSERT_TRUE(StepUntil([] { return AimButton() != nullptr; }));
  EXPECT_EQ(HoldAndLift(kSecond * 6 / 10), std::make_pair(0.f, 1.f)) << "at 0.6 s";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(WeaponsTest, AMachineGunsVolleySoundsEachRoundWithoutStackingItsClip) {
  PlayFirstLevel();
  Equip(2004);
  std::vector<double> starts;
  engine::Get<engine::AudioMixer>().Started.Add(
      this, [&](const engine::AudioSource&, const engine::AudioClip& clip) {
        if (clip.Name() == "shot_mg") starts.push_back(engine::time::UnscaledNow());
      });
  const auto [held, lifted] = HoldAndLift(kSecond * 3 / 2);
  engine::Get<engine::AudioMixer>().Started.RemoveOwnedBy(*this);
  // Each round sounds, and no round starts the clip again while it still sounds.
  EXPECT_GE(held, 10);
  EXPECT_EQ(std::ssize(starts), static_cast<std::ptrdiff_t>(held + lifted));
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 0.08 - 1e-6) << i;
}

TEST_F(WeaponsTest, EachLevelPutsTheWeaponEquippedForItsKindInTheHerosHands) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  // A rifle level, then 2-4, whose weapon type is the machine gun.
  for (const auto& [levelsComplete, weapon] : {std::pair{0, 2001}, std::pair{7, 2004}}) {
    SCOPED_TRACE(weapon);
    if (levelsComplete > 0) {
      CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levelsComplete);
      RelaunchGame();
    }
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    const auto held = Player().Items.Find(2);
    ASSERT_TRUE(held && *held);
    EXPECT_EQ((*held)->Id, weapon);
    EXPECT_EQ(Player().AimSights, (*held)->AimSights.Entry());
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(WeaponsTest, BrunosOutfitAddsFiveRoundsToAMachineGunAndNothingToARifle) {
  PlayFirstLevel();
  // Bruno's outfit carries the machine-gun ammo bonus, which counts only with a machine gun in
  // hand.
  Equip(1103);
  struct Case {
    int32_t weapon;
    const char* name;
    float ammo;
  };
  for (const Case& each :
       {Case{2004, "crank gun", 40 + 5}, Case{2009, "storm gun", 50 + 5}, Case{2001, "rifle", 5}}) {
    SCOPED_TRACE(each.name);
    Equip(each.weapon);
    EXPECT_EQ(Player().GetStat(GameStats::Ammo)->InitialValue(), each.ammo);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A gun with a smaller magazine on the same sight shows only its own rounds, the spent ones dark:
// no bullet of the gun held before stays lit.
TEST_F(WeaponsTest, TheAmmoListShowsTheMagazineOfTheGunNowHeld) {
  PlayFirstLevel();
  const auto bullets = Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIBulletsController>(
      ZavuduUiUiElement::Bullets);
  ASSERT_TRUE(bullets);
  for (const auto& [weapon, magazine] : {std::pair{2006, 6}, std::pair{2001, 5}}) {
    SCOPED_TRACE(weapon);
    Equip(weapon);
    ASSERT_TRUE(StepUntil([&] { return AimButton() && Shooting().Gun().FireRateProgress() >= 1; }));
    HoldAndLift(kSecond);
    int shown = 0;
    std::string lit;
    for (const Ref<UIBulletHierarchy>& bullet : bullets->Bullets()) {
      if (!bullet->Object().ActiveSelf()) continue;
      ++shown;
      lit += bullet->activeBullet->Object().ActiveSelf() ? '1' : '0';
    }
    EXPECT_EQ(shown, magazine);
    EXPECT_EQ(lit, std::string(static_cast<size_t>(Ammo()), '1') +
                       std::string(static_cast<size_t>(magazine - Ammo()), '0'));
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// A campaign level of the sights with an ammo widget, played with the weapon it gives and then
/// with another of the same kind taken during the level, whose stats replace the first's.
class AmmoWidgetsTest : public WeaponsTest {
 protected:
  void PlayLevel(int levelsComplete) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levelsComplete);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([this] {
      PassTheScreensBefore();
      return Playing() && AimButton();
    }));
    Protect();
  }

  Ref<AmmoWidgetBase> Widget() {
    const auto bullets =
        Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIBulletsController>(
            ZavuduUiUiElement::Bullets);
    return bullets ? bullets->Widget() : nullptr;
  }

  /// Fires for a second, once the gun is ready, and leaves at least one round spent.
  void Fire() {
    ASSERT_TRUE(StepUntil([&] {
      return AimButton() && !Shooting().Gun().IsReloading() &&
             Shooting().Gun().FireRateProgress() >= 1;
    }));
    if (Shooting().AutoShoot) {
      // A sight that fires by itself does so once the scope is up on a target, as its raycaster
      // tells.
      engine::Input& input = engine::Get<engine::Input>();
      input.PressTouch(0, *engine::TouchPointOf(*AimButton()));
      const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
      ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }));
      Shooting().context->InvokeEventInParents<PlayerAutoShot>();
      Step(2);
      input.ReleaseTouch(0);
    } else {
      HoldAndLift(kSecond);
    }
    Step(2);
    ASSERT_LT(Ammo(), Player().GetStat(GameStats::Ammo)->InitialValue());
    ASSERT_GT(Ammo(), 0);
  }

  /// The slots as shown: '1' for a loaded round, '0' for a spent one.
  std::string Slots(const AmmoWidgetController& row) {
    std::string shown;
    for (const AmmoWidgetController::BulletView& view : row.Bullets()) {
      const bool loaded = view.ammo->image->Object().ActiveInHierarchy();
      EXPECT_NE(loaded, view.slot->image->Object().ActiveInHierarchy());
      shown += loaded ? '1' : '0';
    }
    return shown;
  }

  /// Whether each slot lies wholly on the screen.
  static bool OnScreen(const AmmoWidgetController& row) {
    const engine::ScreenSize screen = engine::Engine::Current().Screen();
    for (const AmmoWidgetController::BulletView& view : row.Bullets()) {
      const engine::Rect rect = view.slot->transform->WorldRect();
      if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > static_cast<float>(screen.width) ||
          rect.y + rect.height > static_cast<float>(screen.height))
        return false;
    }
    return true;
  }
};

// The crank gun of 2-4, and the Storm gun offered there for a trial: the digital counter counts
// the rounds of the gun in hand, and the shooting takes the new gun's aiming time.
TEST_F(AmmoWidgetsTest, TheDigitalCounterCountsTheGunNowHeld) {
  PlayLevel(7);
  for (const auto& [weapon, magazine, aiming] :
       {std::tuple{0, 40.f, 0.3f}, std::tuple{2009, 50.f, 0.28f}}) {
    SCOPED_TRACE(weapon);
    if (weapon) Equip(weapon);
    EXPECT_EQ(Player().GetStat(GameStats::Ammo)->InitialValue(), magazine);
    EXPECT_FLOAT_EQ(Root().TryFindServiceDebug<PlayerAimingController>()->aimingDuration, aiming);
    ASSERT_NO_FATAL_FAILURE(Fire());
    const auto widget = Widget();
    ASSERT_TRUE(dynamic_cast<AmmoCounterWidgetController*>(widget.Get()));
    const auto* counter = widget->Container().GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->GetText(), std::to_string(static_cast<int>(Ammo())));
    SaveShot("ammo-counter-" + std::to_string(weapon));
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The auto pistols' level, then the gold pistols of the same kind with a larger magazine: the row
// holds a slot for each round of the gun in hand, the spent ones dark, and all of it on the screen.
TEST_F(AmmoWidgetsTest, TheBulletSlotsCountTheGunNowHeld) {
  PlayLevel(8);
  for (const int32_t weapon : {0, 2007}) {
    SCOPED_TRACE(weapon);
    if (weapon) Equip(weapon);
    ASSERT_NO_FATAL_FAILURE(Fire());
    const auto* row = dynamic_cast<AmmoWidgetController*>(Widget().Get());
    ASSERT_TRUE(row);
    const auto magazine = static_cast<size_t>(Player().GetStat(GameStats::Ammo)->InitialValue());
    const auto loaded = static_cast<size_t>(Ammo());
    EXPECT_EQ(Slots(*row), std::string(loaded, '1') + std::string(magazine - loaded, '0'));
    EXPECT_TRUE(OnScreen(*row));
    SaveShot("ammo-slots-" + std::to_string(weapon));
  }
  EXPECT_EQ(Player().GetStat(GameStats::Ammo)->InitialValue(), 14);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The second campaign level, its mobs standing unseen where the scene put them, shot by rays
/// through the scene's own colliders along the path of the player's shots.
class SceneShotsTest : public WeaponsTest {
 protected:
  /// The level after `levels` won ones, as a relaunch opens it.
  void PlayAfter(int32_t levels) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levels);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  }

  void PlaySecondLevel() {
    ASSERT_NO_FATAL_FAILURE(PlayAfter(1));
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    ASSERT_EQ(scene->SceneEntry()->SceneName, "meadow_2");
    ASSERT_TRUE(StepUntil([&] {
      for (const char* kind : {"gunner", "chick"})
        for (const auto& mob : Mobs().EnemyMobs())
          if (mob->Entry->AdminTitle == kind && (!mob->Instance() || !mob->IsMobLoaded))
            return false;
      return true;
    }));
  }

  /// The first stage's boss wave, its mobs standing unseen, with a player that they cannot kill.
  void PlayBossWave() {
    ASSERT_NO_FATAL_FAILURE(PlayAfter(3));
    Protect();
  }

  MobsManager& Mobs() { return *Root().TryFindServiceDebug<MobsManager>(); }
  /// A loaded mob of that kind that still wears its hat; null when there is none.
  MobController* WithHat(std::string_view kind) {
    for (const auto& mob : Mobs().EnemyMobs())
      if (mob->Entry->AdminTitle == kind && mob->Instance() && mob->IsMobLoaded && mob->Hat)
        return mob.get();
    return nullptr;
  }
  /// The mob of that kind that stands nearest to `point`.
  MobController& Nearest(std::string_view kind, engine::Vec3 point) {
    MobController* nearest = nullptr;
    for (const auto& mob : Mobs().EnemyMobs())
      if (mob->Entry->AdminTitle == kind &&
          (!nearest || glm::distance(mob->Instance()->Position(), point) <
                           glm::distance(nearest->Instance()->Position(), point)))
        nearest = mob.get();
    return *nearest;
  }
  static float Hp(const MobController& mob) { return mob.Health()->Value(); }

  /// A player shot from `from` towards `to`; the name of the first thing it meets, a prop of the
  /// world by its own name rather than that of the part struck.
  std::string Shoot(engine::Vec3 from, engine::Vec3 to) {
    ShotArgs shot{.originalRay = {from, glm::normalize(to - from)},
                  .sourceMob = Ref<MobController>(&Player())};
    auto& physics = *Root().TryFindServiceDebug<PhysicsController>();
    if (!physics.Raycast(shot)) return "";
    physics.HandleHeroShot(shot);
    const engine::SceneObject* struck = &shot.raycastHits.front().collider->Object();
    while (struck->Parent() && struck->Parent()->Name() != "World") struck = struck->Parent();
    return struck->Parent() ? struck->Name() : shot.raycastHits.front().collider->Object().Name();
  }
  /// A shot from 3 m before the mob's head and 1 m above it.
  void ShootTheHead(const MobController& mob) {
    const engine::Vec3 head = mob.Head->Position();
    Shoot(head + engine::Vec3(0, 1, -3), head);
  }
};

// The shield bearer's one shield is its visor helmet: the first head shot takes the shield and
// knocks the helmet off, which the player is told of, and the next, on the bare head, hurts.
TEST_F(SceneShotsTest, TheShieldBearersHelmetIsItsOnlyShield) {
  PlayBossWave();
  MobController* bearer = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (bearer = WithHat("shield")); }, 20 * kSecond));
  std::vector<std::string> shown;
  Root().GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
      this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  const float hp = Hp(*bearer);
  ShootTheHead(*bearer);
  EXPECT_EQ(Hp(*bearer), hp) << "the shield took the hit";
  EXPECT_FALSE(bearer->Hat) << "and the helmet fell";
  // What took the hit reads as a sign beside the bandit, not a banner over the scene.
  float widest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    if (frame == 10) SaveShot("shield-bearer-helmet-off");
    for (engine::WorldText* text : engine::FindComponents<engine::WorldText>()) {
      if (text->GetText() != "Visor helmet off!") continue;
      const auto box = engine::ScreenBoxOf(*text, *engine::Camera::Main());
      if (box) widest = std::max(widest, box->rect.width);
    }
  }
  EXPECT_GT(widest, 0) << "the words showed";
  // Read on a small phone from their first frame, grown they take most of its width, not all.
  EXPECT_LE(widest, engine::Engine::Current().Screen().width * 0.75f);
  EXPECT_EQ(shown,
            std::vector<std::string>{
                "Crowns and helmets stop the first shot, wherever it lands: shoot again"})
      << "the player is told once how to get past it";
  ShootTheHead(*bearer);
  EXPECT_TRUE(bearer->IsDead() || Hp(*bearer) < hp) << "the bare head is hurt";
  TakeReports();
}

// Once the helmet is off, the bearer's bar shows his health in red over its dark ground, also right
// of the view's middle, where the bar turns to face the eye and its left end stands farther away.
TEST_F(SceneShotsTest, ALiveBearersBarShowsHisHealthWhereverHeStands) {
  PlayBossWave();
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::ScreenSize size = engine::Engine::Current().Screen();
  {
    const float across = 0.7f;
    MobController* bearer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (bearer = WithHat("shield")); }, 20 * kSecond));
    const engine::Vec2 wanted(size.width * across, size.height * 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
      const engine::Vec2 off =
          engine::Vec2(engine::Camera::Main()->WorldToScreenPoint(bearer->Head->Position())) -
          wanted;
      camera->Rotate(off.x * 0.3f, off.y * 0.3f);
      Step();
    }
    ShootTheHead(*bearer);
    ASSERT_FALSE(bearer->Hat);
    Step();
    const engine::SpriteRenderer& health =
        *dynamic_cast<EnemyMobController&>(*bearer).HpBar()->Billboard()->Hierarchy().foreground;
    ASSERT_EQ(health.Size().x, 1) << "the helmet took the hit";
    const engine::Image picture = DrawShot("bearer-bar-right");
    // Half way along the red of a full bar.
    const engine::Vec3 middle = engine::Camera::Main()->WorldToScreenPoint(
        engine::Vec3(health.Object().WorldMatrix() * engine::Vec4(0.5f, 0, 0, 1)));
    ASSERT_TRUE(middle.x > 0 && middle.x < size.width && middle.y > 0 && middle.y < size.height);
    const engine::Color32 seen =
        picture.At(static_cast<int>(middle.x), picture.height - 1 - static_cast<int>(middle.y));
    EXPECT_TRUE(seen.r > 180 && seen.g < 140)
        << "red, not the bar's dark ground: " << int(seen.r) << "," << int(seen.g) << ","
        << int(seen.b) << " at " << middle.x << "," << middle.y;
  }
  TakeReports();
}

// A hat that a shot knocks off leaves the head: the boss's crown and a shield bearer's helmet,
// which would otherwise rest on the head's collider and read as still worn.
TEST_F(SceneShotsTest, AHatKnockedOffFallsClearOfTheHead) {
  PlayBossWave();
  for (const char* kind : {"warlord", "shield"}) {
    SCOPED_TRACE(kind);
    MobController* mob = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (mob = WithHat(kind)); }, 20 * kSecond));
    const Ref<engine::SceneObject> hat = mob->Hat;
    ShootTheHead(*mob);
    ASSERT_FALSE(mob->Hat);
    Step(kSecond);
    ASSERT_TRUE(hat);
    EXPECT_LT(hat->Position().y, mob->Head->Position().y - 0.5f) << "the hat has fallen";
    SaveShot(std::string("hat-knocked-off-") + kind);
  }
  TakeReports();
}

/// The particle systems of effects within 0.3 m of `point`, of every kind or only those named
/// `name`.
int ParticlesNear(engine::Vec3 point, std::string_view name = {}) {
  int found = 0;
  for (engine::ParticleSystem* system : engine::FindComponents<engine::ParticleSystem>())
    if ((name.empty() || system->Object().Name() == name) &&
        glm::distance(system->Object().Position(), point) < 0.3f)
      ++found;
  return found;
}

/// The lasting marks of hits within 0.3 m of `point`: the dark pocks of the hit effects that show.
int PocksNear(engine::Vec3 point) { return ParticlesNear(point, "Pock"); }

// A shot that knocks a shield bearer's helmet off, those that shoot him down and those that strike
// a gun as it falls from his hands leave no mark where they struck, which would hang in the air
// once the helmet, the bandit or the gun has gone; a wall that a shot meets past the falling gun
// keeps its mark.
TEST_F(SceneShotsTest, NoMarkOfAShotHangsWhereTheThingStruckHasGone) {
  PlayBossWave();
  MobController* bearer = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (bearer = WithHat("shield")); }, 20 * kSecond));
  auto& physics = *Root().TryFindServiceDebug<PhysicsController>();
  int loose = 0, standing = 0;
  // A player shot from 3 m before `to` and 1 m above it, and whether it marked where it struck.
  const auto shoot = [&](engine::Vec3 to) {
    const engine::Vec3 from = to + engine::Vec3(0, 1, -3);
    ShotArgs shot{.originalRay = {from, glm::normalize(to - from)},
                  .sourceMob = Ref<MobController>(&Player())};
    if (!physics.Raycast(shot)) return;
    const engine::RaycastHit hit = shot.raycastHits.front();
    const int before = PocksNear(hit.point);
    const engine::Rigidbody* body = hit.rigidbody.Get();
    const bool moving = body && !body->IsKinematic() && glm::length(body->Velocity()) > 0.05f;
    physics.HandleHeroShot(shot);
    Step();
    const bool marked = PocksNear(hit.point) > before;
    if (hit.collider->Object().Tag() == "Mob" || moving) {
      ++loose;
      EXPECT_FALSE(marked) << "a mark on " << hit.collider->Object().Path();
    } else {
      ++standing;
      EXPECT_TRUE(marked) << "no mark on " << hit.collider->Object().Path();
    }
  };
  SaveShot("loose-hits-0-before");
  shoot(bearer->Head->Position());
  ASSERT_FALSE(bearer->Hat) << "the helmet fell";
  for (int shot = 0; shot < 20 && !bearer->IsDead(); ++shot) shoot(bearer->Head->Position());
  ASSERT_TRUE(bearer->IsDead()) << "the bandit is down";
  for (int frame = 0; frame < 10; ++frame)
    for (const Ref<engine::SceneObject>& dropped : bearer->droppedBelongings)
      if (dropped && dropped->Layer() != engine::physics::kIgnoreRaycastLayer)
        shoot(dropped->Position());
  Step(kSecond / 2);
  SaveShot("loose-hits-1-after");
  EXPECT_GT(loose, 2) << "shots struck the helmet, the bandit and a falling gun";
  EXPECT_GT(standing, 0) << "a shot struck the wall behind a gun";
  TakeReports();
}

// The first shot at a fence of the first level sets it loose, and the fence stands: the shot's mark
// stays on it, as on any cover. A shot at it while a blast throws it raises a puff and leaves no
// mark, which would hang in the air where the fence was struck.
TEST_F(SceneShotsTest, AFenceKeepsTheMarkOfAShotWhileItStandsAndTakesNoneWhileThrown) {
  PlayFirstLevel();
  engine::SceneObject* fence = nullptr;
  for (InteractiveObject* prop : engine::FindComponents<InteractiveObject>())
    if (prop->Object().Name() == "Fence") fence = &prop->Object();
  ASSERT_TRUE(fence) << "the first level has a fence";
  auto& physics = *Root().TryFindServiceDebug<PhysicsController>();
  // A player shot from 3 m before the fence's middle and 1 m above it; where it struck the fence.
  const auto shoot = [&]() -> std::optional<engine::RaycastHit> {
    const engine::Vec3 to = fence->Position() + fence->Up() * 0.5f;
    const engine::Vec3 from = to + engine::Vec3(0, 1, -3);
    ShotArgs shot{.originalRay = {from, glm::normalize(to - from)},
                  .sourceMob = Ref<MobController>(&Player())};
    if (!physics.Raycast(shot) || &shot.raycastHits.front().collider->Object() != fence)
      return std::nullopt;
    physics.HandleHeroShot(shot);
    Step();
    return shot.raycastHits.front();
  };
  SaveShot("fence-shot-0-before");
  const std::optional<engine::RaycastHit> first = shoot();
  ASSERT_TRUE(first) << "the shot strikes the fence first";
  engine::Rigidbody* body = fence->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body && !body->IsKinematic()) << "the shot set the fence loose";
  const engine::Vec3 onTheFence = fence->InverseTransformPoint(first->point);
  StepSeconds(1);
  SaveShot("fence-shot-1-standing");
  EXPECT_LT(glm::distance(fence->TransformPoint(onTheFence), first->point), 0.05f)
      << "the fence stands";
  EXPECT_EQ(PocksNear(first->point), 1) << "the mark stays on the fence";

  // The push of a blast, which carries the fence well clear of the first mark.
  body->AddImpulse(engine::Vec3(0, 20, 60));
  Step(6);
  const std::optional<engine::RaycastHit> thrown = shoot();
  ASSERT_TRUE(thrown) << "a shot strikes the fence as it is thrown";
  EXPECT_GT(ParticlesNear(thrown->point), 0) << "the shot raised its puff";
  EXPECT_EQ(PocksNear(thrown->point), 0) << "a mark on the thrown fence";
  SaveShot("fence-shot-2-thrown");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(SceneShotsTest, WallsStopShotsShieldsTakeHitsAndBarrelsSetEachOtherOff) {
  PlaySecondLevel();
  StatsHolder& gun = *Player().StatsHolder;
  gun.GetStat(GameStats::Damage).SetInitialValue(10);
  gun.GetStat(GameStats::HeadshotMultiplier).SetInitialValue(2.5f);

  // The gunner behind the west wall, shot at through it, then over it in the head.
  MobController& west = Nearest("gunner", {-3.6f, 0, 14});
  west.Health()->SetInitialValue(25);
  EXPECT_EQ(Shoot({-3.6f, 0.6f, 10}, {-3.6f, 0.6f, 20}), "Wall");
  EXPECT_EQ(Hp(west), 25) << "the wall stops the shot";
  ShootTheHead(west);
  EXPECT_TRUE(west.IsDead()) << "10 x 2.5 takes 25";

  // The east gunner's two shields take a hit each, whatever it deals.
  MobController& east = Nearest("gunner", {3.6f, 0, 15});
  east.Health()->SetInitialValue(100);
  east.StatsHolder->GetStat(ZavuduGameMainGameStats::Shields).SetInitialValue(2);
  for (float expected : {100.f, 100.f, 75.f}) {
    ShootTheHead(east);
    EXPECT_EQ(Hp(east), expected);
  }

  // A critter has no fighter, and is hurt all the same.
  MobController& chick = Nearest("chick", {-1.8f, 0, 6});
  ASSERT_FALSE(chick.fighter);
  const float before = Hp(chick);
  const engine::Vec3 at = chick.Instance()->Position() + engine::Vec3(0, 0.15f, 0);
  Shoot(at + engine::Vec3(0, 2, -2), at);
  EXPECT_LT(Hp(chick), before);

  // The west barrel of the pair goes off at once and the other 0.4 s later.
  std::vector<engine::SceneObject*> barrels;
  for (Exploder* barrel : engine::FindComponents<Exploder>()) barrels.push_back(&barrel->Object());
  ASSERT_EQ(barrels.size(), 2u);
  std::sort(barrels.begin(), barrels.end(),
            [](auto* a, auto* b) { return a->Position().x < b->Position().x; });
  const engine::Vec3 first = barrels[0]->Position();
  EXPECT_EQ(Shoot(first + engine::Vec3(0, 1.5f, -2), first + engine::Vec3(0, 0.55f, 0)), "Barrel");
  const auto going = [&] {
    int active = 0;
    for (engine::SceneObject* barrel : barrels) active += barrel->ActiveInHierarchy() ? 1 : 0;
    return active;
  };
  EXPECT_FALSE(barrels[0]->ActiveInHierarchy());
  EXPECT_EQ(going(), 1);
  StepSeconds(0.35);
  EXPECT_EQ(going(), 1);
  StepSeconds(0.1);
  EXPECT_EQ(going(), 0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
