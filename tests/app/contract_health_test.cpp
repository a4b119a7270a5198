#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/contracts/ui_contracts_views.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/app/wave_countdown.h"
#include "support/engine/touches.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/waves/ui_wave_start_widget.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"

// The campaign's selected hero plays a contract as he left the campaign, wounded or not, and leaves
// each of its waves with the health that he ends it with. A fall there is not stored: every way
// that starts the wave over starts it with the health that he began it with, and the campaign
// finds him as the last wave won left him; only the paid continue brings him back in the wave as
// it was.

namespace zavudu::testing {
namespace {

/// A hero of the first chapter, whom the campaign does not select by itself.
constexpr int32_t kMira = 2;

class ContractHealthTest : public GameTest {
 protected:
  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as contract-health-NAME.png.
  void Shot(const std::string& name) { SaveShot("contract-health-" + name); }

  MobsManager& Mobs() { return *Root().TryFindServiceDebug<MobsManager>(); }
  /// The player's health as a share of his full health.
  float Health() { return Mobs().Player()->Health()->FromInitialProgress(); }
  /// The health that the player's hero has stored, as a share of his full health.
  double Stored() {
    const int32_t hero = Mobs().Player()->HeroId();
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<ZavuduMobSharedModel>(hero)
        ->Hp();
  }
  /// The enemies of the wave in play who are down.
  int64_t EnemiesDown() {
    return std::ranges::count_if(Mobs().EnemyMobs(), [](const auto& mob) { return mob->IsDead(); });
  }

  /// The contract's wave `index` plays.
  bool PlayingWave(int index) {
    return PlayUntil([&] {
      const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
      return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract &&
             scene->levelArgs.levelIndex == index;
    });
  }

  /// An enemy hits the player for `share` of his full health.
  void Hit(float share) {
    const auto player = Mobs().Player();
    player->GetContext()->GetSharedObject<EnemyShootingController>()->ShootPlayer(
        player->Health()->InitialValue() * share);
    Step(2);
  }

  /// The player is shot dead and the defeat screen comes in, ready for a tap; null otherwise.
  UILevelFailedHierarchy* Die() {
    if (!LetAnEnemyKillThePlayer()) return nullptr;
    UILevelFailedHierarchy* failed = nullptr;
    const bool shown = StepUntil([&] {
      for (UILevelFailedHierarchy* view : engine::FindComponents<UILevelFailedHierarchy>())
        if (view->Object().Name() == "LevelFailed") failed = view;
      return failed && failed->Object().ActiveInHierarchy() && failed->restartButton &&
             engine::TouchPointOf(*failed->restartButton) && failed->continueButton &&
             engine::TouchPointOf(*failed->continueButton->Button);
    });
    return shown ? failed : nullptr;
  }

  /// Taps the contract card's "Continue" on the contracts list once a finger reaches it.
  void ContinueFromTheList(const std::string& shot) {
    UIContractsItemHierarchy* card = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
          for (UIContractsItemHierarchy* each : engine::FindComponents<UIContractsItemHierarchy>())
            if (each->continueButton && each->continueButton->Object().ActiveInHierarchy() &&
                engine::TouchPointOf(*each->continueButton->Button))
              card = each;
          return card != nullptr;
        },
        600))
        << "the list offers the contract's Continue";
    EXPECT_EQ(card->stagesProgress->GetText(), "1/2 waves");
    Shot(shot);
    engine::testing::Tap(*card->continueButton->Button);
    ASSERT_TRUE(PlayingWave(1)) << "the lost wave plays again";
  }
};

TEST_F(ContractHealthTest, TheSelectedHeroPlaysWoundedAndLeavesEachWaveWithHisHealth) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  RelaunchGame();
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  commands->Add(SelectHeroCommand{.mobId = kMira});
  commands->Add(SetMobHealthCommand{.mobId = kMira, .healthProgress = 0.6f});
  ContractData* contract = contracts()->FindContract(FirstPlainContract());
  ASSERT_TRUE(contract);
  ASSERT_EQ(contract->LevelsCount(), 2);
  TakeContract(*Mobs().Player()->GetContext(), *contract);
  ASSERT_TRUE(PlayingWave(0));
  EXPECT_EQ(Mobs().Player()->Entry.Id(), kMira) << "the campaign's hero plays the contract";
  EXPECT_NEAR(Health(), 0.6f, 1e-3f) << "as wounded as he left the campaign";
  Shot("wounded-hero");
  Hit(0.1f);
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  const float left = Health();
  EXPECT_NEAR(left, 0.5f, 1e-3f);
  Step();
  EXPECT_NEAR(Stored(), left, 1e-4) << "the wave's end stores the health he won it with";
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayingWave(1));
  EXPECT_EQ(Mobs().Player()->Entry.Id(), kMira);
  EXPECT_NEAR(Health(), left, 1e-3f) << "the next wave starts as the one before left him";
  for (const ExceptionArgs& report : TakeReports())
    EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
}

