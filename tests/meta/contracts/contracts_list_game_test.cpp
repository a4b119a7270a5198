#include "content/store/content.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "meta/contracts/ui_contracts_controller.h"
#include "meta/contracts/ui_contracts_item.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/tab_providers.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/schema/contract_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "support/rules/model_test.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/contract_tables.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_manager.h"

// The daily contracts of the real game, opened from the main menu.

namespace zavudu::testing {
namespace {

class ContractsListGameTest : public GameTest {
 protected:
  void StartAndOpenLevel() {
    StartGame();
    ASSERT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
    const Ref<GDPRController> consent = Permanent()->TryGetSharedObject<GDPRController>();
    engine::testing::Tap(*consent->Hierarchy()->toggle);
    engine::testing::Tap(*consent->Hierarchy()->acceptButton);
    ASSERT_TRUE(StepUntil([this] { return bool(Contracts()); }, 1200));
    Step(120);
    TakeReports();
  }

  Ref<UIContractsController> Contracts() {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<UIContractsController>("CONTRACTS") : nullptr;
  }

  /// Counts `levels` campaign levels as won, which opens the contract slots that wait for them,
  /// and deals the open slots' contracts.
  Ref<ContractLevelsProvider> OpenSlotsAfter(int32_t levels) {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        DebugChangeLevelCommand{.levelType = 1, .addLevels = levels});
    Step();
    const auto provider = Root().TryFindServiceDebug<ContractLevelsProvider>();
    provider->ActualizeContracts(false);
    return provider;
  }

  /// Opens the list anew, as a tap on its tab does after another tab.
  void Reopen() {
    const auto tab = Permanent()->GetSharedObject<MainUiModel>();
    tab->currentTab.Set(MainUiModel::Tab::Nothing);
    Step(30);
    tab->currentTab.Set(MainUiModel::Tab::Contracts);
    Step(60);
    ASSERT_TRUE(Contracts()->IsActive());
  }

  /// Plays every level of the slot's contract, as of now.
  void Complete(int32_t slot) {
    const auto provider = Root().TryFindServiceDebug<ContractLevelsProvider>();
    const int32_t levels = provider->FindContract(slot)->LevelsCount();
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        DebugChangeLevelCommand{.levelType = 2, .contractIndex = slot, .addLevels = levels});
    provider->UpdateCache();
    ASSERT_TRUE(provider->FindContract(slot)->IsComplete());
  }

  /// The card of the slot in the open list.
  UIContractsItemController& Card(int32_t slot) {
    for (UIContractsItemController* card : Contracts()->Items())
      if (card->Data.slotIndex() == slot) return *card;
    throw std::runtime_error("no card for slot " + std::to_string(slot));
  }

  int32_t Now() { return Permanent()->GetSharedObject<ITimeManager>()->CurrentTimestamp(); }

  /// The titles of the cards shown, from the top of the list down.
  static std::vector<std::string> TitlesOnScreen() {
    std::vector<Ref<UIContractsItemHierarchy>> shown;
    for (const auto& view : engine::FindComponents<UIContractsItemHierarchy>())
      if (view->Object().ActiveSelf()) shown.push_back(view);
    const auto top = [](const Ref<UIContractsItemHierarchy>& view) {
      return engine::RectTransform::Of(view->Object()).WorldRect().y;
    };
    std::ranges::sort(shown, [&](const auto& a, const auto& b) { return top(a) > top(b); });
    std::vector<std::string> titles;
    for (const auto& view : shown) titles.push_back(view->contractTitle->GetText());
    return titles;
  }

  bool Badge() {
    return Root().TryFindServiceDebug<MainMenuNotificationsProvider>()->HasNotification(
        MainUiModel::Tab::Contracts);
  }
};

