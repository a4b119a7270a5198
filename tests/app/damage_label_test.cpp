#include <algorithm>
#include <string>

#include "drive/small_texts.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "ui/battle/hud/ui_player_health.h"

// The health just lost, "-1" beside the health bar, after one enemy hit: whole through its shake
// and its second's hold, gone a second later, and not a faint ghost on the way for more than a
// moment, with the scope up or down and at sixty frames a second or three.

namespace zavudu::testing {
namespace {

/// The shake and the hold, in seconds, through which the number shows whole.
constexpr double kWhole = 1.4;
/// And the fade that follows them.
constexpr double kFade = 1;
/// The longest time, in seconds, that the number may stand at under a quarter of its strength,
/// where easing the fade out left it so for half a second.
constexpr double kLongestGhost = 0.15;

class DamageLabelTest : public GameTest {
 protected:
  struct Case {
    const char* name;
    double frame;
    bool scoped;
  };

  /// One enemy hit, as an enemy's shot deals it, and the number's strength until it has gone.
  void CheckOneHit(const Case& each) {
    SCOPED_TRACE(each.name);
    MobController& player = *Root().TryFindServiceDebug<MobsManager>()->Player();
    engine::Text& label = *engine::FindComponent<UIPlayerHealthHierarchy>()->damageLabel;
    ASSERT_EQ(label.Alpha(), 0) << "no number before the hit";
    if (each.scoped) {
      ASSERT_NO_FATAL_FAILURE(RaiseTheScope());
    }
    clock_.SetFrameSeconds(each.frame);
    const float before = player.Health()->Value();
    player.GetContext()->GetSharedObject<EnemyShootingController>()->ShootPlayer(1);
    ASSERT_LT(player.Health()->Value(), before) << "the hit took health";
    EXPECT_EQ(label.GetText(), "-1");
    double ghost = 0;
    for (double after = each.frame; after < kWhole + kFade + 2 * each.frame; after += each.frame) {
      Step();
      const float alpha = label.Alpha();
      if (after < kWhole - 0.01) {
        EXPECT_EQ(alpha, 1) << after << " s after the hit";
      } else if (after > kWhole + kFade + 0.01) {
        EXPECT_EQ(alpha, 0) << after << " s after the hit";
      }
      if (alpha > 0 && alpha < 0.25f) ghost += each.frame;
    }
    // At three frames a second, one frame may fall in that moment.
    EXPECT_LE(ghost, std::max(kLongestGhost, each.frame) + 0.01) << "seconds of a faint number";
    StepSeconds(2);
    EXPECT_EQ(label.Alpha(), 0) << "and it stays gone";
    for (const std::string& line : drive::SmallTexts(1))
      EXPECT_EQ(line.find("Panel/Damage"), std::string::npos) << line;
    ASSERT_EQ(player.Health()->Value(), before - 1) << "one hit, and no other";
    clock_.SetFrameSeconds(1.0 / 60);
    if (each.scoped) {
      // Down without a shot, which would set the enemies firing.
      PressBack();
      engine::Get<engine::Input>().ReleaseTouch(0);
    }
    StepSeconds(0.5);
  }
};

TEST_F(DamageLabelTest, AHitsNumberIsWholeForASecondAndGoneASecondLaterWithNoGhostBetween) {
  StartAndPlay();
  StepSeconds(1);
  for (const Case& each :
       {Case{"open, 60 Hz", 1.0 / 60, false}, Case{"open, 3 Hz", 1.0 / 3, false},
        Case{"scoped, 60 Hz", 1.0 / 60, true}, Case{"scoped, 3 Hz", 1.0 / 3, true}})
    ASSERT_NO_FATAL_FAILURE(CheckOneHit(each));
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
