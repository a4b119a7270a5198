/*
 * Runs the settings demo in two ways and checks that its controls and the settings manager stay in
 * step in both directions. The first test reaches the manager through the running game's permanent
 * context and opens and closes the demo with Toggle. The second loads the demo's scene by itself
 * and reaches music, settings and contexts through the demo's own permanentContext. Both end by
 * taking the collected reports and failing for each one.
 */
#include "app/server_choice.h"
#include "assets/audio/audio_manager.h"
#include "assets/audio/music_controller.h"
#include "core/context/context.h"
#include "core/errors/log_reporter_model.h"
#include "core/log/log_target.h"
#include "core/versions/version_util.h"
#include "devtools/settings/game_settings_demo.h"
#include "engine/assets/asset_source.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "services/settings/game_setting.h"
#include "services/settings/game_setting_controllers.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"

// The settings demo opened over the running game, as the developer console opens it: its controls
// follow and change the game's own settings. Started on its own in its scene, it builds a small
// game of its own and ends it with itself.

namespace zavudu::testing {
namespace {

class SettingsDemoTest : public GameTest {
 protected:
  // The demo is toggled only after the settings manager exists, since its controls are to be bound
  // to that manager. The wait gives up after 600 steps.
  void StartAndOpen() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(StepUntil([this] { return bool(Settings()); }, 600));
    GameSettingsDemo::Toggle();
    Step(2);
    ASSERT_TRUE(Demo());
  }
  // Gives null while the permanent context or the manager in it is absent, so it can serve as the
  // condition of a wait.
  Ref<GameSettingsManager> Settings() {
    const Ref<Context> permanent = Permanent();
    return permanent ? permanent->TryGetSharedObject<GameSettingsManager>() : nullptr;
  }
  // Null also when no demo exists, which lets the same call check both that it opened and that it
  // closed.
  static GameSettingsDemoWindow* Demo() {
    const auto demo = engine::FindComponent<GameSettingsDemo>();
    return demo ? demo->demoWindow.Get() : nullptr;
  }
};

TEST_F(SettingsDemoTest, TheControlsWriteTheGamesSettingsAndFollowThem) {
  StartAndOpen();
  GameSettingsDemoWindow& demo = *Demo();
  EXPECT_EQ(demo.soundToggle->title->GetText(), "Effects");
  EXPECT_EQ(demo.versionLabel->GetText(),
            VersionUtil::GetThreePartsVersion(
                engine::Resources().Find<engine::TextAsset>("version")->text));
  EXPECT_TRUE(demo.soundToggle->toggle->IsOn());

  demo.musicVolumeSlider->slider->SetValue(0.25f);
  // The second argument is the value for a setting that is not stored. It differs from the
  // expected one here and in the checks below, so a control that wrote nothing would fail the
  // test.
  EXPECT_FLOAT_EQ(Settings()->GetValue<float>("music_volume", 1), 0.25f);
  engine::testing::Tap(*demo.soundToggle->toggle);
  Step();
  EXPECT_FALSE(Settings()->GetValue<bool>("sound_toggle", true));

  // A change made elsewhere shows on the demo's controls.
  Settings()->SetValue<bool>("vibration", false);
  Settings()->SetValue<float>("sound_volume", 0.5f);
  EXPECT_FALSE(demo.vibrationToggle->toggle->IsOn());
  EXPECT_FLOAT_EQ(demo.soundVolumeSlider->slider->Value(), 0.5f);

  // Closed, it lets go of the settings, which keep working.
  GameSettingsDemo::Toggle();
  Step(2);
  // The change that follows is made with no controls left, so a listener that outlived the demo
  // would be called here.
  EXPECT_FALSE(Demo());
  Settings()->SetValue<bool>("vibration", true);
  EXPECT_TRUE(Settings()->GetValue<bool>("vibration", false));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

TEST_F(SettingsDemoTest, StartedOnItsOwnItRunsAGameOfItsOwnUntilItIsDestroyed) {
  // Set to 30 so that the 60 expected below can only come from the demo. The version is emptied
  // for the same reason.
  engine_->SetTargetFrameRate(30);
  LogReporterModel::Set("version", "");
  ChooseServer("");
  engine::Get<engine::Scenes>().Load(GameSettingsDemo::kScene, engine::LoadMode::Single);
  // Walks from the demo to its music anew on each call, because the parts appear over many steps,
  // and gives null until the whole chain is there.
  const auto music = [] {
    const auto demo = engine::FindComponent<GameSettingsDemo>();
    const Ref<Context> permanent = demo ? demo->permanentContext : nullptr;
    const auto audio = permanent ? permanent->TryGetSharedObject<AudioManager>() : nullptr;
    return audio ? audio->Music() : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return music() && music()->CurrentMusic() != 0; }, 600));
  EXPECT_EQ(music()->CurrentMusic(), GameSettingsDemo::kMusic);
  EXPECT_TRUE(music()->MusicSource->IsPlaying());
  EXPECT_EQ(engine_->TargetFrameRate(), 60);
  EXPECT_EQ(LogReporterModel::TryGet("version"),
            VersionUtil::GetThreePartsVersion(
                engine::Resources().Find<engine::TextAsset>("version")->text));

  // Its own root and "Permanent", with a content store of its own.
  GameSettingsDemo& demo = *engine::FindComponent<GameSettingsDemo>();
  // Held apart from the demo, so that it can still be asked after the demo is destroyed whether
  // the context has gone too.
  const Ref<Context> permanent = demo.permanentContext;
  ASSERT_TRUE(Context::root);
  EXPECT_EQ(Context::root->name, "Eternal");
  EXPECT_EQ(permanent->Parent(), Context::root.Get());
  EXPECT_NE(permanent->content, nullptr);
  EXPECT_TRUE(Log::Inited());

  // The controls are bound to that game's settings.
  const auto settings = permanent->TryGetSharedObject<GameSettingsManager>();
  EXPECT_EQ(demo.demoWindow->musicToggle->title->GetText(), "Music");
  demo.demoWindow->soundVolumeSlider->slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(settings->GetValue<float>("sound_volume", 1), 0.5f);

  // Destroying the demo's object must take the root, the permanent context and the log down with
  // it. One step is enough for that.
  demo.Object().Destroy();
  Step();
  EXPECT_FALSE(Context::root);
  EXPECT_FALSE(permanent);
  EXPECT_FALSE(Log::Inited());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
