/*
 * Raises damage and explosion events in a level context and records which vibrations
 * HapticsObserver asks for, with a recording controller in place of the device's.
 */
#include "gameplay/shooting/haptics_observer.h"

#include "core/context/context.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/shooting/shooting_events.h"
#include "services/haptics/haptic_controller.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

class RecordingHaptics final : public Tracked, public IHapticController {
 public:
  std::string felt;

 protected:
  void ActuallyVibrate(PresetType preset) override { felt += ToString(preset) + " "; }
};

class HapticsObserverTest : public testing::CoreTest {
 protected:
  HapticsObserverTest() {
    // The switch is static, so the destructor turns it off again for the tests that follow.
    IHapticController::Enabled = true;
    haptics_ = root_->shared.AddAlias<RecordingHaptics, IHapticController>();
    // The observer lives in the permanent context, so the events must be raised in the level's
    // parents to reach it.
    permanent_->GetSharedObject<HapticsObserver>();
  }
  ~HapticsObserverTest() override { IHapticController::Enabled = false; }

  void Damage(bool explosion) {
    // The event's arguments are static and are read by its handlers, so they are set before it is
    // raised.
    MobWasDamagedEvent::args = {.explosion = explosion};
    level_->InvokeEventInParents<MobWasDamagedEvent>();
  }

  Ref<RecordingHaptics> haptics_;
  Ref<Context> level_ = CreateLevelContext();
};

TEST_F(HapticsObserverTest, HitsBuzzLightlyUnlessFromABlastAndBlastsHeavily) {
  Damage(false);
  Damage(true);
  level_->InvokeEventInParents<ExplosionGlobalEvent>();
  EXPECT_EQ(haptics_->felt, "LightImpact HeavyImpact ");
}

}  // namespace
}  // namespace zavudu
