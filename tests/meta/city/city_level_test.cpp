// The city through the real game: start-up, consent, the campaign's first level, then the city tab.
// Hits are raised as the player's shots raise them.

#include <cstdlib>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/props/building_config.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/city_train_view_controller.h"
#include "meta/city/ui_city_album_controller.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/city/ui_money_valid_widget.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/schema/city_models.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/levels/city_tables.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

// The id of the money that building costs, used both to give it and to read its balance.
constexpr int32_t kBricks = 4;

// Drives the whole game to the city and acts on it from there. Services of the city are found
// through Root() and live only as long as its level, so they are looked up again after a change of
// city; those from Permanent() outlast it.
class CityLevelTest : public GameTest {
 protected:
  CityLevelTest() { display_.SetDrawing(false); }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME.png.
  void Shot(const std::string& name) {
    // Without the variable nothing is captured or written, so no check may depend on a shot.
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    engine::WriteFileAtomically(std::string(folder) + "/city-" + name + ".png",
                                display_.Capture().ToPng());
  }

  /// Plays up to the first campaign level, with `bricks` bricks, then picks the city tab. The
  /// second city is not packaged: the device holds it as if it had fetched it online before.
  void EnterCity(int32_t bricks) {
    HoldDownloadedPacks();
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    // Given before the city is entered. The first entry then adds 10 more, so a test that asks for
    // 10 starts with 20.
    Commands().Add(AddMoneyCommand{.Id = kBricks, .Value = bricks});
    // Marks three levels as complete without playing them, before the tab is changed.
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 3);
    Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
    // The service, its buildings and the playing state arrive at different moments, so all three
    // are waited for, within 3600 steps.
    ASSERT_TRUE(
        StepUntil([this] { return City() && !City()->Buildings().empty() && Playing(); }, 3600));
    Step(30);
  }

  engine::OffscreenDisplay display_{{540, 960}};

  // Empty while no city level is loaded, which the tests use to wait for the city to come or go.
  Ref<CityBuilderController> City() { return Root().TryFindServiceDebug<CityBuilderController>(); }
  ISharedCommandsManager& Commands() {
    return *Permanent()->GetSharedObject<ISharedCommandsManager>();
  }
  ISharedModelManager& Model() { return *Permanent()->GetSharedObject<ISharedModelManager>(); }
  // A player who has never held bricks may have no money node, which counts as 0.
  int32_t Bricks() {
    const auto money = MoneyUtils::TryGetMoney(Model(), kBricks);
    return money ? money->Value() : 0;
  }

  // The index counts in the order of the Buildings() map and is not an id. It must be below the
  // map's size, since std::next does not check the end.
  BuildingController& Building(size_t index) {
    return *std::next(City()->Buildings().begin(), static_cast<std::ptrdiff_t>(index))->second;
  }

  /// One shot of the player at the mob.
  void Shoot(MobController& mob) {
    PlayerMobController* player = Root().TryFindServiceDebug<MobsManager>()->Player();
    // Raises a request for damage instead of applying damage: the arguments go into the event's
    // static member first, then the mob's own context invokes it, so the city's handlers see it as
    // they would a real hit.
    RequestMobDamageEvent::args = {
        .targetMob = &mob, .sourceMob = player, .sourceStats = player->StatsHolder};
    mob.GetContext()->InvokeEvent<RequestMobDamageEvent>(false, false);
  }

  /// Collects the bag, which opens the first building in the first city.
  void CollectBag() {
    const Ref<CityIncomeViewController> bag =
        Root().TryFindServiceDebug<CityIncomeViewController>();
    ASSERT_TRUE(bag && bag->activator);
    Shoot(*bag->Bag());
    // The flag comes back when the pay-out has run, so a shot after this meets a settled bag.
    ASSERT_TRUE(StepUntil([&] { return bag->activatorInteractive; }, 300));
  }

  /// Shoots the building's target once, and waits for any level-up to play out.
  void Invest(BuildingController& building) {
    Shoot(*building.activator->Mob());
    ASSERT_TRUE(StepUntil([this] { return Playing(); }, 900));
  }
};

