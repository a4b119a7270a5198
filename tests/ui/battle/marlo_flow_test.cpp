/*
 * Runs the real game from the consent window through the chapters map to the wave countdown, with
 * a relaunch in between where a hero must already be chosen. The tests share the same opening:
 * StartAndConsent, a wait for the map, then CloseErrorDialog and TakeAtlasReport before the play
 * button is tapped. What carries over a relaunch is the shared model, which holds the selected
 * hero and his health.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/windows/windows_manager.h"

// The hero line's windows in the real game: a newcomer meets the chapters map, and the next wave
// starts with the countdown.

namespace zavudu::testing {
namespace {

class MarloFlow : public GameTest {
 protected:
  // Waits until both the consent controller and its view exist, as the controller can be there
  // before its view. The toggle is tapped before the accept button.
  void StartAndConsent() {
    StartGame();
    ASSERT_TRUE(StepUntil(
        [this] {
          const auto consent = Permanent()->TryGetSharedObject<GDPRController>();
          return consent && consent->Hierarchy();
        },
        900));
    const auto consent = Permanent()->TryGetSharedObject<GDPRController>();
    engine::testing::Tap(*consent->Hierarchy()->toggle);
    engine::testing::Tap(*consent->Hierarchy()->acceptButton);
  }
  /// The report of the missing atlas is closed, as a player would.
  void CloseErrorDialog() {
    if (const auto dialog = engine::FindComponent<ExceptionDialogHierarchy>())
      engine::testing::Tap(*dialog->closeButton);
    Step();
  }
  // Null counts as not shown, so the result of a search can be passed straight in.
  static bool Shown(const Ref<engine::Text>& text) {
    return text && text->Object().ActiveInHierarchy();
  }
  static bool Shown(const Ref<UIBaseHierarchy>& view) {
    return view && view->Object().ActiveInHierarchy();
  }
  int32_t SelectedHero() {
    return Permanent()
        ->GetSharedObject<ISharedModelManager>()
        ->GetNode<ZavuduCampaignSharedModel>()
        ->SelectedHero();
  }
  // Takes the waiting reports and fails on one with another title; having no report at all is
  // fine.
  void TakeAtlasReport() {
    for (const ExceptionArgs& report : TakeReports())
      EXPECT_EQ(report.title, "No bundle for the sprite atlas") << report.ToString();
  }
};

// The selected hero is 0 until play is tapped on the map and 1 afterwards, so it is the tap that
// settles on the default hero.
TEST_F(MarloFlow, ANewcomerPlaysTheFirstChapterFromTheMapWithTheDefaultHero) {
  StartAndConsent();
  // Kept outside the lambda so that the view found by the wait can still be tapped, and then
  // watched until it hides.
  Ref<UIChaptersMapHierarchy> map;
  ASSERT_TRUE(StepUntil(
      [&] {
        map = engine::FindComponent<UIChaptersMapHierarchy>();
        return Shown(map);
      },
      3000));
  EXPECT_EQ(SelectedHero(), 0);
  // The dialog is closed before the map is touched, so that it cannot take the tap meant for the
  // play button.
  CloseErrorDialog();
  TakeAtlasReport();
  StepSeconds(1);
  engine::testing::Tap(*map->playButton->Button);
  StepSeconds(1);
  ASSERT_TRUE(StepUntil([&] { return !Shown(map); }, 600));
  EXPECT_EQ(SelectedHero(), 1);
}

TEST_F(MarloFlow, WithAHeroSelectedTheWaveStartsAfterTheCountdown) {
  StartAndConsent();
  Ref<UIChaptersMapHierarchy> map;
  ASSERT_TRUE(StepUntil(
      [&] {
        map = engine::FindComponent<UIChaptersMapHierarchy>();
        return Shown(map);
      },
      3000));
  CloseErrorDialog();
  TakeAtlasReport();
  StepSeconds(1);
  engine::testing::Tap(*map->playButton->Button);
  StepSeconds(1);
  // A second launch goes on in the same chapter, with the hero chosen.
  RelaunchGame();
  Ref<UIWaveCountdownHierarchy> countdown;
  ASSERT_TRUE(StepUntil(
      [&] {
        countdown = engine::FindComponent<UIWaveCountdownHierarchy>();
        return Shown(countdown);
      },
      3000));
  TakeAtlasReport();
  // Inactive objects are searched too, so a map that exists but is hidden is found and checked as
  // well.
  EXPECT_FALSE(Shown(engine::FindComponent<UIChaptersMapHierarchy>(engine::Inactive::Include)));
  EXPECT_EQ(countdown->waveNumber->GetText(), "1");
  EXPECT_FALSE(Shown(countdown->healthNote)) << "a hero at full health is not told";
  // By 2.4 seconds after it was first seen, the countdown has run out and left the screen.
  StepSeconds(2.4);
  EXPECT_FALSE(Shown(countdown));
  EXPECT_EQ(GlobalWindowsEvent::currentWindow, 0);
}

// A hero who left his last wave wounded starts the next one so; its countdown says so.
TEST_F(MarloFlow, TheCountdownTellsAWoundedHeroTheHealthThatHeBrings) {
  StartAndConsent();
  ASSERT_TRUE(
      StepUntil([&] { return Shown(engine::FindComponent<UIChaptersMapHierarchy>()); }, 3000));
  CloseErrorDialog();
  TakeAtlasReport();
  StepSeconds(1);
  engine::testing::Tap(*engine::FindComponent<UIChaptersMapHierarchy>()->playButton->Button);
  StepSeconds(1);
  SetMobHealthCommand wounded;
  // This has to come after the tap on play: before it the selected hero is still 0, and the
  // command would name no chosen hero.
  wounded.mobId = SelectedHero();
  wounded.healthProgress = 0.938f;
  // The wound goes into the shared model before the relaunch, so the new run starts its wave with
  // it.
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(wounded);
  RelaunchGame();
  Ref<UIWaveCountdownHierarchy> countdown;
  ASSERT_TRUE(StepUntil(
      [&] {
        countdown = engine::FindComponent<UIWaveCountdownHierarchy>();
        return Shown(countdown);
      },
      3000));
  TakeAtlasReport();
  // The note is hidden at full health, as the test above checks, so its presence here comes from
  // the wound.
  ASSERT_TRUE(Shown(countdown->healthNote));
  // 0.938 is 93.8 percent: truncated it reads 93, while rounding would give 94. The space in front
  // keeps a longer number that ends in 93 from matching.
  EXPECT_THAT(countdown->healthNote->GetText(), ::testing::HasSubstr(" 93%"))
      << "whole percents, truncated as the level statistics report them";
}

}  // namespace
}  // namespace zavudu::testing
