/*
 * Plays the game's real state trees, read from the data files, and checks the order in which their
 * states start. States that would need other services are replaced by stubs that append a word to
 * a shared trace, and a stub wiring loads scenes at once. The fixture registers the stubs, writes
 * the trees and content, and only then asks for the GameStateManager and steps to the first idle
 * frame. Tests drive the manager, step a few frames and compare what Take returns, so each
 * expected string covers the time since the last Take.
 */
#include "engine/assets/asset_source.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/variables.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/flow_states.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_context.h"
#include "gameplay/states/level_events.h"
#include "gameplay/states/register_states.h"
#include "gameplay/states/sound_states.h"
#include "model/schema/campaign_models.h"
#include "support/content/data_files.h"
#include "support/rules/model_test.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

// The one log that the stubs share. Each entry ends with a space, which the expected strings have
// to repeat. It outlives the fixtures, so each constructor clears it.
std::string trace;

/// What each level does up to its first idle frame: it opens on its start HUD.
constexpr const char* kLevelStart = "Services PlayerLoadingGameState Start Hud8 Allow ";
/// The same for a level that follows another: it fades in from black with an empty HUD first.
constexpr const char* kNextLevelStart = "Services Hud14 PlayerLoadingGameState Start Hud8 Allow ";

/// Stands in for a state whose real form drives the services of the mobs and shooting folders.
template <class Self>
class Recorder : public GameStateBase {
 private:
  // The type's own name becomes the trace entry, so renaming a stub changes both the task the tree
  // finds and the strings expected below.
  void Start() override { trace += engine::TypeName<Self>() + " "; }
};

class PlayerLoadingGameState final : public Recorder<PlayerLoadingGameState> {};
class WinGameState final : public Recorder<WinGameState> {};
class DefeatGameState final : public Recorder<DefeatGameState> {};
class PlayerKillGameState final : public Recorder<PlayerKillGameState> {};
class ShootingAimGameState final : public Recorder<ShootingAimGameState> {};
class RunToPointSetCameraGameState final : public Recorder<RunToPointSetCameraGameState> {};

/// Runs for two ticks, as a walk to the next point would.
class RunToPointGameState final : public GameStateBase {
 public:
  // The values are bound for the tree's sake; nothing in this stub reads them.
  void Fields(engine::FieldList& fields) override {
    fields.Add("angularSpeed", angularSpeed_);
    fields.Add("blendOff", blendOff_);
  }

 private:
  void Start() override {
    trace += "RunToPointGameState ";
    // The same task object can be started again, so the count begins anew with each run.
    ticks_ = 0;
    status_ = engine::TaskStatus::Running;
  }
  engine::TaskStatus OnUpdate() override {
    // The first update gives 1 < 2 and keeps running, the second gives 2 and succeeds.
    return ++ticks_ < 2 ? engine::TaskStatus::Running : engine::TaskStatus::Success;
  }
  engine::SharedFloat angularSpeed_;
  engine::SharedFloat blendOff_;
  int ticks_ = 0;
};

class WeaponReloadingGameState final : public GameStateBase {
 private:
  // Only writes to the trace and leaves the ammunition alone, so a test that finds HasAmmo
  // restored has seen work done outside this state.
  void Start() override { trace += "Reload "; }
};

class SetHudState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("hudState", hud_); }

 private:
  // Writes the HUD's number, as in "Hud8 ", so the trace shows which HUD came and where it fell
  // between the other states.
  void Start() override { trace += "Hud" + std::to_string(hud_.Value()) + " "; }
  engine::SharedInt hud_;
};

class SetAllowAimTask final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("allow", allow_); }

 private:
  void Start() override { trace += allow_.Value() ? "Allow " : "Forbid "; }
  engine::SharedBool allow_;
};

/// Loads every scene at once.
class InstantWiring final : public ILevelWiring {
 public:
  void RegisterServices(Context&) override { trace += "Services "; }
  void ApplyLevel(Context&, const LevelArgs&) override {}
  void RegisterUI(Context&, const LevelArgs&) override {}
  void SetCollisionEffects(Context&, bool) override {}
  // Calls back before it returns, so a level's loading never waits for a scene. Of the wiring's
  // steps, only the registration of services and the start of the level leave a trace.
  void LoadScene(Context&, const LevelArgs&, Action done) override { done(); }
  void RegisterSceneServices(Context&) override {}
  void SetHeaderStartingState(Context&, int32_t) override {}
  void ShowHeaderWidgets(Context&, const MoneyBatch&) override {}
  void StartLevel(Context&) override { trace += "Start "; }
  void PresentLevelStartOffers(Context&) override {}
  void PlayPlayerDeath(Context&) override {}
};