TEST_F(CityLevelTest, TheThirdHitCompletesALevelAndShowsTheNextPrice) {
  EnterCity(10);
  const Ref<CityBuilderModel> model = Root().TryFindServiceDebug<CityBuilderModel>();
  EXPECT_EQ(model->tutorialMode, CityBuilderTutorialMode::Tax);
  // The 10 given above and 10 for entering the city for the first time.
  EXPECT_EQ(Bricks(), 20) << "the first entry's reward";
  BuildingController& bakery = Building(0);
  EXPECT_EQ(bakery.model.activatorState, ActivatorState::Hidden) << "the bag comes first";
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  EXPECT_EQ(ui->Header()->HintFixed->GetText(), "Shoot a full safe, and a sign to build")
      << "nothing is built, and the signs open with the first collect of the full safe";
  Shot("first-entry");
  CollectBag();
  Shot("bag-collected");
  EXPECT_EQ(bakery.model.activatorState, ActivatorState::Attracting);
  EXPECT_EQ(bakery.activator->view->Text(), "0/3");
  EXPECT_EQ(Building(1).model.activatorState, ActivatorState::Hidden)
      << "one target in the tutorial";

  Invest(bakery);
  EXPECT_EQ(bakery.activator->view->Text(), "1/3");
  EXPECT_EQ(Building(1).model.activatorState, ActivatorState::Active) << "the tutorial is over";
  Invest(bakery);
  // Not Invest(), which would wait until the level-up is over: the full bar and the end state
  // below exist only in between.
  Shoot(*bakery.activator->Mob());
  EXPECT_EQ(bakery.activator->view->Text(), "3/3") << "the bar stands full through the level-up";
  EXPECT_EQ(Permanent()->GetSharedObject<GameStateManager>()->GetEnd(),
            EndScreenType::BuildingCompleted);
  ASSERT_TRUE(StepUntil([this] { return Playing(); }, 900));
  EXPECT_EQ(bakery.model.GetLevel(), 1);
  EXPECT_EQ(bakery.config()->level, 1) << "the scene shows the new level";
  // The three units went into level 1, so the count starts again against the next price, 5.
  EXPECT_EQ(bakery.activator->view->Text(), "0/5");
  EXPECT_EQ(ui->Header()->HintFixed->GetText(), "Safe: 15 coins/h")
      << "10 of the city and 5 of the bakery";
  Shot("level-up");
  // One brick a hit: 20 - 3.
  EXPECT_EQ(Bricks(), 17);
  EXPECT_EQ(Model().GetNode<CityProgressSharedModel>("0")->Invest(), 3);
}

TEST_F(CityLevelTest, AFinishedCityBringsTheTrainTheNextCityAndTheAlbum) {
  EnterCity(60);
  CollectBag();
  const Ref<CityBuilderModel> model = Root().TryFindServiceDebug<CityBuilderModel>();
  // One shot pays one unit and the city costs 38, so 60 shots are ample. The limit keeps a city
  // that never completes from looping forever; the ASSERT after the loop then reports it.
  for (int shot = 0; shot < 60 && model->state.Value() != CityState::Completed; ++shot) {
    // Looked for anew before each shot, as the open targets change while buildings rise. With
    // several open, the last one in the map is taken.
    BuildingController* open = nullptr;
    for (const auto& [spawn, building] : City()->Buildings()) {
      if (building->model.activatorState != ActivatorState::Hidden) open = building;
    }
    ASSERT_TRUE(open) << "a target is open until the city is complete";
    Invest(*open);
  }
  ASSERT_EQ(model->state.Value(), CityState::Completed);
  // 60 given and 10 from the first entry, less the 38 the city costs.
  EXPECT_EQ(Bricks(), 70 - 38) << "every unit of the city's prices, and no more";

  const Ref<CityTrainViewController> train = Root().TryFindServiceDebug<CityTrainViewController>();
  ASSERT_TRUE(train && train->TargetView());
  ASSERT_TRUE(StepUntil(
      [&] { return train->TargetView()->currentState == ActivatorState::Attracting; }, 900))
      << "the train comes in and its target asks for a shot";
  Shot("train");
  Shoot(*train->Target());
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  ASSERT_TRUE(StepUntil([&] { return ui->Album() && ui->Album()->IsActive(); }, 900));
  // The saved index moves as soon as the train is shot, while the album still shows city 0. The
  // level of the next city is reached only after the album is closed.
  EXPECT_EQ(Model().GetNode<CitySharedModel>()->CityIndex(), 1) << "the player has moved on";
  EXPECT_EQ(Model().GetNode<CitySharedModel>()->FirstEntry(), 1);
  EXPECT_EQ(ui->Album()->Selected(), 0) << "the album shows the city just built";

  const Ref<UICityAlbumHierarchy> album = ui->Album()->View();
  // The button does not take taps at first, so a tap before this would be lost.
  ASSERT_TRUE(StepUntil([&] { return album->closeButton->Interactable(); }, 600));
  Step(30);
  Shot("album");
  engine::testing::Tap(*album->closeButton);
  ASSERT_TRUE(StepUntil(
      [&] {
        // Looked up on every step: the old level's model goes away with it, and for a while there
        // may be none.
        const auto next = Root().TryFindServiceDebug<CityBuilderModel>();
        return next && next->currentIndex == 1 && City() && !City()->Buildings().empty() &&
               Playing();
      },
      900));
  EXPECT_EQ(Root().TryFindServiceDebug<CityBuilderModel>()->currentCity->Title(), "Dune Town");
  Step(30);
  Shot("next-city");
  EXPECT_FALSE(Model().GetNodes<CityProgressSharedModel>().size()) << "nothing built there yet";
}

