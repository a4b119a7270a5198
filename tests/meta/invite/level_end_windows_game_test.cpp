#include <mutex>

#include "content/store/content.h"
#include "core/storage/local_data.h"
#include "engine/base/console.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/item_purchase.h"
#include "meta/inventory/ui_inventory_controller.h"
#include "meta/inventory/ui_inventory_preview.h"
#include "meta/invite/level_end_windows.h"
#include "meta/invite/ui_invite_controller.h"
#include "meta/items/new_item_views.h"
#include "meta/items/ui_item_window.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/money/money_commands.h"
#include "model/schema/campaign_models.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "services/ab_tests/ab_tests_controller.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/ids/stat_ids.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

// What follows a won campaign level in the real game: the window of the item that the level
// unlocked, or an invitation, answered by touches.

namespace zavudu::testing {
namespace {

using Tab = MainUiModel::Tab;

/// The carbine's inventory row, which the second campaign level unlocks.
constexpr int32_t kCarbineRow = 5;
/// The goggles' row, sold for an ad once eleven campaign levels are complete.
constexpr int32_t kGogglesRow = 12;
/// The coins' money row.
constexpr int32_t kCoins = 2;
/// The Storm gun, which the second stage's boss level offers for a trial.
constexpr int32_t kStormGun = 2009;
/// A coin bundle sold for an ad, which opens as an offer card.
constexpr int32_t kCoinsForAd = 11;

class LevelEndWindowsGameTest : public GameTest {
 protected:
  LevelEndWindowsGameTest() { engine::console::AddListener({this, &Self::Journal}); }
  ~LevelEndWindowsGameTest() override { engine::console::RemoveListener({this, &Self::Journal}); }

  /// The lines of the journal that tell a window's answer, since the last call.
  std::vector<std::string> TakeAnswers() {
    const std::lock_guard lock(journalMutex_);
    return std::exchange(answers_, {});
  }

  int32_t LevelsComplete() {
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<ZavuduCampaignSharedModel>()
        ->TotalLevelsComplete();
  }

  /// Wins the level being played and claims its reward, as the result screen's button does.
  void WinAndClaim() {
    const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
    const int32_t before = LevelsComplete();
    states->SetEnd(EndScreenType::WinCampaign);
    states->SetProgress(LevelProgress::EndScreen);
    ASSERT_TRUE(StepUntil([&] { return LevelsComplete() > before; }, 300));
    Step(30);
    Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
    Step(10);
  }

  /// Wins the level being played and waits until a finger reaches its result screen's claim.
  void WinUpToTheClaim() {
    const Ref<GameStateManager> states = Permanent()->GetSharedObject<GameStateManager>();
    const int32_t before = LevelsComplete();
    states->SetEnd(EndScreenType::WinCampaign);
    states->SetProgress(LevelProgress::EndScreen);
    ASSERT_TRUE(StepUntil([&] { return LevelsComplete() > before; }, 300));
    ASSERT_TRUE(StepUntil([] { return ResultClaim() != nullptr; }, 300)) << "no claim";
  }

  static bool CarbineTold() {
    return LocalData::GetValueSafe<bool>("ITEM_UNLOCK_ANNOUNCED_" + std::to_string(kCarbineRow),
                                         false);
  }

  template <class Element>
  Ref<Element> Find(const std::string& id) {
    const auto ui = Root().TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<Element>(id) : nullptr;
  }

  Ref<UIItemPurchaseWindowController> ItemWindow() {
    return Find<UIItemPurchaseWindowController>("ITEM_PURCHASE_WINDOW");
  }
  Ref<UIInviteController> Invite() { return Find<UIInviteController>("CONTRACTS_INVITE"); }

  InventoryItemModel* Selected() {
    return Permanent()->GetSharedObject<SelectedInventoryItemHolder>()->SelectedItem;
  }

  template <class Command>
  void Submit(Command command) {
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  }

  /// The card of the new-item window, while one shows.
  static UINewItemWidgetHierarchy* NewItemCard() {
    const auto window = engine::FindComponent<UINewItemWindowHierarchy>();
    return window ? window->container->GetComponentInChildren<UINewItemWidgetHierarchy>() : nullptr;
  }