// The tree also names tasks of the campaign's screens and of the city, which live on floors above
// this one and are tested there; here they succeed at once.
class MarloLoadingGameState final : public GameStateBase {};
class BuildGameState final : public GameStateBase {
 public:
  // The field is required so that the tree's value has somewhere to go; the stub does not use it.
  void Fields(engine::FieldList& fields) override { fields.Require("phase", phase_); }

 private:
  engine::SharedVariable<int> phase_;
};
class TryCollectIncomeGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("waitTime", waitTime_); }

 private:
  engine::SharedVariable<float> waitTime_;
};
class OpenAlbumGameState final : public GameStateBase {};
class LevelEndWindowsGameState final : public GameStateBase {};

class GameStateTreeTest : public ModelTest {
 protected:
  GameStateTreeTest() {
    trace.clear();
    RegisterStates(Registry());
    // The wiring and the tasks have to be known before the manager is asked for below, since that
    // is when the tree starts to need them.
    Registry().Add<ILevelWiring, InstantWiring>();
    auto& trees = engine::Get<engine::BehaviourCatalog>();
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(), trees);
    trees.Add<PlayerLoadingGameState, WinGameState, DefeatGameState, PlayerKillGameState>();
    trees.Add<ShootingAimGameState, WeaponReloadingGameState, SetHudState, SetAllowAimTask>();
    trees.Add<RunToPointSetCameraGameState, RunToPointGameState>();
    trees.Add<SendLevelCompleteStatisticsGameState, SlowMotionGameState, StopMobs, PlaySoundState,
              StopMusicState, ContractsSelectionGameState>();
    trees.Add<MarloLoadingGameState, BuildGameState, TryCollectIncomeGameState, OpenAlbumGameState,
              LevelEndWindowsGameState>();
    // These are the game's own trees, not copies made for the test, so an edit to the data files
    // can change the expected traces.
    for (const char* name : {"ZavuduGameStates.tree.json", "_ZavuduLevelReactions.tree.json"}) {
      WriteResource(name, ReadDataFile(name));
    }
    // Two levels with different scenes, so that there is a next level to move on to.
    LoadContent(R"({"chapters": [{"id": 1}],
      "level_scene": [{"id": 5, "scene_name": "#a"}, {"id": 6, "scene_name": "#b"}],
      "chapter_levels": [{"id": 1, "chapter": 1, "level_scene": 5},
                         {"id": 2, "chapter": 1, "level_scene": 6}]})");
    manager_ = permanent_->GetSharedObject<GameStateManager>();
    // Carries the tree through the loading of the first level to its idle state; the trace then
    // holds kLevelStart.
    Step(3);
  }

  // Empties the trace as it returns it. Tests also call it just to drop the entries of the level
  // start.
  std::string Take() { return std::exchange(trace, ""); }
  std::string LevelName() {
    // The top of the stack on the tree's own object is the context of the level being played.
    const auto holder = manager_->Tree()->Object().GetComponent<ContextHolderComponent>();
    return holder->Top()->name;
  }

  Ref<GameStateManager> manager_;
};

TEST_F(GameStateTreeTest, LoadsThenPlaysLevelAfterLevelInContextsOfTheirOwn) {
  EXPECT_EQ(Take(), kLevelStart);
  EXPECT_EQ(manager_->GetProgress(), LevelProgress::Play);
  const std::string first = LevelName();
  // A search from the back that may only begin at position 0: it yields 0 exactly when the name
  // starts with "Level".
  EXPECT_EQ(first.rfind("Level", 0), 0u);
  const Ref<Context> level = permanent_->TryFindContext(first);

  // Asking for the kind that is already being played still moves on to a new level with a new
  // context.
  manager_->SetLevelType(GameStateEnum::Campaign);
  Step(2);
  EXPECT_FALSE(level) << "the finished level's context is disposed";
  EXPECT_NE(LevelName(), first);
  EXPECT_EQ(Take(), kNextLevelStart);
  EXPECT_EQ(manager_->GetProgress(), LevelProgress::Play);
  EXPECT_EQ(manager_->GetLevelType(), GameStateEnum::Campaign);
}

