#include <algorithm>
#include <set>
#include <string>

#include "content/localisation/localisation.h"
#include "content/store/content_map.h"
#include "core/context/context.h"
#include "drive/small_texts.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/states/player_loading_game_state.h"
#include "gameplay/stats/stat_model.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/settings/game_setting.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/ui_game_options_window.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

/// The real game, whose player picks another language while he plays.
class LanguageTest : public GameTest {
 protected:
  ~LanguageTest() override {
    Localisation::ChangeLanguage("en");
    Localisation::userPreferredLang.clear();
  }

  GameSettingsManager& Settings() { return *Permanent()->GetSharedObject<GameSettingsManager>(); }

  /// Picks French during the wave, wins the wave and plays on until the game, built again in
  /// French between the waves, plays the next one.
  void ChooseFrench() {
    const Ref<Context> before = Permanent();
    Settings().SetValue<std::string>("lang", "fr");
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim);
    engine::testing::Tap(*claim);
    ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
  }
};

/// The same in a small phone's window.
class SmallWindowLanguageTest : public LanguageTest {
 protected:
  SmallWindowLanguageTest() {
    options_.screen = {360, 640};
    engine_->SetScreen(options_.screen);
  }
};

/// Whether every letter of `text` stands `margin` pixels or more in from the sides of a screen
/// `width` pixels wide.
::testing::AssertionResult InsideTheSides(const engine::Text& text, float width, float margin) {
  for (const auto& glyph : text.Layout().glyphs) {
    const float left = text.Object().TransformPoint(engine::Vec3(glyph.Box().Min(), 0)).x;
    const float right = text.Object().TransformPoint(engine::Vec3(glyph.Box().Max(), 0)).x;
    if (left < margin || right > width - margin)
      return ::testing::AssertionFailure()
             << "a letter of \"" << text.GetText() << "\" from x " << left << " to " << right;
  }
  return ::testing::AssertionSuccess();
}

/// Whether every text whose path holds `part` has letters that a phone of 360 x 640 reads.
::testing::AssertionResult ReadableOnASmallPhone(std::string_view part) {
  for (const std::string& line : drive::SmallTexts(1))
    if (line.find(part) != std::string::npos) return ::testing::AssertionFailure() << line;
  return ::testing::AssertionSuccess();
}