  /// Gives the coins for the Storm gun and buys it, as the armory's button does.
  void BuyTheStormGun() {
    Submit(AddMoneyCommand{.Id = kCoins, .Value = 1000});
    InventoryItemModel* gun =
        Permanent()->GetSharedObject<InventoryManager>()->GetItemWithItemId(kStormGun);
    ASSERT_TRUE(gun);
    ASSERT_TRUE(PurchaseInventoryItem(*Permanent(), *gun, false));
  }

  Tab CurrentTab() { return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(); }

  /// Wins two levels and follows the second one's new item to the armory, which opens over the
  /// next level's first wave.
  void OpenTheArmoryOverTheNextWave() {
    StartAndPlay();
    WinAndClaim();
    NextLevelPlays();
    WinAndClaim();
    ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
    engine::testing::Tap(*engine::FindComponent<UIItemPurchaseWindowHierarchy>()->button->Button);
    ASSERT_TRUE(StepUntil(
        [this] {
          const auto inventory = Find<UIInventoryController>("INVENTORY");
          return inventory && inventory->IsActive();
        },
        1800));
  }

  static UIWaveCountdownHierarchy* countdown() {
    return engine::FindComponent<UIWaveCountdownHierarchy>();
  }

  /// The play button of the chapters map, once a finger reaches it.
  static engine::Button* MapPlay() {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    if (!map || !map->Object().ActiveInHierarchy() || !map->playButton) return nullptr;
    return engine::TouchPointOf(*map->playButton->Button) ? map->playButton->Button.Get() : nullptr;
  }

  /// The wave left behind a tab waits on the stage's map, with no count begun, until its Play
  /// counts it down from 3.
  void PlayTheWaveWaitingOnTheMap() {
    ASSERT_TRUE(StepUntil([] { return MapPlay() != nullptr; }, 120)) << "the stage's map";
    StepSeconds(2);
    EXPECT_FALSE(countdown()) << "no count begins by itself";
    EXPECT_FALSE(Playing());
    engine::testing::Tap(*MapPlay());
    ASSERT_TRUE(StepUntil([&] { return countdown() != nullptr; }, 120)) << "no countdown";
    EXPECT_EQ(countdown()->timer->GetText(), "3");
  }

  /// Wins the first level with the invitation of that `ShowAfterLevel` flag waiting, titled
  /// `title`, closes it by its Back button or the back key, and sees the next wave count down and
  /// play.
  void CloseAnInvitation(int32_t invitation, const char* title, bool byKey) {
    StartAndPlay();
    LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, invitation);
    WinAndClaim();
    ASSERT_TRUE(StepUntil([this] { return Invite() && Invite()->IsActive(); }, 60));
    const UIContractsInviteHierarchy& view = *engine::FindComponent<UIContractsInviteHierarchy>();
    EXPECT_EQ(view.title->GetText(), title);
    TakeAnswers();
    if (byKey) {
      engine::Input& input = engine::Get<engine::Input>();
      input.SetKey(engine::Key::Escape, true);
      Step();
      input.SetKey(engine::Key::Escape, false);
    } else {
      engine::testing::Tap(*view.closeButton->Button);
    }
    EXPECT_THAT(TakeAnswers(),
                ::testing::ElementsAre(::testing::HasSubstr("Window ContractsInvite: Back")));
    ASSERT_TRUE(StepUntil([&] { return countdown() != nullptr || Playing(); }, 900));
    EXPECT_TRUE(countdown()) << "the next wave counts down before it plays";
    EXPECT_EQ(NextLevelPlays(), 1);
    EXPECT_EQ(CurrentTab(), Tab::Nothing);
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }

  /// Steps until the next level plays, and answers how many levels are complete then.
  int32_t NextLevelPlays() {
    EXPECT_TRUE(PlayUntil([this] { return Playing(); }, 1800));
    return LevelsComplete();
  }

 private:
  using Self = LevelEndWindowsGameTest;

  void Journal(engine::LogLevel, std::string_view line) {
    if (line.find("Window ") == std::string_view::npos) return;
    const std::lock_guard lock(journalMutex_);
    answers_.emplace_back(line);
  }

