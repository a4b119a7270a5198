#include <stdexcept>

#include "animation/requests/animator_states_controller.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "core/context/context.h"
#include "core/errors/exception_args.h"
#include "devtools/console/json_prefs.h"
#include "drive_session.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/gui/gui.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "player/console_finger.h"
#include "scenario.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/consent/gdpr_controller.h"

// Opens the developer console by touches once the consent is given, finds "Setting" by typing
// "Set", marks it as a favourite, gives money through "MoneyDebug.AddMoney", opens and closes the
// settings demo, jumps to the test levels through "Open", has the enemies there play their "hit"
// clip through "MobDebugLoader.PlayMobClip", and asks for a starting character, which offline is
// reported. A second run on the same folder finds the favourite and the typed amount again. The
// fact "console" says "first" or "restored".

namespace zavudu::drive::scenarios {
namespace {

constexpr int kSettleFrames = 30;
constexpr int32_t kMoney = 2;

engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

class Console final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    const Ref<Context> permanent = session.Game().Permanent();
    const Ref<GDPRController> gdpr =
        permanent ? permanent->TryGetSharedObject<GDPRController>() : nullptr;
    if (!gdpr || ++frames_ < kSettleFrames) return ScenarioStep::Waiting;
    if (const Ref<UIGDPRHierarchy> screen = gdpr->Hierarchy(); screen && !consented_) {
      consented_ = true;
      session.Step();
      session.Tap(*screen->toggle, "the consent box");
      session.Tap(*screen->acceptButton, "the continue button");
    }
    if (++settled_ < kSettleFrames) return ScenarioStep::Waiting;
    Play(session, *permanent);
    return ScenarioStep::Done;
  }