// The wave's opening hint keeps its lines inside a small phone's screen, with room to spare at both
// sides, and large enough to read, in each language, where the French one ran off both sides.
TEST_F(SmallWindowLanguageTest, TheWavesHintFitsASmallScreenInEachLanguage) {
  StartAndPlay();
  const auto hint = [] {
    const auto* start =
        engine::FindComponent<UILevelStartWidgetsHierarchy>(engine::Inactive::Include);
    return start ? start->tapAimLabel.Get() : nullptr;
  };
  ASSERT_TRUE(hint());
  StepSeconds(1);
  SaveShot("level-hint-en-360x640");
  EXPECT_TRUE(InsideTheSides(*hint(), 360, 16));
  EXPECT_TRUE(ReadableOnASmallPhone("LevelStart/TapAim"));
  ChooseFrench();
  ASSERT_TRUE(hint());
  StepSeconds(1);
  SaveShot("level-hint-fr-360x640");
  EXPECT_TRUE(InsideTheSides(*hint(), 360, 16));
  EXPECT_TRUE(ReadableOnASmallPhone("LevelStart/TapAim"));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The back key's hint on the map, longer in French, keeps its plate and its letters on a small
// phone's screen.
TEST_F(SmallWindowLanguageTest, TheQuitHintFitsASmallScreenInFrench) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const Ref<Context> before = Permanent();
  Settings().SetValue<std::string>("lang", "fr");
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil(
      [&] {
        return Permanent() != before && map() && map()->playButton &&
               engine::TouchPointOf(*map()->playButton->Button);
      },
      1200));
  StepSeconds(3);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText && notice->Background);
  PressBack();
  StepSeconds(0.5);
  std::string said = notice->EventText->GetText();
  std::replace(said.begin(), said.end(), '\n', ' ');
  ASSERT_EQ(said, "Appuyez à nouveau pour quitter") << "on one line or two";
  SaveShot("quit-hint-fr-360x640");
  const engine::Rect plate =
      engine::RectTransform::Of(*notice->Background->Object().Find("Plate")).WorldRect();
  EXPECT_GE(plate.x, 0);
  EXPECT_LE(plate.x + plate.width, 360);
  EXPECT_TRUE(InsideTheSides(*notice->EventText, 360, 8));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(LanguageTest, ANewChoiceRebuildsTheGameInItAndTheNextStartBeginsInIt) {
  StartAndPlay();
  EXPECT_EQ(Localisation::Lang(), "en");
  ChooseFrench();
  EXPECT_EQ(Localisation::Lang(), "fr");
  EXPECT_EQ(UiText("UI_Back"), "Reprendre") << "the French language file is installed";
  EXPECT_EQ(Localisation::Get("UI_Loading"), "Chargement");
  EXPECT_EQ(Settings().GetValue<std::string>("lang", ""), "fr");

  // The language is chosen once per process; what the next one chooses from is the kept choice.
  RelaunchGame();
  Localisation::userPreferredLang.clear();
  Localisation::RestorePreferredLang();
  EXPECT_EQ(Localisation::userPreferredLang, "fr");
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  EXPECT_EQ(Localisation::Lang(), "fr") << "the stored setting changes nothing at load";
  EXPECT_EQ(UiText("UI_Back"), "Reprendre");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The open language list's item that reads `text`, when a finger reaches it; else null.
engine::Button* ListItem(const std::string& text) {
  for (engine::Text* label : engine::FindComponents<engine::Text>()) {
    if (label->GetText() != text) continue;
    auto* item = label->Object().GetComponentInParent<engine::Button>();
    if (item && !dynamic_cast<engine::Dropdown*>(item) && engine::TouchPointOf(*item)) return item;
  }
  return nullptr;
}

/// What the options' language field shows.
std::string LanguageField(const engine::Dropdown& list) {
  return list.Options().empty() ? "" : list.Options()[list.Value()];
}

// A game that starts in French, as a French phone starts it, names French in its options, where
// it named English; the list's English then waits for the end of the wave, as the notice says, and
// the game plays on in English.
TEST_F(LanguageTest, AGameStartedInFrenchNamesFrenchInItsOptionsAndTakesEnglishAfterTheWave) {
  engine_->Get<engine::Device>().SetLocale("fr_FR.UTF-8");
  StartAndPlay();
  ASSERT_EQ(Localisation::Lang(), "fr");
  const Ref<Context> before = Permanent();
  PressBack();
  const auto* options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
  ASSERT_TRUE(options && options->languageDropdown) << "the battle pauses";
  engine::Dropdown& list = *options->languageDropdown->dropdown;
  EXPECT_EQ(LanguageField(list), "Français");
  const auto* shown = list.Object().Find("Label")->GetComponent<engine::Text>();
  EXPECT_EQ(shown->GetText(), "Français");
  SaveShot("language-field-fr");

  ASSERT_TRUE(engine::TouchPointOf(list));
  engine::testing::Tap(list);
  Step(2);
  engine::Button* english = ListItem("English");
  ASSERT_TRUE(english);
  engine::testing::Tap(*english);
  StepSeconds(0.5);
  EXPECT_EQ(LanguageField(list), "English");
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText);
  EXPECT_EQ(notice->EventText->GetText(), "La langue changera après la vague");
  EXPECT_EQ(Localisation::Lang(), "fr") << "until the wave is over";
  PressBack();
  ASSERT_FALSE(engine::FindComponent<UIGameOptionsWindowHierarchy>());

  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
  EXPECT_EQ(Localisation::Lang(), "en");
  EXPECT_EQ(UiText("UI_Back"), "Resume");
  PressBack();
  options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
  ASSERT_TRUE(options && options->languageDropdown);
  EXPECT_EQ(LanguageField(*options->languageDropdown->dropdown), "English");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Every text of the language file that reads otherwise in the other one.
std::set<std::string> TextsThatChange(const LocaleMap& from, const LocaleMap& to) {
  std::set<std::string> texts;
  for (const auto& [table, fields] : from.tables) {
    for (const auto& [field, rows] : fields) {
      for (const auto& [key, text] : rows) {
        const std::string* other = to.Find(table, field, key);
        if (!text.empty() && (!other || *other != text)) texts.insert(text);
      }
    }
  }
  return texts;
}

/// No text on screen reads as one of `stale`.
void ExpectNoneReads(const std::set<std::string>& stale, const char* where) {
  for (engine::Text* text : engine::FindComponents<engine::Text>()) {
    EXPECT_FALSE(stale.contains(text->GetText())) << "in " << where << ", " << text->Object().Path()
                                                  << " still reads \"" << text->GetText() << "\"";
  }
}

TEST_F(LanguageTest, TheScreensThatStayUpTakeTheNewLanguageInEveryText) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const LocaleMap english = ContentMap::localeMap;
  const UIMainMenuHierarchy* bar = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        bar = engine::FindComponent<UIMainMenuHierarchy>();
        return bar && bar->buttons.size() == 5 && engine::TouchPointOf(*bar->buttons[0]->button);
      },
      1200))
      << "the chapters map shows the tab bar";
  const UIMainMenuButtonHierarchy& armory = *bar->buttons[1];
  const Ref<engine::Button> shop = bar->buttons[0]->button;
  ASSERT_TRUE(armory.lockIcon->Object().ActiveInHierarchy()) << "a newcomer's armory is locked";
  EXPECT_EQ(armory.label->GetText(), "Stage 1-1");

  // The rebuilt game opens on the same map, whose tab bar reads the new language.
  const Ref<Context> before = Permanent();
  Settings().SetValue<std::string>("lang", "fr");
  ASSERT_TRUE(StepUntil(
      [&] { return Permanent() != before && shop && engine::TouchPointOf(*shop); }, 1200));
  EXPECT_EQ(bar, engine::FindComponent<UIMainMenuHierarchy>(engine::Inactive::Include))
      << "the tab bar outlives the levels";
  EXPECT_EQ(armory.label->GetText(), "Étape 1-1");
  EXPECT_EQ(bar->buttons[0]->label->GetText(), "Boutique");
  EXPECT_EQ(bar->buttons[4]->label->GetText(), "Campagne");

  const std::set<std::string> stale = TextsThatChange(english, ContentMap::localeMap);
  ExpectNoneReads(stale, "the map");
  engine::testing::Tap(*shop);
  StepSeconds(1);
  ASSERT_EQ(Permanent()->GetSharedObject<MainUiModel>()->currentTab.Value(),
            MainUiModel::Tab::Shop);
  ExpectNoneReads(stale, "the shop");
  PressBack();
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  const auto* start =
      engine::FindComponent<UILevelStartWidgetsHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(start && start->tapAimLabel);
  EXPECT_EQ(start->tapAimLabel->GetText(),
            "En main : Fusil de ranger\nGlissez pour voir, tenez, lâchez : feu !\nHors de la "
            "lunette, l'abri vous protège");
  ExpectNoneReads(stale, "the level");
  PressBack();
  ASSERT_TRUE(engine::FindComponent<UIGameOptionsWindowHierarchy>()) << "the battle pauses";
  ExpectNoneReads(stale, "the options");
  PressBack();

  // The desktop's stand-in for an ad speaks it too.
  Root().GetSharedObject<IAdMediationSdk>()->Show(AdUnit::Rewarded);
  Step(2);
  const auto* ad = engine::FindComponent<AdPlaceholderView>();
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->rewardNote->GetComponent<engine::Text>()->GetText(),
            "Regardez jusqu'au bout pour obtenir la récompense");
  SaveShot("language-ad");
  ExpectNoneReads(stale, "the ad");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The trial window when a finger reaches its "Try it"; else null.