  std::mutex journalMutex_;
  std::vector<std::string> answers_;
};

TEST_F(LevelEndWindowsGameTest, TheUnlockedItemIsShownAfterItsLevelAndClosingMovesOn) {
  StartAndPlay();
  // The first level unlocks nothing that the win window shows: the next level comes at once.
  WinAndClaim();
  EXPECT_FALSE(ItemWindow() && ItemWindow()->IsActive());
  EXPECT_EQ(NextLevelPlays(), 1);

  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
  const UIItemPurchaseWindowHierarchy& view =
      *engine::FindComponent<UIItemPurchaseWindowHierarchy>();
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->Entry->Id, kCarbineRow);
  EXPECT_EQ(view.title->GetText(), Selected()->Title());
  EXPECT_TRUE(view.window->ActiveSelf());
  // The level waits for the player.
  Step(300);
  EXPECT_FALSE(Playing());
  EXPECT_TRUE(ItemWindow()->IsActive());

  engine::testing::Tap(*view.closeButton);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(NextLevelPlays(), 2);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

class LevelEndWindowsFrameTest : public LevelEndWindowsGameTest,
                                 public ::testing::WithParamInterface<double> {};

// The result screen fades out over its 0.3 s, taking no press meanwhile, and the item's window
// opens after it; the item is marked told only once that window is up.
TEST_P(LevelEndWindowsFrameTest, TheResultFadesOutBeforeTheItemsWindowWhichMarksItTold) {
  const double frame = GetParam();
  StartAndPlay();
  WinAndClaim();
  ASSERT_EQ(NextLevelPlays(), 1);
  ASSERT_NO_FATAL_FAILURE(WinUpToTheClaim());
  engine::SceneObject& result = engine::FindComponent<UIWaveCompleteHierarchy>()->Object();
  const auto* group = result.GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  ASSERT_EQ(group->Alpha(), 1);
  clock_.SetFrameSeconds(frame);
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();

  const auto windowUp = [this] { return ItemWindow() && ItemWindow()->IsActive(); };
  double seconds = 0;
  double gone = -1;
  bool halfway = false;
  bool pictured = false;
  while (!windowUp()) {
    ASSERT_LT(seconds, 2) << "no window";
    // A picture of the smooth fade's middle, drawn as that frame is stepped.
    const bool picture = !pictured && frame < 0.1 && seconds >= 0.15;
    if (picture) {
      DrawShot("result-fading");
    } else {
      Step();
    }
    pictured |= picture;
    seconds += frame;
    if (!windowUp()) {
      EXPECT_FALSE(CarbineTold()) << "told at " << seconds << " s, unseen";
    }
    if (!result.ActiveInHierarchy()) {
      if (gone < 0) gone = seconds;
      continue;
    }
    halfway |= group->Alpha() > 0 && group->Alpha() < 1;
    EXPECT_EQ(ResultClaim(), nullptr) << "the fading screen took a press at " << seconds << " s";
  }
  EXPECT_TRUE(halfway) << "the screen went in one frame, unfaded";
  EXPECT_GE(gone, 0.3 - 1e-6);
  EXPECT_LE(gone, 0.3 + 2 * frame);
  EXPECT_TRUE(CarbineTold());
  EXPECT_EQ(Selected()->Entry->Id, kCarbineRow);
  clock_.SetFrameSeconds(1.0 / 60);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LevelEndWindowsFrameTest, ::testing::Values(1.0 / 60, 0.25),
                         [](const auto& info) { return info.index == 0 ? "Smooth" : "Slow"; });

// A game that ends while the result screen fades, before the item's window is up, tells of the
// item after its next win.
TEST_F(LevelEndWindowsGameTest, AnItemNotYetShownWhenTheGameEndsIsShownAfterTheNextWin) {
  StartAndPlay();
  WinAndClaim();
  ASSERT_EQ(NextLevelPlays(), 1);
  ASSERT_NO_FATAL_FAILURE(WinUpToTheClaim());
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  Step(5);
  ASSERT_FALSE(ItemWindow() && ItemWindow()->IsActive());
  EXPECT_FALSE(CarbineTold());

  RelaunchGame();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }, 1800));
  EXPECT_EQ(LevelsComplete(), 2);
  EXPECT_FALSE(CarbineTold());
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
  EXPECT_EQ(Selected()->Entry->Id, kCarbineRow);
  EXPECT_TRUE(CarbineTold());
  TakeReports();
}

