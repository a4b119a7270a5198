#include <stdexcept>

#include "app/server_choice.h"
#include "assets/audio/audio_manager.h"
#include "assets/audio/music_controller.h"
#include "core/context/context.h"
#include "core/log/log_target.h"
#include "devtools/settings/game_settings_demo.h"
#include "drive_session.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "scenario.h"
#include "services/settings/game_setting.h"
#include "services/settings/game_setting_controllers.h"

// Starts the settings demo on its own, in place of the game: once its own "Permanent" has loaded
// the content and the battle music plays, it turns the effects off with the demo's check box, then
// destroys the demo, which ends its contexts and the log. The facts are the music that played and
// the frame rate aimed at.

namespace zavudu::drive::scenarios {
namespace {

class SettingsDemo final : public Scenario {
 public:
  bool StartsTheGame() const override { return false; }

  // The demo loads its content from where the game would.
  void Begin(DriveSession& session) override {
    ChooseServer(session.Options().server);
    engine::Get<engine::Scenes>().Load(GameSettingsDemo::kScene, engine::LoadMode::Single);
  }

  ScenarioStep Update(DriveSession& session) override {
    GameSettingsDemo* demo = engine::FindComponent<GameSettingsDemo>();
    if (!demo) throw std::runtime_error("the scene has no settings demo");
    const Ref<Context> permanent = demo->permanentContext;
    const Ref<GameSettingsManager> settings =
        permanent ? permanent->TryGetSharedObject<GameSettingsManager>() : nullptr;
    const Ref<AudioManager> audio =
        permanent ? permanent->TryGetSharedObject<AudioManager>() : nullptr;
    if (!settings || !audio || audio->Music()->CurrentMusic() == 0) return ScenarioStep::Waiting;
    Play(session, *demo, *settings);
    music_ = std::to_string(audio->Music()->CurrentMusic());
    End(session, *demo);
    return ScenarioStep::Done;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"music", music_}, {"frame_rate", frameRate_}};
  }

 private:
  void Play(DriveSession& session, GameSettingsDemo& demo, GameSettingsManager& settings) {
    if (!Context::root || Context::root->name != "Eternal") {
      throw std::runtime_error("the demo built no root \"Eternal\"");
    }
    frameRate_ = std::to_string(engine::Engine::Current().TargetFrameRate());
    GameSettingsDemoWindow& window = *demo.demoWindow;
    session.Shot("settings-demo-1-started");
    if (!settings.GetValue<bool>("sound_toggle", false)) {
      throw std::runtime_error("the effects are off in a fresh demo");
    }
    session.Tap(*window.soundToggle->toggle, "the effects' check box");
    if (settings.GetValue<bool>("sound_toggle", true)) {
      throw std::runtime_error("the check box did not turn the effects off");
    }
    session.Shot("settings-demo-2-effects-off");
  }

  static void End(DriveSession& session, GameSettingsDemo& demo) {
    demo.Object().Destroy();
    session.Step();
    if (Context::root) throw std::runtime_error("the demo's root outlived it");
    if (Log::Inited()) throw std::runtime_error("the demo's log outlived it");
  }

  std::string music_;
  std::string frameRate_;
};

}  // namespace

std::unique_ptr<Scenario> Makesettings_demo() { return std::make_unique<SettingsDemo>(); }

}  // namespace zavudu::drive::scenarios
