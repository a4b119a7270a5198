#include <cmath>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/item_tables.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/widgets/ui_drag_panel.h"

// The weapon trial in the real game: the offered weapon turns in its window, by itself and under a
// finger, and the wave's start tells how the gun in hand fires.

namespace zavudu::testing {
namespace {

/// The Storm gun, which the second stage's boss level offers for a trial.
constexpr int32_t kStormGun = 2009;
/// The crank gun that a player holds in that level without the trial.
constexpr int32_t kCrankGun = 2004;
/// The gold pistols, which the second stage's second level offers.
constexpr int32_t kGoldPistols = 2007;
/// The twin pistols held there without them.
constexpr int32_t kTwinPistols = 2002;
/// The slot of the weapon in the hands.
constexpr int32_t kWeaponSlot = 2;

constexpr const char* kReleaseHint =
    "Drag to look, hold to aim, let go to fire\nOut of the scope, cover keeps you safe";
constexpr const char* kHoldHint =
    "Drag to look, hold to aim and fire\nLet go to stop, cover keeps you safe";
constexpr const char* kAutoHint =
    "Drag to look, hold to aim at a bandit\nThese pistols fire on their own";

class TryWeaponGameTest : public GameTest {
 protected:
  /// A new launch whose campaign stands after `levels` won levels: by default seven, before the
  /// eighth, which offers the Storm gun. The first starts the game and plays into its first wave.
  void LaunchBeforeTheTrial(int32_t levels = 7) {
    if (!started_) {
      started_ = true;
      StartGame();
      ASSERT_TRUE(GiveConsent());
      ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    }
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levels);
    RelaunchGame();
  }

  /// The text of the hint to aim while the wave's start shows it; empty otherwise.
  static std::string StartHint() {
    const auto* start = engine::FindComponent<UILevelStartWidgetsHierarchy>();
    if (!start || !start->Object().ActiveInHierarchy() || !start->tapAimLabel) return {};
    return start->tapAimLabel->GetText();
  }

  /// The item id of the weapon in the player's hands; 0 without one.
  int32_t HeldWeapon() {
    const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
    if (!holder || !holder->Mob) return 0;
    for (const auto& [slot, item] : holder->Mob->Items)
      if (item && item->Slot.Id() == kWeaponSlot) return item->Id;
    return 0;
  }

  /// The trial's window once it has faded in; null before.
  static UITryWeaponHierarchy* ShownTrial() {
    auto* trial = engine::FindComponent<UITryWeaponHierarchy>();
    if (!trial || !trial->Object().ActiveInHierarchy()) return nullptr;
    const auto* fade = trial->Object().GetComponent<engine::CanvasGroup>();
    return fade && fade->Alpha() < 1 ? nullptr : trial;
  }

  /// The turn, in degrees, of the live preview's model about its upright axis; NaN without one.
  static float PreviewAngle() {
    engine::SceneObject* camera = engine::FindObject("InventorySnapshotCamera");
    engine::SceneObject* container = camera ? camera->Find("Camera/Container") : nullptr;
    return container ? container->LocalEuler().y : NAN;
  }

  /// From `from` to `to` the short way round, in (-180, 180].
  static float Turned(float from, float to) {
    const float turn = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return turn == -180 ? 180 : turn;
  }