// An item and an invitation due after the same level: the item's window comes first, and the
// invitation waits for the next win.
TEST_F(LevelEndWindowsGameTest, AnInvitationDueWithAnItemWaitsForTheNextWin) {
  StartAndPlay();
  WinAndClaim();
  ASSERT_EQ(NextLevelPlays(), 1);
  LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, 16);
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
  EXPECT_FALSE(Invite()->IsActive());
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, 0), 16);
  engine::testing::Tap(*engine::FindComponent<UIItemPurchaseWindowHierarchy>()->closeButton);
  ASSERT_EQ(NextLevelPlays(), 2);
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return Invite() && Invite()->IsActive(); }, 60));
  EXPECT_EQ(engine::FindComponent<UIContractsInviteHierarchy>()->title->GetText(),
            "Your town needs you");
  TakeReports();
}

TEST_F(LevelEndWindowsGameTest, ItsButtonOpensTheArmoryOnTheItemAtOnce) {
  StartAndPlay();
  WinAndClaim();
  NextLevelPlays();
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
  InventoryItemModel* carbine = Selected();
  engine::testing::Tap(*engine::FindComponent<UIItemPurchaseWindowHierarchy>()->button->Button);

  const auto inventory = [this] { return Find<UIInventoryController>("INVENTORY"); };
  // The armory comes first: no countdown, trial or offer of the next level before it.
  bool before = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        before = before || engine::FindComponent<UIWaveCountdownHierarchy>() ||
                 engine::FindComponent<UITryWeaponHierarchy>() ||
                 engine::FindComponent<UIZavuduOfferMainHierarchy>();
        return inventory() && inventory()->IsActive();
      },
      1800));
  EXPECT_FALSE(before) << "a window of the next level came before the armory";
  StepSeconds(1);
  SaveShot("armory-from-new-item");
  EXPECT_EQ(LevelsComplete(), 2);
  EXPECT_EQ(CurrentTab(), Tab::Inventory);
  EXPECT_EQ(inventory()->Preview().Item, carbine);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The wave loaded behind the armory waits there. Leaving the armory shows the stage's map, whose
// Play counts the wave down.
TEST_F(LevelEndWindowsGameTest, LeavingTheArmoryLeavesTheWaitingWaveOnItsMap) {
  ASSERT_NO_FATAL_FAILURE(OpenTheArmoryOverTheNextWave());
  const auto inventory = [this] { return Find<UIInventoryController>("INVENTORY"); };
  Step(300);
  EXPECT_FALSE(Playing()) << "the wave does not start behind the armory";
  EXPECT_FALSE(countdown());

  engine::Input& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::Escape, true);
  Step();
  input.SetKey(engine::Key::Escape, false);
  ASSERT_NO_FATAL_FAILURE(PlayTheWaveWaitingOnTheMap());
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_FALSE(inventory()->IsActive());
  StepSeconds(0.5);
  SaveShot("countdown-after-armory");
  EXPECT_FALSE(Playing()) << "the wave waits for the count";
  EXPECT_EQ(NextLevelPlays(), 2);
  EXPECT_EQ(countdown(), nullptr);
  StepSeconds(1);
  EXPECT_EQ(engine::time::Scale(), 1) << "the wave runs: leaving the armory asked for no pause";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// From the armory over a waiting wave to the shop, where an offer bought over the shop's window
