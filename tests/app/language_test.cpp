#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "services/settings/game_setting.h"
#include "support/app/game_test.h"
#include "ui/framework/ui_texts.h"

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
};

TEST_F(LanguageTest, ANewChoiceRebuildsTheGameInItAndTheNextStartBeginsInIt) {
  StartAndPlay();
  EXPECT_EQ(Localisation::Lang(), "en");
  const Ref<Context> before = Permanent();

  Settings().SetValue<std::string>("lang", "fr");
  ASSERT_TRUE(PlayUntil([&] { return Permanent() != before && Playing(); }));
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

}  // namespace
}  // namespace zavudu::testing
