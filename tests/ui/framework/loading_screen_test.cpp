/*
 * Drives the loading screen and the version label of the system canvas through static event and
 * log fields, then reads the scene objects to see what the player would see. Resources have to be
 * written first, then the canvas started, and only then are the screen or label fetched. Event
 * payloads are static: each test sets the field, then invokes the event through the root context.
 * The version label follows log fields instead, and its tests split on the retail flag, since a
 * retail build keeps the label hidden and its text is not checked there.
 */
#include "core/config/compile_constants.h"
#include "core/errors/log_reporter_model.h"
#include "core/tasks/abstract_task_queue.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "system_ui_test.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/system/broadcast_message_presenter.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/ui_client_version.h"
#include "ui/framework/system/ui_loading_screen.h"
#include "ui/framework/system/ui_system_canvas.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// A loading task that the test completes.
class Chore final : public AsynchronousTask, public ILoadTask {
 public:
  void Start() override {}
};

class LoadingScreen : public SystemUiTest {
 protected:
  /// Announces a new loading task, as a queue does.
  Chore& Queue() {
    // Each chore has its own heap allocation, so the returned reference stays good when the vector
    // grows and moves its pointers. The vector keeps the chores alive until the fixture ends.
    Chore& chore = *chores_.emplace_back(std::make_unique<Chore>());
    // The event carries its task in a static field, so the field has to be set before the event is
    // invoked.
    NewLoadTaskEvent::task = chore;
    root_->events.Invoke<NewLoadTaskEvent>();
    return chore;
  }
  float Bar() const { return screen_->Hierarchy()->ProgressSlider->Value(); }

  Ref<UILoadingScreen> screen_;
  std::vector<std::unique_ptr<Chore>> chores_;
};

TEST_F(LoadingScreen, TheBarEasesTowardsTheShareOfTasksDoneAndNeverGoesBack) {
  WriteTemplates();
  StartCanvas();
  screen_ = root_->GetSharedObject<UILoadingScreen>();
  for (int i = 0; i < 3; ++i) Queue().Complete();
  Step();
  EXPECT_GT(Bar(), 0);
  // One step after three completed tasks the bar has left zero but is still under a tenth, which
  // shows that it eases and does not jump to its target.
  EXPECT_LT(Bar(), 0.1f);
  StepSeconds(10);
  // All three queued tasks are complete, yet the bar settles at 0.5 and not at 1. That fits a
  // share taken of six, 3/6, until a seventh task makes it 3/7.
  EXPECT_NEAR(Bar(), 0.5f, 0.01f);

  // A seventh task lowers the share to 3/7, but the bar stays.
  for (int i = 0; i < 4; ++i) Queue();
  StepSeconds(1);
  EXPECT_GE(Bar(), 0.49f);
  // Indices 3 to 6 are the four tasks queued second; 0 to 2 were completed at the start. With them
  // the share is 7/7, and a single step is enough for the bar to stand at exactly 1, with no
  // easing left to wait for.
  for (size_t i = 3; i < 7; ++i) chores_[i]->Complete();
  Step();
  EXPECT_FLOAT_EQ(Bar(), 1);
  EXPECT_FLOAT_EQ(GameLoadingProgressEvent::progress, 1);
}

TEST_F(LoadingScreen, ItFollowsTheLoadingStatusAndTakesItsText) {
  WriteTemplates();
  StartCanvas();
  screen_ = root_->GetSharedObject<UILoadingScreen>();
  engine::SceneObject& object = screen_->Hierarchy()->Object();
  // The template is written with "active" false, so the screen stays hidden until the loading
  // status turns it on.
  EXPECT_FALSE(object.ActiveSelf());
  LoadingScreenObserver::StartTimer();
  LoadingStatusChangedEvent::IsLoading = true;
  root_->events.Invoke<LoadingStatusChangedEvent>();
  EXPECT_TRUE(object.ActiveSelf());
  screen_->SetLoadingText("Loading");
  EXPECT_EQ(screen_->Hierarchy()->LoadingLabel->GetText(), "Loading");
  LoadingStatusChangedEvent::IsLoading = false;
  root_->events.Invoke<LoadingStatusChangedEvent>();
  EXPECT_FALSE(object.ActiveSelf());
  // Matching stops after "0.0", so the test does not depend on the exact time that passed since
  // the timer was started.
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("Splash screen was visible for 0.0")));
}

TEST_F(LoadingScreen, WithoutATemplateTheRestOfTheCanvasStillWorks) {
  // The argument names a field of the configuration, not a template. Loading.object.json is still
  // written, but UISystemConfig.json no longer points to it.
  WriteTemplates({"LoadingScreen"});
  StartCanvas();
  screen_ = root_->GetSharedObject<UILoadingScreen>();
  EXPECT_FALSE(screen_->Hierarchy());
  // With no hierarchy there is no label to write to, and the call must still return normally.
  screen_->SetLoadingText("Loading");
  EXPECT_THAT(TakeLog(),
              Contains(HasSubstr("Don't forget to assign loading screen to the UISystemConfig!")));
  EXPECT_TRUE(root_->TryGetSharedObject<BroadcastMessagePresenter>());
}

