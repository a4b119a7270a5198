#include <cstdlib>
#include <glm/geometric.hpp>
#include <mutex>
#include <utility>

#include "core/context/context.h"
#include "engine/base/console.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/items/item_window_views.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/money/money_utils.h"
#include "model/schema/campaign_models.h"
#include "model/schema/contract_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kCoins = 2;
/// A hero other than the scenes' player point's Kai, selected for the campaign.
constexpr int32_t kMira = 2;

/// The real game from an empty data folder, played through its first wave: the consent taken,
/// the level's enemies killed, the rewards claimed by touches.
class CampaignRoadTest : public GameTest {
 protected:
  CampaignRoadTest() { engine::console::AddListener({this, &CampaignRoadTest::HandleLine}); }
  ~CampaignRoadTest() override {
    engine::console::RemoveListener({this, &CampaignRoadTest::HandleLine});
  }

  void StartAndConsent() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
  }

  /// The warnings logged since the fixture began.
  std::vector<std::string> Warnings() {
    const std::lock_guard lock(warningsMutex_);
    return warnings_;
  }

  PlayerMobController& Player() { return *Root().TryFindServiceDebug<MobsManager>()->Player(); }

  /// Kills the wave a second into it and waits for the result screen's plain claim.
  engine::Control* WinTheWave() {
    Step(60);
    KillTheWave();
    engine::Control* claim = nullptr;
    EXPECT_TRUE(StepUntil([&] { return bool(claim = ResultClaim()); }));
    return claim;
  }

  ISharedModelManager& Models() { return *Permanent()->GetSharedObject<ISharedModelManager>(); }
  int32_t Coins() { return MoneyUtils::GetValue(Models(), kCoins); }
  int32_t LevelsComplete() {
    return Models().GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete();
  }

  /// Every enemy of the wave shot in the head from where the player stands, through the path of
  /// the player's own shots; the first level shows them all.
  void KillTheWave() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(StepUntil([&] {
      for (const auto& mob : mobs->EnemyMobs())
        if (!mob->Instance() || !mob->Head) return false;
      return !mobs->EnemyMobs().empty();
    }));
    for (int round = 0; round < 3; ++round) {
      ShootEveryone();
      Step();
    }
    for (const auto& mob : mobs->EnemyMobs()) ASSERT_TRUE(mob->IsDead());
  }

  /// A shot at the head of every living enemy that shows one.
  void ShootEveryone() {
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    const auto physics = Root().TryFindServiceDebug<PhysicsController>();
    const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
    for (const auto& mob : mobs->EnemyMobs()) {
      if (mob->IsDead() || !mob->Instance() || !mob->Head) continue;
      ShotArgs shot{.originalRay = {eye, glm::normalize(mob->Head->Position() - eye)},
                    .sourceMob = Ref<MobController>(mobs->Player())};
      if (physics->Raycast(shot)) physics->HandleHeroShot(shot);
    }
  }

  /// The chests' "no thanks" once one chest is open; opens a free chest while there is one.
  static engine::Control* ChestsDecline(const UIWaveCompleteHierarchy& result) {
    if (!result.chests || !result.chests->Object().ActiveInHierarchy()) return nullptr;
    for (const Ref<UIThreeChestsItemHierarchy>& chest : result.chests->items)
      if (chest && chest->freeButton && chest->freeButton->Button &&
          engine::TouchPointOf(*chest->freeButton->Button))
        engine::testing::Tap(*chest->freeButton->Button);
    const Ref<UILabeledButton>& decline = result.chests->declineButton;
    if (decline && decline->Button && engine::TouchPointOf(*decline->Button))
      return decline->Button.Get();
    return nullptr;
  }

 private:
  void HandleLine(engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Warning) return;
    const std::lock_guard lock(warningsMutex_);
    warnings_.emplace_back(line);
  }

  std::mutex warningsMutex_;
  std::vector<std::string> warnings_;
};