TEST_F(CityLevelTest, InTheLastCityTheTrainNeverComes) {
  EnterCity(1);
  // Goes straight to the second city, with the first one unfinished and no train involved.
  City()->GotoCity(1);
  ASSERT_TRUE(PlayUntil([this] {
    const auto model = Root().TryFindServiceDebug<CityBuilderModel>();
    return model && model->currentIndex == 1 && City() && !City()->Buildings().empty() && Playing();
  }));
  // Taken only after the wait, so that it belongs to the new city and not to the one left.
  const Ref<CityBuilderModel> model = Root().TryFindServiceDebug<CityBuilderModel>();
  EXPECT_FALSE(model->hasNextCity);
  // Invests 52 units in one call, without shots, which completes this city.
  City()->CityReinvest(52);
  EXPECT_EQ(model->state.Value(), CityState::Completed);
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  EXPECT_EQ(ui->Header()->HintFixed->GetText(), "All towns complete!");
  // Gives a train time to come in, so that the hidden target below means it stayed away and was
  // not merely late.
  StepSeconds(6);
  const Ref<CityTrainViewController> train = Root().TryFindServiceDebug<CityTrainViewController>();
  EXPECT_EQ(train->TargetView()->currentState, ActivatorState::Hidden);
}

TEST_F(CityLevelTest, TheScopeWidgetTellsWhatAShotWouldDo) {
  // GetState only decides what a shot at a target would do, and ApplyState draws a given state;
  // the two are checked apart, so neither needs the player to aim.
  EnterCity(1);
  using State = CityBuilderUiAimController::WidgetState;
  const Ref<CityBuilderUiAimController> aim =
      Root().TryFindServiceDebug<CityBuilderUiAimController>();
  // The widget is inactive under the lowered scope, and a search among active objects would miss
  // it.
  const auto widget = engine::FindComponent<UiMoneyValidWidget>(engine::Inactive::Include);
  ASSERT_TRUE(aim && widget);
  const RowRef<ZavuduBuildingSettingsEntry> settings =
      Permanent()->FindContent()->GetSettings<ZavuduBuildingSettingsEntry>();
  const int32_t building = Root().TryFindServiceDebug<CityBuilderModel>()->buildingTargetId;
  // The bag has not been collected since the city was entered.
  EXPECT_EQ(aim->GetState(settings->TaxTarget.Id()), State::Collect) << "the bag is full";
  EXPECT_EQ(aim->GetState(settings->TrainTarget.Id()), State::Leave);
  EXPECT_EQ(aim->GetState(11), State::Idle) << "not a city target";

  // The one brick given and the 10 of the first entry cover the single unit a shot costs.
  EXPECT_EQ(aim->GetState(building), State::BuildEnough);
  aim->ApplyState(State::BuildEnough);
  EXPECT_TRUE(widget->Object().ActiveSelf());
  // It stands beside the sight: while the player only looks around, it is not seen.
  EXPECT_TRUE(widget->Object().GetComponentInParent<UIAimHierarchy>());
  // ActiveSelf tells that the widget itself is switched on; ActiveInHierarchy also needs every
  // parent to be on.
  EXPECT_FALSE(widget->Object().ActiveInHierarchy()) << "the scope is down";
  EXPECT_TRUE(widget->check->ActiveSelf());
  EXPECT_FALSE(widget->cross->ActiveSelf());
  EXPECT_TRUE(widget->moneyIcon->Object().ActiveSelf());

  // A negative amount takes the whole balance away, which leaves 0 bricks for the next decision.
  Commands().Add(AddMoneyCommand{.Id = kBricks, .Value = -Bricks()});
  EXPECT_EQ(aim->GetState(building), State::BuildInsufficient);
  aim->ApplyState(State::BuildInsufficient);
  EXPECT_TRUE(widget->cross->ActiveSelf());
  EXPECT_FALSE(widget->check->ActiveSelf());

  // This state has a text but no price, so the money icon is switched off with it.
  aim->ApplyState(State::Leave);
  EXPECT_EQ(widget->label->GetText(), "Every building is up.");
  EXPECT_FALSE(widget->moneyIcon->Object().ActiveSelf());
  aim->ApplyState(State::Idle);
  EXPECT_FALSE(widget->Object().ActiveSelf());
}