TEST_F(ContractsListGameTest, OpeningTheListShowsASlotCardEachAndClearsTheBadge) {
  StartAndOpenLevel();
  // The first slot opens after four campaign levels, the others later.
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      DebugChangeLevelCommand{.levelType = 1, .addLevels = 4});
  Step();
  EXPECT_TRUE(Badge());

  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(30);
  ASSERT_TRUE(Contracts()->IsActive());
  const auto& cards = Contracts()->Items();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_FALSE(cards[0]->Data.isLevelRequired);
  EXPECT_TRUE(cards[1]->Data.isLevelRequired);
  EXPECT_TRUE(cards[2]->Data.isLevelRequired);
  const auto views = engine::FindComponents<UIContractsItemHierarchy>();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_TRUE(views[0]->content->ActiveSelf());
  EXPECT_TRUE(views[0]->takeButton->Object().ActiveSelf());
  EXPECT_TRUE(views[1]->lockContent->ActiveSelf());
  EXPECT_FALSE(views[1]->content->ActiveSelf());

  EXPECT_TRUE(
      LocalData::GetValueSafe(ContractsButtonNotificationsProvider::CONTRACTS_VIEWED_KEY, false));
  EXPECT_FALSE(Badge());
  TakeReports();
}

TEST_F(ContractsListGameTest, ARefreshedContractStaysRefreshedWhenTheListReopens) {
  StartAndOpenLevel();
  const auto provider = OpenSlotsAfter(4);
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  const int32_t levels = provider->FindContract(1)->LevelsCount();
  commands->Add(DebugChangeLevelCommand{.levelType = 2, .contractIndex = 1, .addLevels = levels});
  provider->UpdateCache();
  ASSERT_TRUE(provider->FindContract(1)->IsComplete());

  const auto tab = Permanent()->GetSharedObject<MainUiModel>();
  tab->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(60);
  UIContractsItemHierarchy& card = *engine::FindComponents<UIContractsItemHierarchy>()[0];
  ASSERT_TRUE(card.completeContent->ActiveSelf());
  ASSERT_TRUE(card.updateForAdsButton->Object().ActiveInHierarchy());
  // The desktop's ad plays for a few seconds, and then pays.
  engine::testing::Tap(*card.updateForAdsButton->Button);
  ASSERT_TRUE(StepUntil([&] { return card.content->ActiveSelf(); }, 900));
  EXPECT_TRUE(provider->FindContract(1)->updated);

  tab->currentTab.Set(MainUiModel::Tab::Nothing);
  Step(30);
  tab->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(60);
  ASSERT_TRUE(Contracts()->IsActive());
  EXPECT_TRUE(Contracts()->Items()[0]->Data.updated);
  // Taking it starts the refreshed contract, which is no longer new.
  engine::testing::Tap(*card.takeButton->Button);
  EXPECT_FALSE(provider->FindContract(1)->updated);
  TakeReports();
}

// The cards stand in the slots' order from the top down, also on the day after one with fewer
// slots, whose cards go back to the pool in another order than the one they stand in.
TEST_F(ContractsListGameTest, TheCardsStandInSlotOrderAfterADayWithFewerSlots) {
  StartAndOpenLevel();
  const auto commands = Permanent()->GetSharedObject<ISharedCommandsManager>();
  // All three slots open.
  commands->Add(DebugChangeLevelCommand{.levelType = 1, .addLevels = 8});
  Step();
  const auto provider = Root().TryFindServiceDebug<ContractLevelsProvider>();
  const std::vector<std::string> all = {provider->ContractName(1), provider->ContractName(2),
                                        provider->ContractName(3)};
  Reopen();
  EXPECT_EQ(TitlesOnScreen(), all);

  // A day on which the first slot has no contract.
  commands->Add(EditCommand{.edit = [&] {
    Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNodes<ContractSlotsSharedModel>()
        .Remove("1");
  }});
  provider->UpdateCache();
  Reopen();
  EXPECT_EQ(TitlesOnScreen(), std::vector<std::string>(all.begin() + 1, all.end()));

  // The next day has all three again.
  StepSeconds(1);
  ContractLevelsProvider::DebugGenerationContracts();
  Reopen();
  SaveShot("contracts_after_a_short_day");
  EXPECT_EQ(TitlesOnScreen(), all);
  TakeReports();
}

