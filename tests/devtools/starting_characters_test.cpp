/*
 * Checks storing the current save as a starting character on a server and loading it back into the
 * game. A host server inside the test answers the requests and keeps the characters in its inbox
 * folder, where a test can also spoil them. A successful load ends in a restart event, which the
 * fixture only counts; the test itself then calls Restart and reads the coins to see which save
 * came back. Failures and announcements both arrive as reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/context/context.h"
#include "devtools/starting/starting_characters_controller.h"
#include "engine/files/files.h"
#include "engine/platform/device.h"
#include "host/host_server.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/money_models.h"
#include "support/engine/temp_folder.h"
#include "support/rules/model_test.h"

namespace zavudu {
namespace {

class StartingCharactersTest : public testing::ModelTest {
 protected:
  StartingCharactersTest() {
    Context::root = *root_;
    engine::Get<engine::Device>().SetOnline(true);
    // The configuration is filed under this build's content type, and its admin address leads to
    // the test's own host server, so no request leaves the machine.
    ProjectConfigs::Set(
        ServerConfig{.Configs = {{.Server = std::string(CompileConstants::CONTENT_TYPE),
                                  .adminURL = host_.Url() + "admin/api.php"}}});
    root_->events.Subscribe<RestartGameGlobalEvent>(this, [this] { ++restarts_; });
    StartSave();
  }

  SaveSystemController& Save() { return *permanent_->GetSharedObject<SaveSystemController>(); }
  StartingCharactersController& Tool() {
    return *permanent_->GetSharedObject<StartingCharactersController>();
  }

  // Registers the save controller in the permanent context, then loads and waits, since nothing
  // may be edited or read before the save is in.
  void StartSave() {
    SaveSystemModuleController().Execute(*permanent_);
    Save().Load();
    ASSERT_TRUE(StepUntil([&] { return Save().IsLoaded(); }));
  }
  // Builds the model anew and loads the save into it, so what a test reads afterwards comes from
  // the stored save and not from memory.
  void Restart() {
    RestartModel();
    StartSave();
  }
  void SetCoins(int value) {
    Edit([&] { Model().GetOrAddNode<MoneySharedModel>(1)->SetValue(value); });
  }
  // Gives -1 when the model has no such node, which tells a missing value from zero coins.
  int Coins() {
    const auto coins = Model().GetNode<MoneySharedModel>(1);
    return coins ? coins->Value() : -1;
  }
  /// Stores the current save under that title and waits for the list to know it.
  void Store(const std::string& title) {
    Tool().Create(title);
    // A list asked for meanwhile may know the new one before the creation has been announced.
    // This model has no screen to show the announcement on, so it comes as a report.
    std::vector<ExceptionArgs> reports;
    // Taking the reports removes them, so they are gathered over the steps. The wait ends only
    // when there is a report and the last character in the list has the new title, whichever comes
    // first.
    ASSERT_TRUE(StepUntil([&] {
      for (ExceptionArgs& report : TakeReports()) reports.push_back(std::move(report));
      const auto& characters = Tool().Characters();
      return !reports.empty() && characters && !characters->empty() &&
             characters->back().admin_title == title;
    }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].data, "Starting character created!");
  }

  engine::testing::TempFolder hosting_;
  // The server works in hosting_, which is declared before it and so is created earlier and
  // removed later.
  host::HostServer host_{{.root = hosting_.Path(), .inbox = hosting_ / "inbox"}};
  int restarts_ = 0;
};

#if ZAVUDU_RELEASE

// A retail build starts no tool, and a request made all the same is refused before it is sent.
TEST_F(StartingCharactersTest, ARetailBuildHasNoToolAndSendsNothing) {
  StartingCharactersModuleController().Execute(*permanent_);
  EXPECT_FALSE(permanent_->TryGetSharedObject<StartingCharactersController>());
  SetCoins(5);
  // The module has left no tool in the context, yet Tool() still obtains one through
  // GetSharedObject, so the call gets as far as the refusal.
  Tool().Create("five coins");
  Step(10);
  const std::vector<ExceptionArgs> reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].title, "Trying to execute debug command in retail");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(hosting_ / "inbox") /
                                       "starting_characters.json"));
  EXPECT_EQ(restarts_, 0);
  EXPECT_EQ(Coins(), 5);
}

#else

TEST_F(StartingCharactersTest, AStoredCharacterIsRestoredIntoARestartedGame) {
  SetCoins(5);
  Store("five coins");
  // Changed after storing, so that 5 coins at the end can only come from the stored character and
  // not from the latest save.
  SetCoins(7);
  Tool().Load(1);
  ASSERT_TRUE(StepUntil([&] { return restarts_ == 1; }));
  Restart();
  EXPECT_EQ(Coins(), 5);
}

TEST_F(StartingCharactersTest, OffersTheStoredCharactersToTheConsole) {
  Store("five coins");
  DebugMethodArguments arguments;
  StartingCharacters::LoadArgs(arguments);
  ASSERT_EQ(arguments.arguments.size(), 1u);
  const auto& values = arguments.arguments[0]->values;
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, "five coins (1)");
  // The cast throws unless the stored type is exactly int32_t, so this checks the type of the
  // argument as well as its value.
  EXPECT_EQ(std::any_cast<int32_t>(values[0].value), 1);
  EXPECT_TRUE(arguments.showUnfiltered);
}

TEST_F(StartingCharactersTest, AFailedLoadLeavesTheSaveAsItWas) {
  SetCoins(5);
  Store("five coins");
  SetCoins(7);
  // Overwrites the server's stored characters with text that is no JSON, so that the request for
  // character 1 fails.
  engine::WriteFileAtomically(hosting_ / "inbox/starting_characters.json", "{broken");
  Tool().Load(1);
  std::vector<ExceptionArgs> reports;
  ASSERT_TRUE(StepUntil([&] {
    reports = TakeReports();
    return !reports.empty();
  }));
  EXPECT_THAT(reports[0].title, ::testing::HasSubstr("LoadStartingCharacterTask web task error"));
  // Leaves time for a late restart to show before the count is checked.
  StepSeconds(7);
  EXPECT_EQ(restarts_, 0);
  Restart();
  EXPECT_EQ(Coins(), 7);
}

TEST_F(StartingCharactersTest, AFailedCreationAnnouncesNothing) {
  engine::WriteFileAtomically(hosting_ / "inbox/starting_characters.json", "{broken");
  Tool().Create("lost");
  std::vector<ExceptionArgs> reports;
  ASSERT_TRUE(StepUntil([&] {
    reports = TakeReports();
    return !reports.empty();
  }));
  // One more second, so that a success announced after the error would be caught by the last
  // check.
  StepSeconds(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].title, ::testing::HasSubstr("CreateStartingCharacterTask web task error"));
  EXPECT_TRUE(TakeReports().empty());
}

#endif

}  // namespace
}  // namespace zavudu
