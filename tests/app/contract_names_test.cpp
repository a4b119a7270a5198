#include <set>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/header/ui_header_resources_controller.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/waves/ui_levels_progress.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

/// The real game from an empty data folder: the name that a contract shows on its card, on the
/// battle's header and on its waves' results, and the coins that its results fly to the header.
class ContractNamesTest : public GameTest {
 protected:
  Ref<ContractLevelsProvider> Contracts() {
    return Permanent()->GetSharedObject<ContractLevelsProvider>();
  }

  /// The shown card in play titled `name`, when every card in play has a title of its own; null
  /// otherwise.
  static UIContractsItemHierarchy* Card(const std::string& name) {
    UIContractsItemHierarchy* found = nullptr;
    std::set<std::string> titles;
    for (UIContractsItemHierarchy* card : engine::FindComponents<UIContractsItemHierarchy>()) {
      if (!card->content->ActiveInHierarchy()) continue;
      if (!titles.insert(card->contractTitle->GetText()).second) return nullptr;
      if (card->contractTitle->GetText() == name) found = card;
    }
    return found;
  }

  /// Opens the contracts list from the map, as a finger does; false when it does not open.
  [[nodiscard]] bool OpenList() {
    if (!StepUntil([&] { return TabButton(MainUiModel::Tab::Contracts) != nullptr; }, 1200))
      return false;
    TapTab(MainUiModel::Tab::Contracts);
    return StepUntil([&] { return Contracts()->Contracts().has_value(); }, 300);
  }

  /// The list's card titled `name`, once it shows; null when it does not.
  UIContractsItemHierarchy* ShownCard(const std::string& name) {
    UIContractsItemHierarchy* card = nullptr;
    if (!StepUntil([&] { return (card = Card(name)) != nullptr; }, 300)) return nullptr;
    return card;
  }

  /// The shown battle header's title, empty when none shows.
  static std::string HudTitle() {
    for (UILevelsProgressHierarchy* view : engine::FindComponents<UILevelsProgressHierarchy>())
      if (view->title && view->title->Object().ActiveInHierarchy()) return view->title->GetText();
    return {};
  }

  /// Taps `button` of a card and waits for the contract's level to play.
  void Take(UILabeledButton& button) {
    ASSERT_TRUE(StepUntil([&] { return engine::TouchPointOf(*button.Button).has_value(); }, 300));
    engine::testing::Tap(*button.Button);
    ASSERT_TRUE(PlayUntil([&] {
      const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
      return Playing() && scene && scene->levelArgs.type == GameStateEnum::Contract;
    }));
  }

  /// Checks the header and the result of the contract's wave `wave` (from 1), named `name`, and
  /// claims the result.
  void ExpectWaveNamed(const std::string& name, int wave) {
    ASSERT_TRUE(StepUntil([&] { return !HudTitle().empty(); }, 300));
    EXPECT_EQ(HudTitle(), name + "-" + std::to_string(wave)) << "the battle's header";
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
    ASSERT_TRUE(result && result->header);
    EXPECT_EQ(result->header->OptionalTitle->GetText(), name) << "the result of wave " << wave;
    EXPECT_EQ(result->header->Title->GetText(), "Wave " + std::to_string(wave));
    SaveShot("contract-names-result-" + std::to_string(wave));
    engine::testing::Tap(*claim);
  }
};

// The card names the contract by its place on the list; its levels' header and results keep that
// number, wave after wave and after a relaunch between its waves.
TEST_F(ContractNamesTest, ACardItsHeaderAndItsResultsShowOneContractNumber) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  ASSERT_TRUE(OpenList());
  const int32_t slot = FirstPlainContract();
  ASSERT_NE(slot, 0);
  ASSERT_GE(Contracts()->FindContract(slot)->LevelsCount(), 2);
  const std::string name = "Contract " + std::to_string(Contracts()->ContractNumber(slot));

  UIContractsItemHierarchy* card = ShownCard(name);
  ASSERT_TRUE(card);
  SaveShot("contract-names-card");
  Take(*card->takeButton);
  ExpectWaveNamed(name, 1);
  const auto scene = [this] { return Root().TryFindServiceDebug<LevelSceneController>(); };
  ASSERT_TRUE(
      PlayUntil([&] { return Playing() && scene() && scene()->levelArgs.levelIndex == 1; }));

  // A relaunch in the contract's second wave: the list continues it under the same name.
  RelaunchGame();
  ASSERT_TRUE(OpenList());
  card = ShownCard(name);
  ASSERT_TRUE(card);
  SaveShot("contract-names-continue");
  Take(*card->continueButton);
  ASSERT_EQ(scene()->levelArgs.levelIndex, 1);
  ExpectWaveNamed(name, 2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A contract's wave pays coins that are in the purse as its result opens; the header's bar holds
// them back until the claim flies them, then counts up to what the player has.
TEST_F(ContractNamesTest, AContractsResultHoldsItsCoinsBackUntilTheClaim) {
  StartAndPlay();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = 425});
  RelaunchGame();
  ASSERT_TRUE(OpenList());
  const int32_t slot = FirstPlainContract();
  ASSERT_NE(slot, 0);
  UIContractsItemHierarchy* card =
      ShownCard("Contract " + std::to_string(Contracts()->ContractNumber(slot)));
  ASSERT_TRUE(card);
  Take(*card->takeButton);
  const auto models = Permanent()->GetSharedObject<ISharedModelManager>();
  const int32_t before = MoneyUtils::GetValue(*models, ZavuduRewardsContentMoney::Bucks);
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  const int32_t after = MoneyUtils::GetValue(*models, ZavuduRewardsContentMoney::Bucks);
  ASSERT_GT(after, before) << "the wave pays coins";
  const auto header =
      Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIHeaderResourcesController>();
  const Ref<ResourceWidgetController> coins =
      header->TryGetWidget(ZavuduRewardsContentMoney::Bucks);
  ASSERT_TRUE(coins);
  for (int frame = 0; frame < 60; ++frame, Step())
    ASSERT_EQ(coins->CurrentValue(), before) << "the bar shows the reward early, at " << frame;
  SaveShot("contract-result-before-the-claim");
  engine::testing::Tap(*claim);
  StepSeconds(0.5);
  EXPECT_GT(coins->CurrentValue(), before) << "the bar counts up as the coins fly";
  EXPECT_LT(coins->CurrentValue(), after);
  StepSeconds(1);
  EXPECT_EQ(coins->CurrentValue(), after);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