// closes it for good: the shop tab goes with it, and the wave waits on its map.
TEST_F(LevelEndWindowsGameTest, AnOfferBoughtOverTheShopLeavesTheWaitingWaveOnItsMap) {
  ASSERT_NO_FATAL_FAILURE(OpenTheArmoryOverTheNextWave());
  // The tab bar slides in with the armory.
  StepSeconds(0.5);
  UIMainMenuButtonHierarchy* shopTab = nullptr;
  for (auto* bar : engine::FindComponents<UIMainMenuHierarchy>()) {
    for (const Ref<UIMainMenuButtonHierarchy>& button : bar->buttons) {
      if (button->tab == Tab::Shop && engine::TouchPointOf(*button->button, true))
        shopTab = button.Get();
    }
  }
  ASSERT_NE(shopTab, nullptr) << "no shop tab over the armory";
  engine::testing::Tap(*shopTab->button);
  const auto shop = [this] { return Find<UIShopWindow>(ShopConstructorUiElement::Shop); };
  ASSERT_TRUE(StepUntil([&] { return shop() && shop()->IsActive(); }, 60));
  Step(60);
  EXPECT_EQ(CurrentTab(), Tab::Shop);
  EXPECT_FALSE(countdown()) << "the wave waits behind the shop";

  // As the shop's card of the coins does, the offer opens over the shop, and its ad buys them.
  const auto coins = [this] {
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<MoneySharedModel>(kCoins)
        ->Value();
  };
  const auto before = coins();
  Permanent()->GetSharedObject<ZavuduOffersManager>()->PresentNow(
      Permanent()->content->Get<ShopItemsEntry>(kCoinsForAd));
  UniversalPurchaseButtonHierarchy* buy = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>();
        buy = offer ? offer->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>()
                    : nullptr;
        return buy && buy->adsButton && engine::TouchPointOf(*buy->adsButton->Button, true);
      },
      120));
  EXPECT_FALSE(countdown()) << "no countdown over the offer";
  engine::testing::Tap(*buy->adsButton->Button);
  ASSERT_TRUE(StepUntil([&] { return MapPlay() != nullptr; }, 900)) << "no map";
  ASSERT_NO_FATAL_FAILURE(PlayTheWaveWaitingOnTheMap());
  EXPECT_GT(coins(), before);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);
  EXPECT_FALSE(shop() && shop()->IsActive());
  StepSeconds(0.5);
  SaveShot("countdown-after-shop");
  EXPECT_EQ(NextLevelPlays(), 2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelEndWindowsGameTest, AnItemSoldForAdsIsOfferedForOneAndTheAdGivesIt) {
  StartAndPlay();
  // The eleventh level unlocks the goggles, a mask sold for an ad.
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 10});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 10);
  WinAndClaim();
  const auto window = [this] {
    return Find<UIItemBuyForAdsWindowController>("ITEM_BUY_FOR_ADS_WINDOW");
  };
  ASSERT_TRUE(StepUntil([&] { return window() && window()->IsActive(); }, 60));
  InventoryItemModel* goggles = Selected();
  ASSERT_NE(goggles, nullptr);
  EXPECT_EQ(goggles->Entry->Id, kGogglesRow);
  EXPECT_FALSE(goggles->Bought());

  // The desktop's ad plays for a few seconds, and then pays; the mask's card announces it, and the
  // level waits for the player.
  engine::testing::Tap(*engine::FindComponent<UIItemBuyForAdsWindowHierarchy>()->adsButton->Button);
  ASSERT_TRUE(StepUntil([this] { return NewItemCard() != nullptr; }, 900));
  EXPECT_TRUE(goggles->Bought());
  EXPECT_TRUE(goggles->Equipped());
  EXPECT_EQ(NewItemCard()->Object().Name(), "NewSkinWidget");
  EXPECT_EQ(NewItemCard()->title->GetText(), "New mask!");
  Step(300);
  EXPECT_FALSE(Playing());

  engine::testing::Tap(*engine::FindComponent<UINewItemWindowHierarchy>()->closeButton);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(NextLevelPlays(), 11);
  EXPECT_EQ(CurrentTab(), Tab::Nothing);

  // The goggles are worn in the next level, with their three shields.
  const auto holder = Root().TryFindServiceDebug<PlayerMobHolder>();
  ASSERT_TRUE(holder && holder->Mob);
  const auto shields = holder->Mob->GetStat(ZavuduGameMainGameStats::Shields);
  ASSERT_NE(shields, nullptr);
  EXPECT_EQ(shields->ValueInt(), 3);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// An offer that comes up over the item's window, as the tickets offer does from its ad button,
// sends the window back in line: once the offer closes, the item is still there to be taken.
TEST_F(LevelEndWindowsGameTest, AnOfferOverTheItemForAnAdLeavesTheItemWaiting) {
  StartAndPlay();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 10});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 10);
  WinAndClaim();
  const auto window = [this] {
    return Find<UIItemBuyForAdsWindowController>("ITEM_BUY_FOR_ADS_WINDOW");
  };
  ASSERT_TRUE(StepUntil([&] { return window() && window()->IsActive(); }, 60));
  const auto windows = Root().TryFindServiceDebug<WindowsManager>();
  const int32_t item = windows->CurrentWindow();
  const auto offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  offers->PresentNow(Permanent()->content->Get<ShopItemsEntry>(kCoinsForAd));
  StepSeconds(0.7);
  ASSERT_NE(windows->CurrentWindow(), item) << "the offer stands over the item";
  Step(60);
  EXPECT_FALSE(Playing()) << "the level waits for the player";
  windows->CloseWindow();
  ASSERT_TRUE(StepUntil([&] { return window() && window()->IsActive(); }, 60));
  EXPECT_EQ(windows->CurrentWindow(), item);
  EXPECT_EQ(LevelsComplete(), 11);
  TakeReports();
}