TEST_F(CityLevelTest, TheIncomeRiseClimbsToTheNewRateAndStaysThere) {
  EnterCity(1);
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  CityBuilderHeaderHierarchy& header = *ui->Header();
  // The argument is the new rate, not the rise: 15 - 10 shows as +5.
  ui->PlayIncomeHintDebug(15);
  EXPECT_EQ(header.HintAnim2->GetText(), "+5")
      << "the first rise counts from the city's own 10 an hour, though nothing is built";
  // Lets the first rise run out before the second one starts.
  StepSeconds(3);
  // Three units complete the first building's first level and bring the real rate to 15. The next
  // rise counts from there: 23 - 15 = 8.
  City()->CityReinvest(3);
  ASSERT_EQ(header.HintFixed->GetText(), "Safe: 15 coins/h") << "the bakery's first level";
  ui->PlayIncomeHintDebug(23);
  EXPECT_EQ(header.HintAnim2->GetText(), "+8");
  StepSeconds(1.4);
  EXPECT_NE(header.HintAnim1->GetText().find(">23</color>"), std::string::npos)
      << "the number has climbed: " << header.HintAnim1->GetText();
  // The colour's first hex digit is the high half of its red part; 0 there means hardly any red,
  // unlike the white checked below.
  EXPECT_NE(header.HintAnim1->GetText().find("<color=#0"), std::string::npos) << "and is green";
  // 2.6 seconds after the start in all: the number is the same, and the colour is back to opaque
  // white.
  StepSeconds(1.2);
  EXPECT_NE(header.HintAnim1->GetText().find("<color=#FFFFFFFF>23</color>"), std::string::npos)
      << "it stays while the colour returns: " << header.HintAnim1->GetText();
}

TEST_F(CityLevelTest, TheAlbumPagesOnToFutureCardsUpToTheTenth) {
  EnterCity(1);
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  // Calls the button's handler directly; the steps after it let the album open.
  ui->AlbumButtonClickHandler();
  Step(30);
  const Ref<UICityAlbumHierarchy> album = ui->Album()->View();
  EXPECT_EQ(album->title->GetText(), "Meadow Town");
  EXPECT_FALSE(album->leftButton->Object().ActiveSelf()) << "the first card";
  EXPECT_TRUE(album->progressSlider->Object().ActiveSelf()) << "the city being built";
  Shot("album-current");
  // Card 1 is already open, so the count starts at 2 and each tap turns one card. The steps let
  // the turn end before the number is read, and the ASSERT stops at the first card that fails to
  // come.
  for (int card = 2; card <= UICityAlbumController::maxCitiesCount; ++card) {
    engine::testing::Tap(*album->rightButton);
    Step(30);
    ASSERT_EQ(album->cityNumber->GetText(), std::to_string(card));
  }
  // Only two cities have tables behind them here, so the last card has no name or progress to show
  // and stands with its question mark.
  EXPECT_EQ(album->title->GetText(), "Unknown town");
  EXPECT_TRUE(album->question->ActiveSelf());
  EXPECT_FALSE(album->progressSlider->Object().ActiveSelf());
  EXPECT_FALSE(album->rightButton->Object().ActiveSelf()) << "no card after the tenth";
  Shot("album-future");
  engine::testing::Tap(*album->closeButton);
  Step(30);
  EXPECT_FALSE(ui->Album()->IsActive());
}

// The album turns its card for 0.4 s. When the city is left in a long frame meanwhile, the turn
// ends with the album instead of finishing on its destroyed view.
TEST_F(CityLevelTest, LeavingTheCityWhileTheAlbumTurnsACardEndsTheTurn) {
  EnterCity(1);
  const Ref<CityBuilderUiController> ui = Root().TryFindServiceDebug<CityBuilderUiController>();
  ui->AlbumButtonClickHandler();
  Step(30);
  const Ref<UICityAlbumHierarchy> album = ui->Album()->View();
  // No steps follow this tap, so the turn is still running when the city is left.
  engine::testing::Tap(*album->rightButton);
  // Left as the campaign tab leaves it: the tab first, then the campaign asked for.
  Permanent()->GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Nothing);
  // Asked for after the tab has changed, so the campaign is what the game turns to when the city
  // level ends.
  Permanent()->GetSharedObject<GameStateManager>()->SetLevelType(GameStateEnum::Campaign);
  // One second in a single jump is longer than the 0.4 s turn, so the turn's whole time passes in
  // the very frames in which the level is taken down.
  clock_.Advance(1);
  ASSERT_TRUE(StepUntil([this] { return !City(); }, 20)) << "the city goes within the turn";
  // The campaign's wave, reached from the city, waits on its map.
  ASSERT_TRUE(StepUntil([] {
    // The search runs on each step, because the map does not exist until the campaign has loaded,
    // and it may exist before it is shown.
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    return map && map->Object().ActiveInHierarchy();
  }));
}

}  // namespace
}  // namespace zavudu::testing