UITryWeaponHierarchy* TrialUp() {
  const auto window = engine::FindComponent<UITryWeaponHierarchy>();
  return window && window->Object().ActiveInHierarchy() && window->tryButton &&
                 engine::TouchPointOf(*window->tryButton->Button)
             ? window
             : nullptr;
}

/// Whether the wave's countdown shows.
bool CountdownShows() {
  const auto countdown = engine::FindComponent<UIWaveCountdownHierarchy>();
  return countdown && countdown->Object().ActiveInHierarchy();
}

// A language picked in the options during the pistols stage's wave, while the hero holds the gold
// pistols tried for an ad ticket, leaves the wave as it stands: no countdown anew, the hero keeps
// his wounds and the pistols, and nothing is asked again; a notice says that the new language comes
// after the wave. The game takes it once the wave is won, where it loses nothing.
TEST_F(LanguageTest, AChoiceDuringAWaveLeavesTheWaveAsItStandsAndTakesEffectAfterIt) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  RelaunchGame();
  UITryWeaponHierarchy* window = nullptr;
  ASSERT_TRUE(PlayUntil([&] { return (window = TrialUp()); }));
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Tickets, .Value = 1});
  StepSeconds(0.5);
  engine::testing::Tap(*window->tryButton->Button);
  const auto mobs = [this] { return Root().TryFindServiceDebug<MobsManager>(); };
  ASSERT_TRUE(PlayUntil([&] { return Playing() && mobs()->Player(); }));
  Context& level = *mobs()->Player()->GetContext();
  const InventoryItemModel* item = PlayerLoadingGameState::OfferedTrialItem(level);
  ASSERT_TRUE(item) << "the pistols are lent, not bought";
  const int32_t pistols = item->ItemEntry.Id();
  const int32_t wave = Root().TryFindServiceDebug<LevelsProvider>()->GetActualLevel().levelIndex;
  const auto carried = [&] {
    const auto player = mobs() ? mobs()->Player() : nullptr;
    if (!player) return false;
    for (const auto& [slot, row] : player->Items)
      if (row.Id() == pistols) return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(carried)) << "the hero holds the tried pistols";
  ASSERT_TRUE(StepUntil([&] { return !CountdownShows(); }, 600));
  const auto health = mobs()->Player()->Health();
  health->SetValue(health->Value() / 2);
  const float wounded = health->Value();

  const auto energy = [this] {
    return Root().TryFindServiceDebug<PlayerEnergyController>()->GetEnergyAmount();
  };
  const int32_t energyBefore = energy();
  const Ref<Context> before = Permanent();
  const Ref<Context> levelBefore = level;
  Settings().SetValue<std::string>("lang", "fr");
  StepSeconds(0.5);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText);
  EXPECT_TRUE(notice->Object().ActiveInHierarchy());
  EXPECT_EQ(notice->EventText->GetText(), UiText("UI_LanguageAfterWave")) << "the wait is told";
  SaveShot("language-waits");
  int offered = 0;
  int countdowns = 0;
  for (int frame = 0; frame < 180; ++frame, Step()) {
    if (TrialUp()) ++offered;
    if (CountdownShows()) ++countdowns;
  }
  EXPECT_EQ(Permanent(), before) << "the game plays on";
  EXPECT_TRUE(levelBefore && Playing()) << "in the same wave";
  EXPECT_EQ(countdowns, 0) << "the wave's countdown began again";
  EXPECT_LE(mobs()->Player()->Health()->Value(), wounded) << "the hero was healed";
  EXPECT_TRUE(carried());
  EXPECT_EQ(offered, 0) << "the wave asks again for what the ad paid";
  EXPECT_EQ(Localisation::Lang(), "en") << "until the wave is over";
  EXPECT_EQ(Settings().GetValue<std::string>("lang", ""), "fr") << "the choice is kept";

  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
  EXPECT_EQ(Localisation::Lang(), "fr");
  EXPECT_EQ(UiText("UI_Back"), "Reprendre");
  EXPECT_EQ(energy(), energyBefore) << "the chapter's entry is not paid again";
  EXPECT_GT(Root().TryFindServiceDebug<LevelsProvider>()->GetActualLevel().levelIndex, wave)
      << "the won wave stays won";
  EXPECT_EQ(Permanent()->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(wave), true);
  StepSeconds(1);
  const auto canvas = Permanent()->GetSharedObject<CanvasHolder>();
  ASSERT_TRUE(canvas->mainHierarchy && canvas->mainHierarchy->BlackScreen.object);
  EXPECT_FALSE(canvas->mainHierarchy->BlackScreen.object->ActiveInHierarchy())
      << "the next wave shows, not the black screen of the one won";
  SaveShot("language-after-the-wave");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
