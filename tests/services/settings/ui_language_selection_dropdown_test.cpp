/*
 * Fills a dropdown with the languages of the content and checks its order, its initial selection
 * and what a choice writes. The fixture registers the language setting, loads three languages and
 * puts the dropdown and its hierarchy on one scene object. The tests then build the list over that
 * hierarchy and read the dropdown, the preferred language and local data.
 */
#include "services/settings/ui_language_selection_dropdown.h"

#include "content/localisation/localisation.h"
#include "core/storage/local_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/dropdown.h"
#include "services/settings/game_setting.h"
#include "services/settings/lang_game_setting.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

class LanguageDropdownTest : public TablesTest {
 protected:
  LanguageDropdownTest() {
    Registry().Add<IGameSetting, LangGameSetting>();
    StartLocalData();
    WriteResource("LangIdMap.json",
                  R"({"entries": [{"engineLangId": "en", "target": "en", "supported": true}]})");
    // The sort values differ from both the row order and the ids, so only sorting by "sort" gives
    // English, Deutsch, Français.
    LoadContent(R"({"game_settings": [{"id": 1, "tech_title": "lang"}],
                    "lang_settings": [{"id": 1, "sort": 3, "tech_title": "fr", "tilte": "Français"},
                                      {"id": 2, "sort": 1, "tech_title": "en", "tilte": "English"},
                                      {"id": 3, "sort": 2, "tech_title": "de", "tilte": "Deutsch"}]})");
    auto& object = engine::SceneObject::Create("Languages");
    dropdown_ = &object.AddComponent<engine::Dropdown>();
    hierarchy_ = &object.AddComponent<UILanguageSelectionDropdownHierarchy>();
    hierarchy_->dropdown = *dropdown_;
  }

  engine::Dropdown* dropdown_;
  UILanguageSelectionDropdownHierarchy* hierarchy_;
};

TEST_F(LanguageDropdownTest, ListsTheLanguagesBySortAndStoresTheChoice) {
  UILanguageSelectionDropdown list(*hierarchy_, *permanent_);
  EXPECT_THAT(dropdown_->Options(), ElementsAre("English", "Deutsch", "Français"));
  EXPECT_EQ(dropdown_->Value(), 0);
  // Index 2 is Français in the sorted list. What gets stored is its tech_title "fr", not the title
  // shown.
  dropdown_->SetValue(2);
  EXPECT_EQ(Localisation::userPreferredLang, "fr");
  EXPECT_EQ(LocalData::GetValueSafe<std::string>("gs_lang", ""), "fr");
  list.Dispose();
  // Index 1 would choose "de", but the disposed list no longer listens, so "fr" stays.
  dropdown_->SetValue(1);
  EXPECT_EQ(Localisation::userPreferredLang, "fr");
}

TEST_F(LanguageDropdownTest, SelectsTheStoredLanguage) {
  // The language is set before the list is built, because the list has to pick its selection while
  // it is constructed. "de" has sort 2, hence index 1.
  permanent_->GetSharedObject<GameSettingsManager>()->SetValue<std::string>("lang", "de");
  UILanguageSelectionDropdown list(*hierarchy_, *permanent_);
  EXPECT_EQ(dropdown_->Value(), 1);
}

}  // namespace
}  // namespace zavudu::testing