TEST_F(LevelEndWindowsGameTest, TheCardOfAnItemGivenForAnAdLeadsToTheArmoryOnIt) {
  StartAndPlay();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 10});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 10);
  WinAndClaim();
  ASSERT_TRUE(
      StepUntil([this] { return engine::FindComponent<UIItemBuyForAdsWindowHierarchy>(); }, 60));
  InventoryItemModel* goggles = Selected();
  engine::testing::Tap(*engine::FindComponent<UIItemBuyForAdsWindowHierarchy>()->adsButton->Button);
  ASSERT_TRUE(StepUntil([this] { return NewItemCard() != nullptr; }, 900));
  engine::testing::Tap(*NewItemCard()->shopButton);

  // The armory opens once the next level is there, and the offer that it opens on is declined.
  const auto inventory = [this] { return Find<UIInventoryController>("INVENTORY"); };
  for (int frame = 0; frame < 1800 && !(inventory() && inventory()->IsActive()); ++frame) {
    const auto offer = engine::FindComponent<UIZavuduOfferMainHierarchy>();
    const Ref<UILabeledButton> close = offer ? offer->closeButton : nullptr;
    if (close && engine::TouchPointOf(*close->Button)) engine::testing::Tap(*close->Button);
    Step();
  }
  ASSERT_TRUE(inventory() && inventory()->IsActive());
  EXPECT_EQ(LevelsComplete(), 11);
  EXPECT_EQ(CurrentTab(), Tab::Inventory);
  EXPECT_EQ(inventory()->Preview().Item, goggles);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelEndWindowsGameTest, AWaitingContractsInvitationOpensTheContractsInTheNextLevel) {
  StartAndPlay();
  LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, 1);
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return Invite() && Invite()->IsActive(); }, 60));
  const UIContractsInviteHierarchy& view = *engine::FindComponent<UIContractsInviteHierarchy>();
  EXPECT_EQ(view.title->GetText(), "A contract is waiting");
  EXPECT_EQ(view.art->GetSprite(), view.contractsSprite);
  // Shown once: the key is cleared as the screen opens.
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, -1), 0);

  engine::testing::Tap(*view.button->Button);
  const auto contracts = [this] { return Find<UIElementController>("CONTRACTS"); };
  ASSERT_TRUE(StepUntil([&] { return contracts() && contracts()->IsActive(); }, 1800));
  EXPECT_EQ(CurrentTab(), Tab::Contracts);
  EXPECT_EQ(LevelsComplete(), 1);
  Step(600);
  EXPECT_TRUE(contracts()->IsActive());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelEndWindowsGameTest, TheTownInvitationFollowsTheStagesLastLevelAndSaysWhatTheTownNeeds) {
  StartAndPlay();
  // The town opens with the third level, but its invitation waits for the stage's end instead of
  // a level of the stage; the gold pistols that the level unlocks have no window of their own.
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 2});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 2);
  WinAndClaim();
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_FALSE(ItemWindow() && ItemWindow()->IsActive()) << "a window inside the stage";
    ASSERT_FALSE(Invite() && Invite()->IsActive()) << "an invitation inside the stage";
    Step();
  }
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, -1), 0);
  ASSERT_EQ(NextLevelPlays(), 3);

  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return Invite() && Invite()->IsActive(); }, 60));
  const UIContractsInviteHierarchy& view = *engine::FindComponent<UIContractsInviteHierarchy>();
  EXPECT_EQ(view.title->GetText(), FreeText("UI_BuildingInviteTitle"));
  ASSERT_TRUE(view.description);
  EXPECT_EQ(view.description->GetText(), FreeText("UI_BuildingInviteText"));
  StepSeconds(0.5);
  SaveShot("town-invitation");
  TakeAnswers();
  engine::testing::Tap(*view.button->Button);
  EXPECT_THAT(TakeAnswers(),
              ::testing::ElementsAre(::testing::HasSubstr("Window ContractsInvite: To the town")));
  EXPECT_EQ(CurrentTab(), Tab::CityBuilder);
  ASSERT_TRUE(StepUntil(
      [this] {
        const auto levels = Root().TryFindServiceDebug<LevelsProvider>();
        return levels && levels->LevelType() == GameStateEnum::CityBuilder;
      },
      1800));
  TakeReports();
}

