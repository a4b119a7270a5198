/*
 * Plays the real game up to a wounded hero's next stage and checks the health note in the hero
 * screen's title, once for each pairing of window and language. The constructor sets the window
 * and locale, the test wins a stage, then wounds a hero by a shared command instead of playing a
 * contract. From there it drives the screens by taps, as a player would.
 */
#include <string>
#include <tuple>

#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "support/app/game_test.h"
#include "support/app/reachable.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/battle/mob_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"

namespace zavudu::testing {
namespace {

class HeroHealthNoteTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, std::string>> {
 protected:
  HeroHealthNoteTest() {
    options_.screen = Window();
    engine_->SetScreen(Window());
    // The constructor runs before the test body, so the locale is in place when the game starts
    // and picks its language.
    engine_->Get<engine::Device>().SetLocale(Language());
  }
  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string Language() { return std::get<1>(GetParam()); }
};

// The real game after the first stage: a hero wounded since, in a contract, brings what is left of
// his health into the second stage, and its hero screen says so under the stage's title.
TEST_P(HeroHealthNoteTest, TheHeroScreenSaysWhatHealthAWoundedHeroBrings) {
  // A fatal failure inside the helper only returns from the helper; this wrapper ends the test
  // too.
  ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
  const auto heroes = Permanent()->GetSharedObject<HeroesDataProvider>();
  // The front() below needs a list that is not empty.
  ASSERT_TRUE(heroes && !heroes->GetCurrentChapterHeroes().empty());
  SetMobHealthCommand wounded;
  wounded.mobId = heroes->GetCurrentChapterHeroes().front().entry->Id;
  // A fraction, not points: 0.5 is what the title must show as 50%.
  wounded.healthProgress = 0.5f;
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(wounded);
  // Looked up anew at each call, and null until the screen is active and its play button can be
  // reached.
  const auto heroScreen = [] {
    const auto hero = engine::FindComponent<UIHeroSelectionHierarchy>();
    return hero && hero->Object().ActiveInHierarchy() && Reachable(hero->playButton) ? hero
                                                                                     : nullptr;
  };
  // The condition also acts: at each check it taps the map's play button if that can be reached,
  // until the hero screen is up or 1800 steps have passed.
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
        if (map && map->Object().ActiveInHierarchy() && Reachable(map->playButton))
          engine::testing::Tap(*map->playButton->Button);
        return heroScreen() != nullptr;
      },
      1800))
      << "the second stage opens on its hero screen";
  StepSeconds(1);
  // A substring, as the title holds the stage's own text too.
  EXPECT_THAT(heroScreen()->stageTitle->GetText(),
              ::testing::HasSubstr(Language() == "fr" ? "Santé de départ : 50 %"
                                                      : "Starts with 50% health"));
  SaveShot(Format("hero-health-{0}x{1}-{2}", Window().width, Window().height, Language()));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(WindowsAndLanguages, HeroHealthNoteTest,
                         ::testing::Combine(engine::testing::ThreeWindows(),
                                            ::testing::Values("en", "fr")),
                         [](const auto& info) {
                           // Test names take only letters, digits and underscores, and must
                           // differ: 360 by 640 in French gives 360x640_fr.
                           const engine::ScreenSize size = std::get<0>(info.param);
                           return Format("{0}x{1}_{2}", size.width, size.height,
                                         std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zavudu::testing
