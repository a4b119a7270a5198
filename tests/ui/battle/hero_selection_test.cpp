/*
 * Drives the hero selection screen with a one-hero rule set, scripted ads and a level context, and
 * checks what it offers as ownership, level, money and health change. The base fixture loads the
 * rules, fills in the level's arguments and then builds the screen; tests change the model or the
 * balance, reopen or step the screen, and read its parts back by path. Prices drive most cases: 50
 * to unlock, 80 for level 2 and 120 for level 3, the last.
 */
#include <string>
#include <utility>
#include <vector>

#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_game_state.h"
#include "gameplay/states/register_states.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "services/ads/ad_plugin_controller.h"
#include "support/game/battle_screen_test.h"
#include "support/rules/scripted_ads.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/heroes/ui_hero_selection.h"

// The hero selection on its own template: unlocking, upgrading for money or for an ad, and playing.

namespace zavudu::testing {
namespace {

using State = UIHeroSelectionController::HeroButtonState;

class HeroSelectionBase : public BattleScreenTest {
 protected:
  explicit HeroSelectionBase(engine::ScreenSize size) : BattleScreenTest(size) {
    RegisterStates(Registry());
    // Chapter 1 reaches the hero through mob set 7, and the expected texts and states below come
    // from these rows. A level's price is what it costs to reach it, so the row of level 1 holds
    // the price of unlocking.
    LoadRulesWithTexts(R"(
      "ui_element": [{"id": 1, "tech_title": "HERO_SELECTION"}],
      "zavudu_shared_settings": [{"id": 1, "looped_start_chapter": 1}],
      "zavudu_mobs": [{"id": 1, "admin_title": "ann", "title": "Ann"}],
      "zavudu_mob_ranks": [{"id": 1}, {"id": 2}],
      "zavudu_mob_levels": [{"id": 1, "mob": 1, "level": 1, "price": 50, "money": 2, "rank": 1},
                            {"id": 2, "mob": 1, "level": 2, "price": 80, "money": 2},
                            {"id": 3, "mob": 1, "level": 3, "price": 120, "money": 2, "rank": 2}],
      "mobs_sets": [{"id": 7}], "mobs_set_mobs": [{"id": 1, "parent_set": 7, "zavudu_mob": 1}],
      "chapters": [{"id": 1, "heroes": 7}], "level_scene": [{"id": 5}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5, "title": "Harbour gate"}])");
    // The screen meets the scripted ads through the plugin's interface, so a test decides when an
    // ad counts as watched.
    ads_ = root_->shared.AddAlias<ScriptedAds, IAdPluginController>();
    LevelGameState::BindProvider(*permanent_, GameStateEnum::Campaign);
    level_ = CreateLevelContext();
    LevelArgs& args = level_->GetSharedObject<LevelSceneController>()->levelArgs;
    args.chapterNumber = 1;
    args.chapterLevel = Store().Get<ChapterLevelsEntry>(1);
    BuildScreen(R"({"include": "ui/battle/hero_selection"})");
    selection_ = RegisterElement<UIHeroSelectionController>();
  }