TEST_F(LevelEndWindowsGameTest, AnUnlockIsAnnouncedOnceAlsoWhenALostStageIsPlayedAgain) {
  StartAndPlay();
  WinAndClaim();
  NextLevelPlays();
  WinAndClaim();
  ASSERT_TRUE(StepUntil([this] { return ItemWindow() && ItemWindow()->IsActive(); }, 60));
  EXPECT_EQ(Selected()->Entry->Id, kCarbineRow);
  engine::testing::Tap(*engine::FindComponent<UIItemPurchaseWindowHierarchy>()->closeButton);
  ASSERT_EQ(NextLevelPlays(), 2);

  // The stage is lost: its progress goes back to its start, and the stage is played again.
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = -2});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 0);
  const auto unlocking = Root().TryFindServiceDebug<CampaignItemsUnlockingManager>();
  ASSERT_TRUE(unlocking);
  EXPECT_EQ(unlocking->GetCampaignProgress(), 2) << "the unlocks keep the furthest progress";
  EXPECT_FALSE(Selected());
  WinAndClaim();
  ASSERT_EQ(NextLevelPlays(), 1);
  WinAndClaim();
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_FALSE(ItemWindow() && ItemWindow()->IsActive()) << "the carbine was announced again";
    Step();
  }
  EXPECT_EQ(NextLevelPlays(), 2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelEndWindowsGameTest, AWeaponBoughtInTheArmoryIsNotOfferedForATrialAfterwards) {
  StartAndPlay();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 6});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 6);
  WinAndClaim();
  // The next level, which offers the Storm gun for a trial, loads behind the armory, where the
  // player buys the gun first.
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(Tab::Inventory);
  const auto inventory = [this] { return Find<UIInventoryController>("INVENTORY"); };
  ASSERT_TRUE(StepUntil([&] { return inventory() && inventory()->IsActive(); }, 1800));
  StepSeconds(3);
  BuyTheStormGun();
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(Tab::Nothing);
  bool offered = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        const auto trial = Find<UITryWeaponController>("TRY_WEAPON");
        offered = offered ||
                  (trial && trial->IsActive() &&
                   engine::FindComponent<UITryWeaponHierarchy>()->Object().ActiveInHierarchy());
        return Playing();
      },
      1800));
  EXPECT_FALSE(offered) << "the owned Storm gun was offered for a trial";
  EXPECT_EQ(LevelsComplete(), 7);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LevelEndWindowsGameTest, TheStarterPackOpensAsTheNextStageStartsNotInsideAStage) {
  StartAndPlay();
  const auto offers = Permanent()->GetSharedObject<ZavuduOffersManager>();
  Submit(DebugChangeLevelCommand{.levelType = 1, .addLevels = 6});
  Root().TryFindServiceDebug<LevelsProvider>()->ResetLevel();
  ASSERT_EQ(NextLevelPlays(), 6);
  // The second stage's boss level starts with its countdown and no offer over it (nor its trial,
  // once its gun is owned).
  BuyTheStormGun();
  WinAndClaim();
  bool inside = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        inside = inside || bool(offers->SelectedOffer());
        return Playing();
      },
      1800));
  EXPECT_FALSE(inside) << "an offer opened inside the stage";
  ASSERT_EQ(LevelsComplete(), 7);

  // The second stage cleared, the next stage's first level brings the starter pack once its hero
  // is chosen.
  WinAndClaim();
  const bool opened = PlayUntil(
      [&] {
        const auto heroes = engine::FindComponent<UIHeroSelectionHierarchy>();
        const engine::Control* fight =
            heroes && heroes->playButton ? heroes->playButton->Button.Get() : nullptr;
        if (fight && engine::TouchPointOf(*fight)) engine::testing::Tap(*fight);
        return bool(offers->SelectedOffer());
      },
      3000);
  ASSERT_TRUE(opened);
  EXPECT_EQ(offers->SelectedOffer()->Entry()->Id, 1);
  EXPECT_EQ(LevelsComplete(), 8) << "the offer opens as the next stage's first level starts";
  StepSeconds(0.5);
  SaveShot("starter-pack-at-the-stage-start");
  TakeReports();
}