TEST_F(LoadingScreen, TemplatesWithoutTheirPartsAreReportedAndStartUpGoesOn) {
  WriteTemplates();
  // These two go under the names that WriteTemplates has just used, so they have to come after it
  // and before the canvas starts. They keep a CanvasGroup but lack the hierarchy component that
  // the canvas looks for.
  WriteResource("Loading.object.json", R"({"name": "Loading", "components": {"CanvasGroup": {}}})");
  WriteResource("Broadcast.object.json",
                R"({"name": "Broadcast", "components": {"CanvasGroup": {}}})");
  const Ref<UISystemCanvas> canvas = StartCanvas();
  screen_ = root_->GetSharedObject<UILoadingScreen>();
  EXPECT_FALSE(screen_->Hierarchy());
  // A template without its hierarchy must leave no half-made object on the canvas, so both names
  // are looked up there as well.
  EXPECT_FALSE(canvas->Hierarchy->Object().Find("Loading"));
  EXPECT_FALSE(canvas->Hierarchy->Object().Find("Broadcast"));
  EXPECT_THAT(TakeLog(), ::testing::AllOf(Contains(HasSubstr("no UILoadingScreenHierarchy")),
                                          Contains(HasSubstr("no UIBroadcastHierarchy"))));
  // Loading news and broadcast messages now find nothing to show, and break nothing.
  Queue().Complete();
  LoadingStatusChangedEvent::IsLoading = true;
  root_->events.Invoke<LoadingStatusChangedEvent>();
  root_->GetSharedObject<BroadcastMessagePresenter>()->ShowWarning("Warning");
  StepSeconds(1);
}

}  // namespace
}  // namespace zavudu::testing

namespace zavudu::testing {
namespace {

using VersionLabel = SystemUiTest;

TEST_F(VersionLabel, ADevelopmentBuildJoinsThePartsInOrderAndFollowsTheDeploy) {
  RegisterUiFramework(Registry());
  WriteTemplates();
  WriteResource("Version.object.json", R"({"name": "Version", "components": {"Text": {}}})");
  // This takes the place of the configuration from WriteTemplates, so the version label is the
  // only part it names.
  WriteResource("UISystemConfig.json", R"({"ClientVersion": "Version"})");
  WriteResource("version.txt", "1.4.2.77");
  StartCanvas();
  const Ref<engine::Text> label = root_->GetSharedObject<UIClientVersion>()->Label();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->Object().ActiveSelf(), !CompileConstants::RETAIL);
  // A retail build never shows it, and so never fills it.
  if (CompileConstants::RETAIL) return;
  EXPECT_EQ(label->GetText(), "android Prod 14.2.77");
  // Setting the log field updates the label at once: no step runs between this line and the check.
  LogReporterModel::Set("deploy_version", "31");
  EXPECT_EQ(label->GetText(), "android Prod 14.2.77 31");
  EXPECT_EQ(label->GetColor().b, 1);
  EXPECT_EQ(label->GetColor().r, 0);

  root_->GetSharedObject<UIClientVersion>()->SwitchActiveByDebug();
  EXPECT_FALSE(label->Object().ActiveSelf());
}

TEST_F(VersionLabel, AnOfflineSwitchLeadsTheLabelInGreen) {
  using Switches = DeployLoaderDeveloperSettings;
  // The switches are static and are set before the canvas starts, so the first text already
  // reflects them.
  Switches::lazyOnlineCritOnly = true;
  Switches::useLocalDeployVersion = true;
  LogReporterModel::Set("deploy_version", "");
  RegisterUiFramework(Registry());
  WriteTemplates();
  WriteResource("Version.object.json", R"({"name": "Version", "components": {"Text": {}}})");
  WriteResource("UISystemConfig.json", R"({"ClientVersion": "Version"})");
  StartCanvas();
  const Ref<engine::Text> label = root_->GetSharedObject<UIClientVersion>()->Label();
  ASSERT_TRUE(label);
  // A retail build shows no label, whatever the switches say.
  if (CompileConstants::RETAIL) {
    EXPECT_FALSE(label->Object().ActiveSelf());
    return;
  }
  // "offline" wins over "lazyOnline"; without the local-deploy switch the second shows.
  EXPECT_EQ(label->GetText(), "<color=#00AA00>[offline]</color> android Prod");
  // After each change of a switch the log field is set again, because that is what makes the label
  // build its text anew.
  Switches::useLocalDeployVersion = false;
  LogReporterModel::Set("deploy_version", "");
  EXPECT_EQ(label->GetText(), "<color=#00AA00>[lazyOnline]</color> android Prod");
  Switches::lazyOnlineCritOnly = false;
  LogReporterModel::Set("deploy_version", "");
  EXPECT_EQ(label->GetText(), "android Prod");
}

}  // namespace
}  // namespace zavudu::testing