// A complete contract counts down to its slot's next one: its type's update time after its last
// level, but no later than the local midnight.
TEST_F(ContractsListGameTest, ACompleteContractCountsDownAtTheLatestToTheLocalMidnight) {
  // The game starts at 13:00 local time.
  clock_.SetUtcOffsetSeconds(3 * 3600);
  StartAndOpenLevel();
  // The first two slots open.
  const auto provider = OpenSlotsAfter(6);

  Complete(1);
  const int32_t done = Now();
  Reopen();
  ASSERT_TRUE(Card(1).Data.IsComplete());
  EXPECT_EQ(Card(1).NextUpdateTime(), done + Card(1).Data.contractType->UpdateTime)
      << "at most three hours after 13:00";

  // 23:50 local time the same day; every slot's update time is an hour or more.
  constexpr int64_t kAt2350 = 1'741'035'000;    // 2025-03-03 20:50 UTC
  constexpr int32_t kMidnight = 1'741'035'600;  // 2025-03-04 00:00 local
  clock_.SetUtcMilliseconds(kAt2350 * 1000);
  Step();
  Complete(2);
  Reopen();
  SaveShot("contracts_complete_before_midnight");
  ASSERT_TRUE(Card(2).Data.IsComplete());
  EXPECT_EQ(Card(2).NextUpdateTime(), kMidnight);
  const auto views = engine::FindComponents<UIContractsItemHierarchy>();
  ASSERT_GE(views.size(), 2u);
  EXPECT_EQ(views[1]->newContractTimer->GetText(), "9m 59s") << "a second after opening";
  TakeReports();
}

// A slot refreshes for an ad as many times as its row allows; once it has, its complete contract
// shows no refresh button.
TEST_F(ContractsListGameTest, ASlotThatHasUsedItsRefreshesShowsNoRefreshButton) {
  StartAndOpenLevel();
  OpenSlotsAfter(4);
  Complete(1);
  Reopen();
  UIContractsItemHierarchy& card = *engine::FindComponents<UIContractsItemHierarchy>()[0];
  ASSERT_TRUE(card.updateForAdsButton->Object().ActiveInHierarchy());
  engine::testing::Tap(*card.updateForAdsButton->Button);
  ASSERT_TRUE(StepUntil([&] { return card.content->ActiveSelf(); }, 900));

  // The slot's row allows one refresh.
  Complete(1);
  Reopen();
  ASSERT_TRUE(card.completeContent->ActiveSelf());
  EXPECT_FALSE(card.updateForAdsButton->Object().ActiveInHierarchy());
  TakeReports();
}

// A new contract's card slides in the first time the list shows it; when the list opens again it
// stands in place at once.
TEST_F(ContractsListGameTest, ANewContractsCardSlidesInOnlyTheFirstTime) {
  StartAndOpenLevel();
  const auto provider = OpenSlotsAfter(4);
  ASSERT_TRUE(provider->FindContract(1)->firstView);
  const auto tab = Permanent()->GetSharedObject<MainUiModel>();
  const auto anchorX = [] {
    return engine::FindComponents<UIContractsItemHierarchy>()[0]->animatedAnchor->LocalPosition().x;
  };
  tab->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(2);
  EXPECT_GT(anchorX(), 100) << "sliding in";
  EXPECT_FALSE(provider->FindContract(1)->firstView);
  Step(60);
  EXPECT_EQ(anchorX(), 0);

  tab->currentTab.Set(MainUiModel::Tab::Nothing);
  Step(30);
  tab->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(2);
  EXPECT_EQ(anchorX(), 0) << "no second slide";
  TakeReports();
}

// A boss whose kind has no icon (here a hero's kind) keeps the card's skull, and nothing is
// reported.
TEST_F(ContractsListGameTest, ABossWhoseKindHasNoIconKeepsTheCardsPicture) {
  StartAndOpenLevel();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      DebugChangeLevelCommand{.levelType = 1, .addLevels = 4});
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Contracts);
  Step(30);
  TakeReports();
  UIContractsItemController& card = *Contracts()->Items().at(0);
  const auto view = engine::FindComponents<UIContractsItemHierarchy>().at(0);
  const engine::Asset<engine::Sprite> skull = view->mobIcon->GetSprite();
  ASSERT_TRUE(skull);

  ContractData contract = card.Data;
  constexpr int32_t kKai = 1;
  contract.lastBossEntry = Permanent()->content->Get<ZavuduMobsEntry>(kKai);
  ASSERT_TRUE(contract.lastBossEntry && contract.lastBossEntry->MobType.Entry());
  ASSERT_EQ(contract.lastBossEntry->MobType.Entry()->Icon.Id(), 0);
  card.Set(contract);
  Step();
  EXPECT_TRUE(view->mobIcon->Object().ActiveSelf());
  EXPECT_EQ(view->mobIcon->GetSprite(), skull);
  EXPECT_THAT(TakeReports(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zavudu::testing