TEST_F(CampaignRoadTest, AWonWavePaysItsRewardsOnceAndTheNextLevelLoads) {
  StartAndConsent();
  ASSERT_TRUE(PlayUntil([this] { return LevelNumber() == 0 && Playing(); }));
  const int32_t before = Coins();
  engine::Control* claim = WinTheWave();
  ASSERT_TRUE(claim);
  const MoneyBatch collected =
      Root().TryFindServiceDebug<LevelRewardsManager>()->GetCollectedReward();
  ASSERT_TRUE(collected.Values.Contains(kCoins));
  const int32_t reward = collected[kCoins].Value;
  EXPECT_GT(reward, 0) << "the campaign's enemies pay coins";
  EXPECT_EQ(LevelsComplete(), 1) << "a win is counted once, before the claim";

  // The same spot pressed again while the claim plays out.
  const engine::Vec2 spot = *engine::TouchPointOf(*claim);
  for (int press = 0; press < 3; ++press) engine::testing::Tap(spot);
  ASSERT_TRUE(PlayUntil([this] { return LevelNumber() == 1; }));
  EXPECT_EQ(Coins(), before + reward) << "pressing the claim again pays nothing more";
  EXPECT_EQ(LevelsComplete(), 1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  EXPECT_THAT(Warnings(), ::testing::IsEmpty()) << "two waves' start-up warns of nothing";
}

// A shot that an enemy fired before he fell and that lands on the result screen takes nothing.
TEST_F(CampaignRoadTest, AWaveEndedAtFortyPercentHealthStartsTheNextAtForty) {
  StartAndConsent();
  ASSERT_TRUE(PlayUntil([this] { return LevelNumber() == 0; }));
  const auto health = Player().Health();
  health->SetValue(health->InitialValue() * 0.4f);
  engine::Control* claim = WinTheWave();
  ASSERT_TRUE(claim);
  Player().GetContext()->GetSharedObject<EnemyShootingController>()->ShootPlayer(
      health->InitialValue() / 4);
  Step(2);
  ASSERT_FLOAT_EQ(health->FromInitialProgress(), 0.4f);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([this] { return LevelNumber() == 1; }));
  EXPECT_FLOAT_EQ(Player().Health()->FromInitialProgress(), 0.4f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A window opened over the last wave's result, here the shop from the header's coins, hides the
// screen while the claim plays out; when it closes, the screen comes back on the stage's end and
// its next-stage button, not on the claim buttons of a claim that is done.
TEST_F(CampaignRoadTest, AWindowOpenedDuringTheStagesLastClaimLeavesTheNextStageReachable) {
  StartAndConsent();
  const auto windows = [this] { return Root().TryFindServiceDebug<WindowsManager>(); };
  engine::Control* claim = nullptr;
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    // The window of an item that the last level unlocked is closed.
    ASSERT_TRUE(PlayUntil([&] {
      const auto item = engine::FindComponent<UIItemWindowHierarchy>();
      if (item && item->closeButton && engine::TouchPointOf(*item->closeButton))
        engine::testing::Tap(*item->closeButton);
      return LevelNumber() == level;
    }));
    // The wave's enemies, all spawned and blown up; an offer that shows at its end is declined.
    int frame = 0;
    ASSERT_TRUE(StepUntil([&] {
      if (windows() && windows()->CurrentWindow() != 0) windows()->CloseWindow();
      if ((claim = ResultClaim())) return true;
      // The stage's last wave puts chests before the claim: one is opened, then declined.
      const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
      if (result && (claim = ChestsDecline(*result))) return true;
      if (Playing() && ++frame % 30 == 0) {
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
        ShootEveryone();
      }
      return false;
    }));
    engine::testing::Tap(*claim);
  }
  engine::Button* coins = nullptr;
  for (engine::Button* button : engine::FindComponents<engine::Button>())
    if (!coins && button->Object().Path().find("HeaderMoney") != std::string::npos &&
        button->Object().Name() == "Add" && engine::TouchPointOf(*button))
      coins = button;
  ASSERT_TRUE(coins);
  engine::testing::Tap(*coins);
  ASSERT_TRUE(StepUntil([&] { return windows()->CurrentWindow() != 0; }, 120));
  StepSeconds(3);
  windows()->CloseWindow();

  EXPECT_TRUE(StepUntil(
      [] {
        const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
        return result && result->nextStageButton && result->nextStageButton->Button &&
               engine::TouchPointOf(*result->nextStageButton->Button);
      },
      900));
  TakeReports();
}

/// The coins on a line of the wave result ("+90" and the coin's icon); 0 when it is missing or
/// hidden.
int32_t ShownCoins(const Ref<engine::Text>& line) {
  if (!line || !line->Object().ActiveInHierarchy()) return 0;
  const std::string& text = line->GetText();
  return text.starts_with("+") ? std::atoi(text.c_str() + 1) : 0;
}

/// The coins on the wave result's reward line and on its contract's reward line.
std::pair<int32_t, int32_t> ShownCoins() {
  const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
  if (!result || result->levelReward.empty() || result->contractReward.empty()) return {};
  return {ShownCoins(result->levelReward[0]), ShownCoins(result->contractReward[0])};
}

/// The day's contracts as a player tells them apart: each slot's kind, levels and boss.
std::string Describe(const std::map<int32_t, ContractData>& contracts) {
  std::string text;
  for (const auto& [slot, contract] : contracts) {
    text += Format("{0}: type {1}, boss {2}, scenes", slot, contract.contractType.Id(),
                   contract.lastBossEntry.Id());
    for (const auto& scene : contract.scenes) text += " " + scene->SceneName;
    text += "; ";
  }
  return text;
}

// Contracts open after the first chapter. They come back the same after a restart; their levels
// play through the game's own states, each paying its kills, and the last one the contract's
// reward too; each result shows what its level paid. The finished contract leads back to the
// campaign, onto the contracts tab.
TEST_F(CampaignRoadTest, ContractsAreTheSameAfterARestartAndOnlyTheirLastLevelPaysTheReward) {
  StartAndConsent();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  const auto contracts = [this] { return Permanent()->GetSharedObject<ContractLevelsProvider>(); };
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  const std::string before = Describe(*contracts()->Contracts());
  RelaunchGame();
  ASSERT_TRUE(PlayUntil([&] { return Playing() && contracts()->Contracts(); }));
  EXPECT_EQ(Describe(*contracts()->Contracts()), before);

  int32_t slot = 0;
  for (const auto& [id, contract] : *contracts()->Contracts())
    if (!slot && !contract.isLevelRequired && !contract.NeedItem()) slot = id;
  ASSERT_NE(slot, 0) << before;
  const int levels = contracts()->FindContract(slot)->LevelsCount();
  ASSERT_GT(levels, 1);
  const std::shared_ptr<ContractSlotsSharedModel> progress =
      contracts()->FindContract(slot)->slotModel;
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(SelectHeroCommand{.mobId = kMira});
  const auto states = Permanent()->GetSharedObject<GameStateManager>();
  for (int level = 0; level < levels; ++level) {
    SCOPED_TRACE(level);
    if (level == 0) TakeContract(*Player().GetContext(), *contracts()->FindContract(slot));
    ASSERT_TRUE(PlayUntil([&] {
      const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
      return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract &&
             scene->levelArgs.levelIndex == level;
    }));
    EXPECT_EQ(Player().Entry.Id(), kMira) << "the campaign's selected hero plays the contract";
    const std::optional<MoneyBatch> reward = contracts()->GetRewardForLevel();
    EXPECT_EQ(reward.has_value(), level == levels - 1);
    const int32_t paid = reward && reward->Values.Contains(kCoins) ? (*reward)[kCoins].Value : 0;
    const int32_t coins = Coins();
    int frame = 0;
    ASSERT_TRUE(StepUntil([&] {
      if (states->GetProgress() == LevelProgress::EndScreen) return true;
      if (Playing() && ++frame % 30 == 0) {
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
        ShootEveryone();
      }
      return false;
    }));
    EXPECT_EQ(states->GetEnd(), EndScreenType::WinContract);
    const MoneyBatch collected =
        Root().TryFindServiceDebug<LevelRewardsManager>()->GetCollectedReward();
    const int32_t kills = collected.Values.Contains(kCoins) ? collected[kCoins].Value : 0;
    ASSERT_TRUE(StepUntil([&] { return Coins() != coins; }));
    EXPECT_EQ(Coins(), coins + kills + paid);
    EXPECT_EQ(progress->LevelsComplete(), level + 1);
    engine::Control* claim = nullptr;
    ASSERT_TRUE(StepUntil([&] { return bool(claim = ResultClaim()); }));
    EXPECT_EQ(ShownCoins(), std::make_pair(kills, paid))
        << "the result shows what was paid: the kills on the wave's line, the contract's reward on "
           "its own";
    engine::testing::Tap(*claim);
  }
  EXPECT_TRUE(StepUntil([&] {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    return scene && scene->levelArgs.type == GameStateEnum::Campaign;
  }));
  EXPECT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(),
            MainUiModel::Tab::Contracts);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