  bool Expects(const ExceptionArgs& report) const override {
    return report.title == "Open" || report.title.find("web task error") != std::string::npos;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"console", run_}, {"levels", levels_}};
  }

 private:
  void Play(DriveSession& session, Context& permanent) {
    const bool restored = engine::FileExists(engine::DataFolder() + "/" + JsonPrefs::GetFileName());
    run_ = restored ? "restored" : "first";
    session.Shot("console-0-closed-" + run_);
    TapText(session, "debug");
    session.Step();
    CheckLocked(permanent);
    session.Shot("console-1-" + run_);
    if (restored) return CheckRestored(session);
    TapText(session, "x1");
    Type(session, "filter", "Set");
    if (!Gui().Find("Setting")) throw std::runtime_error("\"Set\" did not find \"Setting\"");
    session.Shot("console-2-set");
    Type(session, "filter", "Ыуе");
    if (!Gui().Find("Setting")) throw std::runtime_error("\"Ыуе\" did not find \"Setting\"");
    Type(session, "filter", "Setting");
    TapText(session, "☆");
    TapText(session, "x0.5");
    Type(session, "filter", "AddMoney");
    Type(session, "MoneyDebug.AddMoney.type", std::to_string(kMoney));
    Type(session, "MoneyDebug.AddMoney.amount", "250");
    session.Shot("console-3-money");
    TapText(session, "MoneyDebug.AddMoney");
    CheckMoney(permanent, 250);
    Type(session, "filter", "Open");
    Type(session, "DebugLevelUiController.GoToLevel.levelIndex", "1");
    session.Shot("console-4-open");
    // The packaged content has no level yet, so the game states do not run and "Open" fails; the
    // console reports that and goes on.
    TapText(session, "Open");
    const auto states = permanent.TryGetSharedObject<GameStateManager>();
    if (states && states->GetLevelType() != GameStateEnum::Test) {
      throw std::runtime_error("\"Open\" did not jump to the test levels");
    }
    levels_ = states ? "test" : "no game states";
    TapText(session, "debug");
    session.Step();
    if (Locked(permanent)) throw std::runtime_error("closing the console left the buttons locked");
    for (int frame = 0; frame < kSettleFrames; ++frame) session.Step();
    session.Shot("console-5-jumped");
    if (states) PlayMobClip(session, permanent);
    CreateStartingCharacter(session);
  }

  /// Waits for the enemies of the level, and has them play their "hit" clip from the console.
  static void PlayMobClip(DriveSession& session, Context& permanent) {
    const auto enemies = [&] {
      std::vector<AnimatorStatesController*> controllers;
      const auto mobs = permanent.TryFindServiceDebug<MobsManager>();
      if (!mobs) return controllers;
      for (const auto& mob : mobs->EnemyMobs()) {
        MobView* view = mob->ViewController ? mob->ViewController->View() : nullptr;
        if (view && view->animatorController) controllers.push_back(view->animatorController.get());
      }
      return controllers;
    };
    for (int frame = 0; frame < 20 * kSettleFrames && enemies().empty(); ++frame) session.Step();
    if (enemies().empty()) throw std::runtime_error("the test level has no enemies to animate");
    struct Listener : Tracked {
      int hits = 0;
    } listener;
    for (AnimatorStatesController* controller : enemies()) {
      controller->AnimationStarted.Subscribe(&listener, [&listener](const AnimationArgs& args) {
        listener.hits += args.stateName == "hit";
      });
    }
    TapText(session, "debug");
    session.Step();
    Type(session, "filter", "PlayMobClip");
    Type(session, "MobDebugLoader.PlayMobClip.clipName", "hit");
    TapText(session, "MobDebugLoader.PlayMobClip");
    TapText(session, "debug");
    session.Step();
    if (listener.hits == 0) throw std::runtime_error("no enemy played its \"hit\" clip");
    session.Shot("console-6-hit");
  }

  /// Offline the admin service is not there: the request is reported, and play goes on.
  static void CreateStartingCharacter(DriveSession& session) {
    TapText(session, "debug");
    session.Step();
    Type(session, "filter", "StartingCharacters.Create");
    Type(session, "StartingCharacters.Create.title", "drive");
    TapText(session, "StartingCharacters.Create");
    session.Step();
    TapText(session, "debug");
    session.Step();
  }

  void CheckRestored(DriveSession& session) {
    // The first run's last filter is the starting character's.
    if (!Gui().Find("StartingCharacters.Create")) {
      throw std::runtime_error("the filter was not kept");
    }
    const std::string prefs =
        engine::ReadFile(engine::DataFolder() + "/" + JsonPrefs::GetFileName());
    if (prefs.find("\"DebugLevelUiController.GoToLevel.levelIndex\"") == std::string::npos) {
      throw std::runtime_error("the typed level was not kept");
    }
    TapText(session, "x");
    session.Step();
    if (!Gui().Find("Setting")) throw std::runtime_error("the favourite was not kept");
    session.Shot("console-2-restored");
  }

  static bool Locked(Context& permanent) {
    const auto bus = permanent.TryFindServiceDebug<ActionsBusController>();
    return bus && bus->Locked();
  }

  static void CheckLocked(Context& permanent) {
    const auto bus = permanent.TryFindServiceDebug<ActionsBusController>();
    if (bus && !bus->Locked()) throw std::runtime_error("the game's buttons are not locked");
  }

  static void CheckMoney(Context& permanent, int32_t wanted) {
    const auto model = permanent.TryFindServiceDebug<ISharedModelManager>();
    if (!model) throw std::runtime_error("no player model");
    const int32_t value = MoneyUtils::GetValue(*model, kMoney);
    if (value < wanted)
      throw std::runtime_error("the money was not added: " + std::to_string(value));
  }

  static void TapText(DriveSession& session, std::string_view text) {
    TapConsoleText(session, text);
  }
  static void Type(DriveSession& session, std::string_view field, const std::string& text) {
    TypeInConsole(session, field, text);
  }

  int frames_ = 0;
  int settled_ = 0;
  bool consented_ = false;
  std::string run_;
  std::string levels_;
};

}  // namespace

std::unique_ptr<Scenario> Makeconsole() { return std::make_unique<Console>(); }

}  // namespace zavudu::drive::scenarios
