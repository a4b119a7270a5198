#include <cmath>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "support/app/game_test.h"
#include "tables/economy/item_tables.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/widgets/ui_drag_panel.h"

// The weapon trial in the real game: the offered weapon turns in its window, by itself and under a
// finger.

namespace zavudu::testing {
namespace {

/// The Storm gun, which the second stage's boss level offers for a trial.
constexpr int32_t kStormGun = 2009;

class TryWeaponGameTest : public GameTest {
 protected:
  /// A new launch whose campaign stands after seven won levels, before the eighth, which offers
  /// the Storm gun.
  void LaunchBeforeTheTrial() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 7);
    RelaunchGame();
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

}  // namespace
}  // namespace zavudu::testing
