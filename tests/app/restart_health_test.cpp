#include "engine/scene/scenes.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/stats/stat_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

// A wave restarted from its restart button starts again with the health that the hero brought into
// it: the hits taken since are undone, and nothing more is healed.

namespace zavudu::testing {
namespace {

class RestartHealthTest : public GameTest {
 protected:
  /// The hero's health in the wave playing now.
  float Health() { return Root().TryFindServiceDebug<MobsManager>()->Player()->Health()->Value(); }

  /// The hero brings `fraction` of his health into the first wave, as if he had left the last one
  /// so, and the wave plays.
  void PlayWounded(float fraction) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    const auto campaign =
        Permanent()->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
    SetMobHealthCommand wounded;
    wounded.mobId = campaign->SelectedHero();
    wounded.healthProgress = fraction;
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(wounded);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  }

  /// Taps the restart button and says yes, as a player does, and waits for the wave to play again.
  void Restart() {
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    ASSERT_TRUE(shooting && shooting->restartButton);
    ASSERT_TRUE(
        StepUntil([&] { return engine::TouchPointOf(*shooting->restartButton).has_value(); }, 300));
    engine::testing::Tap(*shooting->restartButton);
    Step(2);
    const auto window = engine::FindComponent<UIRestartLevelWidnowHierarchy>();
    ASSERT_TRUE(window && window->confirmButton);
    engine::testing::Tap(*window->confirmButton->Button);
    ASSERT_TRUE(StepUntil([this] { return !Playing(); }, 600)) << "the wave was left";
    ASSERT_TRUE(PlayUntil([this] { return Playing(); })) << "and plays again";
  }

  /// Hits the hero for half the health that he brought; returns that health.
  float HitHalf() {
    const float brought = Health();
    Root()
        .TryFindServiceDebug<MobsManager>()
        ->Player()
        ->GetContext()
        ->GetSharedObject<EnemyShootingController>()
        ->ShootPlayer(brought / 2);
    Step(2);
    return brought;
  }

  void TakeAtlasReport() {
    for (const ExceptionArgs& report : TakeReports())
      EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
  }
};

TEST_F(RestartHealthTest, ARestartedWaveStartsWithTheHealthTheHeroBroughtIntoIt) {
  PlayWounded(0.5f);
  const float full = Root().TryFindServiceDebug<MobsManager>()->Player()->Health()->InitialValue();
  const float brought = HitHalf();
  ASSERT_EQ(brought, full / 2);
  ASSERT_LT(Health(), brought) << "the hero was hit";
  Restart();
  EXPECT_EQ(Health(), brought);
  TakeAtlasReport();
}

// A game closed in the middle of a wave opens on it with the same health as a restart gives.
TEST_F(RestartHealthTest, AGameClosedInTheMiddleOfAWaveOpensWithTheHealthTheHeroBroughtIntoIt) {
  PlayWounded(0.5f);
  const float brought = HitHalf();
  ASSERT_LT(Health(), brought);
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  EXPECT_EQ(Health(), brought);
  TakeAtlasReport();
}

}  // namespace
}  // namespace zavudu::testing
