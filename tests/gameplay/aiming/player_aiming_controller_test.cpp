/*
 * Drives the aim through presses, releases and stepped time, and checks when it is on, how far the
 * zoom has come and which events are heard. Press and Release feed the touch input and step a
 * frame so that the controller sees the change. Press then sets the user's wish and has the
 * controller work out its state again. The wish, the permission to aim and the locks together
 * decide whether the aim is on.
 */
#include "gameplay/aiming/player_aiming_controller.h"

#include "core/input/input_manager.h"
#include "engine/input/input.h"
#include "gameplay/aiming/aim_events.h"
#include "gameplay/aiming/release_input_observer.h"
#include "gameplay/mobs/zavudu_developer_settings.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

class PlayerAimingControllerTest : public testing::CoreTest {
 protected:
  PlayerAimingControllerTest() {
    level_->GetSharedObject<InputManager>();
    aiming_ = level_->GetSharedObject<PlayerAimingController>();
    aiming_->aimingDuration = 0.5f;
    // The event carries its state in a static field, so it is read while the event is being
    // raised; the string then keeps both the order and the number of changes.
    level_->events.Subscribe<AimChangedEvent>(
        this, [this] { heard_ += AimChangedEvent::isAiming ? "on " : "off "; });
    Step();
  }

  /// A finger held on the aim button: it presses and turns the aim on, as the button does.
  void Press() {
    input_.PressTouch(0, {540, 300});
    Step();
    aiming_->userAiming_ = true;
    aiming_->UpdateAiming();
  }
  void Release() {
    input_.ReleaseTouch(0);
    Step();
  }

  engine::Input& input_ = engine::Get<engine::Input>();
  Ref<Context> level_ = CreateLevelContext();
  Ref<PlayerAimingController> aiming_;
  std::string heard_;
};

TEST_F(PlayerAimingControllerTest, ZoomsInOverTheAimTimeAndOutOnRelease) {
  Press();
  EXPECT_TRUE(aiming_->IsAiming());
  StepSeconds(0.3);
  // 0.3 of the 0.5 seconds is 0.6; the tolerance leaves room for a frame more or less.
  EXPECT_NEAR(aiming_->Progress(), 0.6f, 0.04f);
  StepSeconds(0.3);
  EXPECT_EQ(aiming_->Progress(), 1);
  Release();
  EXPECT_FALSE(aiming_->IsAiming());
  // Zooming out with no time of its own takes the next frame.
  Step();
  EXPECT_EQ(aiming_->Progress(), 0);
  EXPECT_EQ(heard_, "on off ");
}

TEST_F(PlayerAimingControllerTest, TheLockHoldsTheAimUntilItRunsOut) {
  Press();
  StepSeconds(0.6);
  // The lock counts from here, not from the release: about 0.4 seconds have gone at the second
  // check, under 0.45, and about 0.5 at the last.
  aiming_->lockAimDuration = 0.45f;
  StepSeconds(0.2);
  Release();
  EXPECT_TRUE(aiming_->IsAiming());
  StepSeconds(0.2);
  EXPECT_TRUE(aiming_->IsAiming());
  StepSeconds(0.1);
  EXPECT_FALSE(aiming_->IsAiming());
}

TEST_F(PlayerAimingControllerTest, TheLockAimSwitchHoldsTheAimThroughReleaseAndDisallowing) {
  ZavuduDeveloperSettings::lockAim = true;
  Press();
  Release();
  aiming_->SetAllowAiming(false);
  StepSeconds(1);
  EXPECT_TRUE(aiming_->IsAiming());
  // The switch is static, so it must be off again before other tests run. Changing it raises
  // nothing by itself, hence the call to UpdateAiming.
  ZavuduDeveloperSettings::lockAim = false;
  aiming_->UpdateAiming();
  EXPECT_FALSE(aiming_->IsAiming());
  EXPECT_EQ(heard_, "on off ");
}

TEST_F(PlayerAimingControllerTest, DisallowingDropsTheAim) {
  Press();
  aiming_->SetAllowAiming(false);
  EXPECT_FALSE(aiming_->IsAiming());
  // The finger is still down and the user's wish still set, so allowing the aim brings it back
  // without a new press.
  aiming_->SetAllowAiming(true);
  EXPECT_TRUE(aiming_->IsAiming());
}

TEST_F(PlayerAimingControllerTest, ANegativeZoomOutTimeFollowsTheGunsAimTime) {
  aiming_->aimingOutDuration = -1;
  Press();
  StepSeconds(0.6);
  Release();
  StepSeconds(0.25);
  // Half of the 0.5 seconds of zooming in has passed, so half of the zoom is left. The field
  // itself must stay negative, as the next line checks.
  EXPECT_NEAR(aiming_->Progress(), 0.5f, 0.05f);
  EXPECT_EQ(aiming_->aimingOutDuration, -1);
}

TEST_F(PlayerAimingControllerTest, TheReleaseObserverRaisesOnceWhenTheFingerLifts) {
  int released = 0;
  level_->GetSharedObject<ReleaseInputObserver>()->Released.Subscribe(this, [&] { ++released; });
  Press();
  Step(3);
  EXPECT_EQ(released, 0);
  Release();
  Step(3);
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace zavudu