// Each wave of a contract opens as a campaign's wave does after the first: the countdown, which
// tells the health that the hero brings into it, under the wave's plate with its contract's name.
TEST_F(ContractHealthTest, EachWaveOpensWithTheCountdownThatTellsTheHealthHeBringsIntoIt) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  RelaunchGame();
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(SelectHeroCommand{.mobId = kMira});
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      SetMobHealthCommand{.mobId = kMira, .healthProgress = 0.6f});
  ContractData* contract = contracts()->FindContract(FirstPlainContract());
  ASSERT_TRUE(contract);
  TakeContract(*Mobs().Player()->GetContext(), *contract);
  for (const int wave : {0, 1}) {
    SCOPED_TRACE(Format("wave {0}", wave + 1));
    std::string note;
    const bool counted = StepUntil([&] { return WaveCountdownNumber() == "3"; }, 1200);
    const auto view = engine::FindComponent<UIWaveCountdownHierarchy>();
    if (counted && view->healthNote && view->healthNote->Object().ActiveInHierarchy())
      note = view->healthNote->GetText();
    const auto plate = engine::FindComponent<UIWaveStartWidgetHierarchy>();
    const std::string title = counted && plate && plate->stageTitle->Object().ActiveInHierarchy()
                                  ? plate->stageTitle->GetText()
                                  : "";
    if (counted) Shot(Format("countdown-{0}", wave + 1));
    ASSERT_TRUE(PlayingWave(wave));
    const int32_t slot =
        Root().TryFindServiceDebug<LevelSceneController>()->levelArgs.contractIndex;
    EXPECT_EQ(title, contracts()->ContractName(slot)) << "the wave's plate names its contract";
    EXPECT_TRUE(counted) << "the wave was counted down";
    EXPECT_EQ(note, Format(UiText("UI_WaveCountdown_HealthCarried"), wave == 0 ? 60 : 50));
    if (wave == 1) break;
    Hit(0.1f);
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    engine::testing::Tap(*claim);
  }
  for (const ExceptionArgs& report : TakeReports())
    EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
}

TEST_F(ContractHealthTest, AFallInAContractIsNotStoredAndEachWayBackStartsTheWaveAsItBegan) {
  StartAndPlay();
  ContractData* contract = TakeTheFirstContract();
  ASSERT_TRUE(contract);
  ASSERT_EQ(contract->LevelsCount(), 2);
  ASSERT_TRUE(PlayingWave(0));
  Hit(0.07f);
  ASSERT_LT(Health(), 1) << "the first wave is won wounded";
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  const float left = Health();
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayingWave(1));
  EXPECT_NEAR(Health(), left, 1e-3f) << "a contract's wave starts as the one before left him";
  Shot("wave-2");

  // The paid continue brings the hero back whole in the wave as it stood: who was down stays
  // down.
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::any_of(Mobs().EnemyMobs(), [](const auto& mob) { return mob->Instance(); });
  }));
  for (const auto& mob : Mobs().EnemyMobs()) {
    if (!mob->Instance() || mob->Boss()) continue;
    DamageArgs kill{.targetMob = mob.get(), .damage = 1e6f};
    mob->TryApplyDamage(kill);
    break;
  }
  ASSERT_EQ(EnemiesDown(), 1);
  UILevelFailedHierarchy* failed = Die();
  ASSERT_TRUE(failed);
  Shot("failed");
  EXPECT_NEAR(Stored(), left, 1e-4) << "his fall is not stored";
  EXPECT_EQ(failed->continueButton->Label->GetText(), "Continue");
  engine::testing::Tap(*failed->continueButton->Button);
  // The ad's placeholder plays for three seconds, then pays.
  StepSeconds(4);
  ASSERT_TRUE(PlayingWave(1));
  EXPECT_EQ(Health(), 1);
  EXPECT_EQ(EnemiesDown(), 1) << "the paid continue keeps the wave as it stood";

  // The retry starts the wave over, with the health that he began it with.
  failed = Die();
  ASSERT_TRUE(failed);
  engine::testing::Tap(*failed->restartButton);
  ASSERT_TRUE(StepUntil([this] { return !Playing(); }, 600));
  ASSERT_TRUE(PlayingWave(1));
  EXPECT_NEAR(Health(), left, 1e-3f) << "after the retry";
  EXPECT_EQ(EnemiesDown(), 0) << "the retried wave starts over";

  // Back to the contracts list, and its Continue.
  ASSERT_TRUE(Die());
  PressBack();
  ContinueFromTheList("list");
  EXPECT_NEAR(Health(), left, 1e-3f) << "after the way back and the list's Continue";
  EXPECT_EQ(EnemiesDown(), 0);
  Shot("continued");

  // The game closed on the defeat opens on the campaign, in play, with the hero as the won wave
  // left him; the contract, taken up again as the list's Continue takes it, plays its lost wave.
  ASSERT_TRUE(Die());
  const int32_t slot = contract->slotIndex();
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  EXPECT_EQ(Root().TryFindServiceDebug<LevelSceneController>()->levelArgs.type,
            GameStateEnum::Campaign);
  EXPECT_NEAR(Stored(), left, 1e-4) << "after a relaunch";
  EXPECT_NEAR(Health(), left, 1e-3f)
      << "the campaign's wave starts as the contract's won wave left him";
  const auto contracts = Permanent()->GetSharedObject<ContractLevelsProvider>();
  ASSERT_TRUE(contracts->FindContract(slot));
  TakeContract(*Mobs().Player()->GetContext(), *contracts->FindContract(slot));
  ASSERT_TRUE(PlayingWave(1));
  EXPECT_NEAR(Health(), left, 1e-3f) << "after a relaunch";
  for (const ExceptionArgs& report : TakeReports())
    EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