TEST_F(LevelEndWindowsGameTest, AWaitingValueThatNamesNoInvitationIsDropped) {
  StartAndPlay();
  LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, 5);
  WinAndClaim();
  EXPECT_EQ(NextLevelPlays(), 1);
  EXPECT_FALSE(Invite()->IsActive());
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, -1), 0);
  TakeReports();
}

// Its Back button or the back key closes an invitation, and the next wave counts down and plays.
TEST_F(LevelEndWindowsGameTest, ClosingAnInvitationPlaysTheNextLevel) {
  CloseAnInvitation(16, "Your town needs you", false);
}

TEST_F(LevelEndWindowsGameTest, TheBackKeyClosesAnInvitationAsItsButtonDoes) {
  CloseAnInvitation(1, "A contract is waiting", true);
}

TEST_F(LevelEndWindowsGameTest, PlayersOfTheTestWithoutTheScreenAcceptAtOnce) {
  StartAndPlay();
  Submit(InitAbTestCommand{.abTestId = 9});
  LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, 1);
  WinAndClaim();
  const auto contracts = [this] { return Find<UIElementController>("CONTRACTS"); };
  ASSERT_TRUE(StepUntil(
      [&] {
        EXPECT_FALSE(Invite() && Invite()->IsActive());
        return contracts() && contracts()->IsActive();
      },
      1800));
  EXPECT_EQ(LevelsComplete(), 1);
  EXPECT_EQ(LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, -1), 0);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Which invitation follows a completed level, with the real content: contracts open after four
/// campaign levels, the city after three.
TEST_F(LevelEndWindowsGameTest, TheInvitationDependsOnTheLevelItsRowAndWhatIsOpen) {
  constexpr int32_t kContracts = 1;
  constexpr int32_t kCity = 16;
  struct Case {
    const char* name;
    GameStateEnum type;
    int32_t flags;
    bool looped;
    int32_t pending;
    int32_t levelsComplete;
    int32_t abTest;
    std::optional<int32_t> expected;
  };
  // In the order of the campaign: what a count of levels opens stays open.
  const Case cases[] = {
      {"a waiting invitation", GameStateEnum::Campaign, 0, false, kCity, 0, 0, kCity},
      {"a waiting one after a replay", GameStateEnum::Campaign, 0, true, kContracts, 0, 0,
       kContracts},
      {"the city closed", GameStateEnum::Campaign, kCity, false, 0, 2, 0, {}},
      {"contracts still closed", GameStateEnum::Campaign, kContracts, false, 0, 3, 0, {}},
      {"then the city", GameStateEnum::Campaign, kContracts | kCity, false, 0, 3, 0, kCity},
      {"a contract level", GameStateEnum::Contract, kContracts, false, kCity, 4, 0, {}},
      {"a replay", GameStateEnum::Campaign, kContracts | kCity, true, 0, 4, 0, {}},
      {"contracts open", GameStateEnum::Campaign, kContracts | kCity, false, 0, 4, 0, kContracts},
      {"the city under test 8", GameStateEnum::Campaign, kCity, false, 0, 4, 8, {}},
      {"nothing offered", GameStateEnum::Campaign, 0, false, 0, 4, 0, {}},
  };
  StartAndPlay();
  Context& level = *Root().TryFindServiceDebug<LevelEndWindows>()->context;
  for (const Case& each : cases) {
    Submit(DebugChangeLevelCommand{.levelType = 1,
                                   .addLevels = each.levelsComplete - LevelsComplete()});
    Submit(InitAbTestCommand{.abTestId = each.abTest});
    LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, each.pending);
    const auto row = std::make_shared<ChapterLevelsEntry>();
    row->ShowAfterLevel = each.flags;
    LevelArgs args;
    args.type = each.type;
    args.chapterLevel = row.get();
    args.looped = each.looped;
    EXPECT_EQ(UIInviteController::ShouldOpen(args, level), each.expected) << each.name;
  }
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