TEST_F(GameStateTreeTest, EndScreensFollowTheEndTypeAndForbidAiming) {
  Take();
  // The end type is set before the progress, so the tree already knows which end screen to choose
  // when it sees EndScreen.
  manager_->SetEnd(EndScreenType::WinCampaign);
  manager_->SetProgress(LevelProgress::EndScreen);
  Step(2);
  EXPECT_EQ(Take(), "Forbid WinGameState Hud7 ") << "a won level's view is bare for a moment";
  StepSeconds(1);
  EXPECT_EQ(Take(), "Hud1 ") << "then its end screen comes";

  // Starts a fresh level, as the first part of the test left the game on an end screen; its start
  // entries are dropped by Take.
  manager_->SetLevelType(GameStateEnum::Campaign);
  Step(2);
  Take();
  EXPECT_EQ(manager_->GetEnd(), EndScreenType::WinCampaign) << "reset with each level";
  manager_->SetEnd(EndScreenType::Die);
  manager_->SetProgress(LevelProgress::EndScreen);
  Step(2);
  EXPECT_EQ(Take(), "Forbid PlayerKillGameState DefeatGameState Hud9 ");
  manager_->SetProgress(LevelProgress::Play);
  Step(2);
  EXPECT_EQ(Take(), "Allow ") << "continuing leaves the end screen";
}

TEST_F(GameStateTreeTest, ReloadsWhenAimingEndedWithoutAmmunition) {
  Take();
  // Running out sends the tree through the reload and then allows aiming again, with no change of
  // level or HUD.
  manager_->SetAmmo(false);
  Step(2);
  EXPECT_EQ(Take(), "Reload Allow ");
  EXPECT_TRUE(manager_->GetBool(GameStateVariables::HasAmmo));
}

TEST_F(GameStateTreeTest, ARunToTheNextPointForbidsAimingAndForgetsTheDetection) {
  Take();
  auto& globals = engine::Get<engine::GlobalVariables>();
  // Set beforehand, so that the check below shows the run clearing it rather than finding it
  // unset.
  globals.Set(GameStateVariables::PlayerDetected, true);
  manager_->SetEnd(EndScreenType::RunToPoint);
  // More steps than elsewhere, because the stub for the run needs two updates to succeed.
  Step(4);
  EXPECT_EQ(Take(), "Forbid RunToPointSetCameraGameState RunToPointGameState Allow ");
  // The end type is back at its usual value, so the run is not repeated.
  EXPECT_EQ(manager_->GetEnd(), EndScreenType::WinCampaign);
  EXPECT_FALSE(globals.Value<bool>(GameStateVariables::PlayerDetected));
  EXPECT_EQ(manager_->GetProgress(), LevelProgress::Play);
}

TEST_F(GameStateTreeTest, AllowsLookingOnlyInPlayWithoutAWindow) {
  EXPECT_TRUE(manager_->AllowLooking());
  GlobalWindowsEvent::currentWindow = 3;
  EXPECT_FALSE(manager_->AllowLooking());
  // The window is static state. It is put back so that the next check fails looking because of the
  // progress alone, and so that it does not reach other tests.
  GlobalWindowsEvent::currentWindow = 0;
  manager_->SetProgress(LevelProgress::EndScreen);
  EXPECT_FALSE(manager_->AllowLooking());
}

TEST_F(GameStateTreeTest, SetLevelEventRequestsAnotherKindOnce) {
  Take();
  // The event carries its arguments in a static, which has to be filled before Invoke.
  SetLevelEvent::levelArgs.type = GameStateEnum::Test;
  permanent_->events.Invoke<SetLevelEvent>();
  // The handler acts within Invoke, so the level counts as complete before any frame is stepped;
  // the new level itself needs the steps below.
  EXPECT_EQ(manager_->GetProgress(), LevelProgress::Complete);
  Step(2);
  EXPECT_EQ(manager_->GetLevelType(), GameStateEnum::Test);
  EXPECT_EQ(Take(), kNextLevelStart);
  // A second request is honoured like the first, and the static arguments end up at Campaign
  // again.
  SetLevelEvent::levelArgs.type = GameStateEnum::Campaign;
  permanent_->events.Invoke<SetLevelEvent>();
  Step(2);
  EXPECT_EQ(manager_->GetLevelType(), GameStateEnum::Campaign);
  EXPECT_EQ(Take(), kNextLevelStart);
}

}  // namespace
}  // namespace zavudu::testing
