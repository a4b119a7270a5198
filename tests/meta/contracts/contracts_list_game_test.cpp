#include "content/store/content.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/ui_image.h"
#include "meta/contracts/ui_contracts_controller.h"
#include "meta/contracts/ui_contracts_item.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/tab_providers.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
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

// No kind of mob has an icon of its own yet: the boss keeps the card's skull, and nothing is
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
  constexpr int32_t kWarlord = 20;
  contract.lastBossEntry = Permanent()->content->Get<ZavuduMobsEntry>(kWarlord);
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