 private:
  bool started_ = false;
};

TEST_F(TryWeaponGameTest, AWeaponPhotographedBeforeTurnsLiveByItselfAndUnderADrag) {
  LaunchBeforeTheTrial();
  // The gun's still shot is taken first, as the armory's grid or the shop takes it, once the
  // game's services and content are up.
  ASSERT_TRUE(
      StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
  const auto snapshots = Permanent()->GetSharedObject<InventorySnapshotManager>();
  engine::RawImage& still = engine::SceneObject::Create("Still").AddComponent<engine::RawImage>();
  ASSERT_TRUE(snapshots->ApplySnapshot(Permanent()->content->Get<ItemEntry>(kStormGun), still,
                                       nullptr, false, false));
  ASSERT_TRUE(StepUntil([&] { return bool(snapshots->CachedShot(kStormGun)); }, 120));
  ASSERT_FALSE(engine::FindComponent<UITryWeaponHierarchy>()) << "the trial came before the shot";

  UITryWeaponHierarchy* trial = nullptr;
  // Stepped, not played: the tests' player would say no to the offer as soon as he reaches it.
  ASSERT_TRUE(StepUntil([&] { return (trial = ShownTrial()) != nullptr; }));
  // Its own render is shown, and the still stays in the cache for the still pictures.
  EXPECT_EQ(snapshots->CachedShot(kStormGun).get(), still.GetTexture().get());
  ASSERT_TRUE(trial->weaponArt->GetTexture());
  EXPECT_NE(trial->weaponArt->GetTexture().get(), still.GetTexture().get());

  // By itself it turns 50 degrees a second.
  const float start = PreviewAngle();
  ASSERT_FALSE(std::isnan(start)) << "no live preview";
  StepSeconds(1);
  EXPECT_NEAR(Turned(start, PreviewAngle()), -50, 2);

  // A finger 100 pixels to the right turns it back 30 degrees from where it stood, and holds it.
  const std::optional<engine::Vec2> from = engine::TouchPointOf(*trial->dragPanel);
  ASSERT_TRUE(from);
  auto& input = engine::Get<engine::Input>();
  input.PressTouch(0, *from);
  Step(2);
  const float pressed = PreviewAngle();
  input.MoveTouch(0, *from + engine::Vec2(100, 0));
  Step(2);
  EXPECT_NEAR(Turned(pressed, PreviewAngle()), -30, 0.5f);
  StepSeconds(0.5);
  EXPECT_NEAR(Turned(pressed, PreviewAngle()), -30, 0.5f) << "it turned on under the finger";
  // 100 pixels to the left of the press turns it the other way, and on from there once let go.
  input.MoveTouch(0, *from - engine::Vec2(100, 0));
  Step(2);
  EXPECT_NEAR(Turned(pressed, PreviewAngle()), 30, 0.5f);
  input.ReleaseTouch(0);
  Step();
  const float released = PreviewAngle();
  StepSeconds(1);
  EXPECT_NEAR(Turned(released, PreviewAngle()), 50, 2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The hint at a wave's start names the gun in the player's hands and says how it fires, the gun
// tried for the level or the one he brought: the Storm gun and the crank gun of 2-4 fire while the
// scope is held, and the gold pistols of 2-2 fire on a release, as the twin pistols there do.
TEST_F(TryWeaponGameTest, TheStartHintSaysHowTheGunInHandFires) {
  struct Case {
    int32_t levels;
    bool tried;
    int32_t weapon;
    const char* name;
    const char* hint;
  };
  const Case cases[] = {{7, true, kStormGun, "Storm gun", kHoldHint},
                        {7, false, kCrankGun, "Crank gun", kHoldHint},
                        {5, true, kGoldPistols, "Gold pistols", kReleaseHint},
                        {5, false, kTwinPistols, "Twin pistols", kReleaseHint}};
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "after " << each.levels << " levels, tried " << each.tried);
    LaunchBeforeTheTrial(each.levels);
    UITryWeaponHierarchy* trial = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (trial = ShownTrial()) != nullptr; }));
    const engine::Control& answer =
        each.tried ? *trial->tryButton->Button : *trial->declineButton->mainButton;
    ASSERT_TRUE(StepUntil([&] { return engine::TouchPointOf(answer).has_value(); }, 120));
    engine::testing::Tap(answer);
    // The ad plays to its end, and the gun is in hand when the wave's start shows.
    ASSERT_TRUE(StepUntil([&] { return !ShownTrial() && !StartHint().empty(); }, 1800));
    StepSeconds(1);
    EXPECT_EQ(HeldWeapon(), each.weapon);
    EXPECT_EQ(StartHint(), std::string("In hand: ") + each.name + "\n" + each.hint);
    SaveShot("start-hint-" + std::to_string(each.weapon));
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }
}

// A gun put in the hands while the wave's start shows, which fires otherwise than the one before,
// turns the hint to it, its name too: the Storm gun taken up in the auto pistols' stage 3-1.
TEST_F(TryWeaponGameTest, TheStartHintFollowsAGunTakenUpWhileItShows) {
  StartAndPlay();
  PlayOnFrom(8);
  SaveShot("start-hint-3-1");
  EXPECT_EQ(StartHint(), std::string("In hand: Twin pistols\n") + kAutoHint);
  Root().TryFindServiceDebug<PlayerMobHolder>()->EquipOnMobDebug(kStormGun);
  ASSERT_TRUE(StepUntil([&] { return HeldWeapon() == kStormGun; }, 600));
  Step();
  EXPECT_EQ(StartHint(), std::string("In hand: Storm gun\n") + kHoldHint);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
