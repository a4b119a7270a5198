#include <set>
#include <string>

#include "content/localisation/localisation.h"
#include "content/store/content_map.h"
#include "core/context/context.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "services/ads/ad_mediation_sdk.h"
#include "services/ads/ad_placeholder_view.h"
#include "services/settings/game_setting.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/waves/ui_level_start_widgets.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/windows/ui_game_options_window.h"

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

  /// Picks French and plays on until the rebuilt game plays again.
  void ChooseFrench() {
    const Ref<Context> before = Permanent();
    Settings().SetValue<std::string>("lang", "fr");
    ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
  }
};

TEST_F(LanguageTest, ANewChoiceRebuildsTheGameInItAndTheNextStartBeginsInIt) {
  StartAndPlay();
  EXPECT_EQ(Localisation::Lang(), "en");
  ChooseFrench();
  EXPECT_EQ(Localisation::Lang(), "fr");
  EXPECT_EQ(UiText("UI_Back"), "Retour") << "the French language file is installed";
  EXPECT_EQ(Localisation::Get("UI_Loading"), "Chargement");
  EXPECT_EQ(Settings().GetValue<std::string>("lang", ""), "fr");

  // The language is chosen once per process; what the next one chooses from is the kept choice.
  RelaunchGame();
  Localisation::userPreferredLang.clear();
  Localisation::RestorePreferredLang();
  EXPECT_EQ(Localisation::userPreferredLang, "fr");
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
  EXPECT_EQ(Localisation::Lang(), "fr") << "the stored setting changes nothing at load";
  EXPECT_EQ(UiText("UI_Back"), "Retour");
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
            "Glissez pour voir, tenez, lâchez : feu !\nHors de la lunette, l'abri vous protège");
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

}  // namespace
}  // namespace zavudu::testing