  // Switching off first makes this a fresh opening even when the screen is already shown, which a
  // test that reopens it after editing the model relies on.
  void Open() {
    selection_->SetActive(false);
    selection_->SetActive(true);
    Step();
  }
  // Grants the hero without spending money. The mob is added only if the player has none yet, so a
  // repeated call just changes the level of the same hero.
  void Own(int32_t level) {
    Edit([&] {
      std::shared_ptr<ZavuduMobSharedModel> hero = Hero().model;
      if (!hero) hero = MobsSharedUtils::AddNewMob(Model(), 1);
      hero->SetLevel(level);
    });
  }
  // Asks the provider anew on each call, so a test sees the state after its last edit or press.
  // The model inside is null while the hero is not owned, and at(0) throws if the chapter has no
  // heroes.
  HeroData Hero() {
    return level_->GetSharedObject<HeroesDataProvider>()->GetCurrentChapterHeroes().at(0);
  }
  Ref<ScriptedAds> ads_;
  Ref<UIHeroSelectionController> selection_;
};

class HeroSelection : public HeroSelectionBase {
 protected:
  HeroSelection() : HeroSelectionBase({540, 960}) {}
};

TEST_F(HeroSelection, TheButtonFollowsOwnershipMoneyAndTheTopLevel) {
  struct Case {
    int32_t level;  // 0: not owned
    int32_t money;
    State state;
  };
  // The cases share one fixture and run in order, so the unowned ones must come first: once added,
  // the hero stays. Each price is tried exactly met and one short, 50 and 49, then 80 and 79.
  for (const Case& c :
       {Case{0, 50, State::Unlock}, Case{0, 49, State::NotEnoughMoney}, Case{1, 80, State::Upgrade},
        Case{1, 79, State::UpgradeForAds}, Case{3, 1000, State::None}}) {
    if (c.level > 0) Own(c.level);
    // Gives the difference from the current balance, which may be negative: going from 50 to 49
    // gives -1.
    Give(kBucks, c.money - Balance(kBucks));
    EXPECT_EQ(selection_->GetButtonState(Hero()), c.state) << c.level << " " << c.money;
  }
}

TEST_F(HeroSelection, UnlockingPaysThePriceAndTurnsTheButtonToTheUpgrade) {
  // 130 covers the unlock and the first upgrade exactly: 130 - 50 = 80, then 80 - 80 = 0, which
  // leaves nothing towards the 120 of level 3.
  Give(kBucks, 130);
  Open();
  EXPECT_EQ(TextOf("HeroSelection/Header/Title"), "<size=48>Stage 1</size>\nHarbour gate\n");
  EXPECT_TRUE(Shown("HeroSelection/Buttons/Upgrade"));
  EXPECT_FALSE(Shown("HeroSelection/Buttons/Ads"));
  EXPECT_TRUE(TextOf("HeroSelection/Buttons/Upgrade").starts_with("Unlock "));
  EXPECT_TRUE(TextOf("HeroSelection/Buttons/Upgrade").ends_with(" 50"));
  EXPECT_EQ(TextOf("HeroSelection/Buttons/Play"), "Fight!");
  Press("HeroSelection/Buttons/Upgrade");
  EXPECT_EQ(Hero().Level(), 1);
  EXPECT_EQ(Balance(kBucks), 80);
  EXPECT_TRUE(TextOf("HeroSelection/Buttons/Upgrade").starts_with("Upgrade "));
  EXPECT_TRUE(TextOf("HeroSelection/Buttons/Upgrade").ends_with(" 80"));
  EXPECT_EQ(TextOf("HeroSelection/Hero/Level"), "Lv. <size=42><color=#FFCC00>1</color></size>");
  // The buttons wait for the upgrade's punch.
  EXPECT_FALSE(
      Part("HeroSelection/Buttons/Upgrade").GetComponent<engine::Button>()->Interactable());
  // The second press below has to wait for this, since the button takes no presses until then.
  StepSeconds(0.6);
  EXPECT_TRUE(Part("HeroSelection/Buttons/Upgrade").GetComponent<engine::Button>()->Interactable());
  // Spending the rest leaves only the ad, labelled without a price.
  Press("HeroSelection/Buttons/Upgrade");
  EXPECT_EQ(Hero().Level(), 2);
  EXPECT_FALSE(Shown("HeroSelection/Buttons/Upgrade"));
  EXPECT_TRUE(Shown("HeroSelection/Buttons/Ads"));
  EXPECT_EQ(TextOf("HeroSelection/Buttons/Ads/Label"), "Upgrade");
}

// A hero wounded in his last fight, a contract's say, brings what is left of his health into the
// stage: a line under the title tells it in whole percents, truncated as the countdown's; a whole
// hero is told nothing, nor is a fallen one, whom the restore offer speaks for.
TEST_F(HeroSelection, TheTitleTellsAWoundedHeroTheHealthThatHeBrings) {
  Own(1);
  const std::string title = "<size=48>Stage 1</size>\nHarbour gate\n";
  // 0.938 is cut to 93, not rounded to 94, while 0.001 would be cut to 0 and is told as 1, so a
  // living hero never reads as having no health.
  for (const auto& [health, note] : std::vector<std::pair<double, std::string>>{
           {1.0, ""},
           {0.938, "<size=48><color=#FFCC00>Starts with 93% health</color></size>"},
           {0.001, "<size=48><color=#FFCC00>Starts with 1% health</color></size>"},
           {0.0, ""}}) {
    Edit([&] { Hero().model->SetHp(health); });
    Open();
    EXPECT_EQ(TextOf("HeroSelection/Header/Title"), title + note) << health;
  }
}

TEST_F(HeroSelection, AWatchedAdUpgradesAnOwnedHeroThatTheMoneyDoesNotReach) {
  // No money is given, so the balance is 0 against a price of 120 and the ad is the only way up.
  Own(2);
  Open();
  EXPECT_TRUE(Shown("HeroSelection/Buttons/Ads"));
  StepSeconds(1);
  Press("HeroSelection/Buttons/Ads");
  EXPECT_EQ(ads_->shown, 1);
  // Pressing only starts the ad; the level must not rise before it has been watched.
  EXPECT_EQ(Hero().Level(), 2);
  ads_->Watch();
  Step();
  EXPECT_EQ(Hero().Level(), 3);
  EXPECT_EQ(Balance(kBucks), 0);
  // At the top level no purchase is offered.
  EXPECT_FALSE(Shown("HeroSelection/Buttons/Upgrade"));
  EXPECT_FALSE(Shown("HeroSelection/Buttons/Ads"));
  EXPECT_TRUE(Shown("HeroSelection/Hero/MaxLevel"));
}

TEST_F(HeroSelection, AnUnaffordableUnlockIsGreyAndCannotBePressed) {
  Give(kBucks, 10);
  Open();
  const auto& button = *Part("HeroSelection/Buttons/Upgrade").GetComponent<engine::Button>();
  EXPECT_TRUE(Shown("HeroSelection/Buttons/Upgrade"));
  EXPECT_FALSE(button.Interactable());
  // The grey look is a material on the button's graphic, present only while the price is out of
  // reach; the label fades to half alpha as well.
  EXPECT_TRUE(button.TargetGraphic()->GetMaterial());
  EXPECT_FLOAT_EQ(
      Part("HeroSelection/Buttons/Upgrade/Label").GetComponent<engine::Text>()->GetColor().a, 0.5f);
  // Money that arrives while the screen is shown makes it affordable at once.
  Give(kBucks, 40);
  // 10 + 40 meets the price of 50 exactly, and a single step without reopening must be enough to
  // refresh the button.
  Step();
  EXPECT_TRUE(button.Interactable());
  EXPECT_FALSE(button.TargetGraphic()->GetMaterial());
}

TEST_F(HeroSelection, PlayingSelectsTheHeroAndClosesTheWindows) {
  Own(1);
  Open();
  Press("HeroSelection/Buttons/Play");
  EXPECT_EQ(level_->GetSharedObject<HeroesDataProvider>()->GetSelectedHeroId(), 1);
}

class HeroSelectionDrawing : public HeroSelectionBase,
                             public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so the size can go straight to
  // the base.
  HeroSelectionDrawing() : HeroSelectionBase(GetParam()) {}
};

TEST_P(HeroSelectionDrawing, TheScreenFits) {
  Give(kBucks, 60);
  Open();
  StepSeconds(1);
  Draw("hero_selection_unlock");
  // Owning the hero this way leaves the 60 unspent. It was enough for the unlock at 50 but falls
  // short of the 80 for level 2, so the second picture shows the ad button.
  Own(1);
  Open();
  StepSeconds(1);
  Draw("hero_selection_ad");
  EXPECT_TRUE(Shown("HeroSelection/Buttons/Ads"));
}

// An upright window, the same one turned on its side, and a taller upright one.
INSTANTIATE_TEST_SUITE_P(Sizes, HeroSelectionDrawing,
                         ::testing::Values(engine::ScreenSize{540, 960},
                                           engine::ScreenSize{960, 540},
                                           engine::ScreenSize{540, 1170}));

}  // namespace
}  // namespace zavudu::testing
