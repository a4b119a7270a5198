#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// Each weapon of the starter content in the first level of the real game, fired by holding the aim
// button and lifting the finger, until the game's own states reload it.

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

  /// The aim button, when a finger can reach it.
  static const engine::Control* AimButton() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    const engine::Control* button = aim && aim->Button ? aim->Button.Get() : nullptr;
    return button && engine::TouchPointOf(*button) ? button : nullptr;
  }

  /// Puts the item in the hero's hands, and waits for it to show.
  void Equip(int32_t itemId) {
    Root().TryFindServiceDebug<PlayerMobHolder>()->EquipOnMobDebug(itemId);
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& [slot, item] : Player().Items)
        if (item && item->Id == itemId) return true;
      return false;
    }));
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

}  // namespace
}  // namespace zavudu::testing
