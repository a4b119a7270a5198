/*
 * Pins down how commands guard and announce changes of the shared model, along with migrations,
 * the time machine and lookups of unregistered types. A write is allowed only while a command
 * executes; value events and the command's handlers follow after its body, and commands added
 * meanwhile wait for their turn. The fixture logs these steps in one list of strings, so the tests
 * compare the order of events as well as their content. A second group of tests uses model types
 * that were never registered.
 */
#include "core/config/compile_constants.h"
#include "core/versions/version_model.h"
#include "model/schema/money_models.h"
#include "model/schema/user_models.h"
#include "model/startup/migrations.h"
#include "model/startup/time_machine.h"
#include "model/store/shared_logic_types_map.h"
#include "model/store/shared_model_manager.h"
#include "model/store/update_message_recorder.h"
#include "support/rules/model_test.h"

namespace zavudu {
namespace {

using testing::EditCommand;
using ::testing::ElementsAre;

// Starts with money node 1 at 100 and an empty log.
class CommandsTest : public testing::ModelTest {
 protected:
  CommandsTest() {
    // The node is created inside a command since the model refuses it elsewhere. The subscriptions
    // come afterwards, so this first command leaves no trace in the log.
    Edit([&] {
      money_ = Model().GetOrAddNode<MoneySharedModel>(1);
      money_->SetValue(100);
    });
    money_->ValueChangedEvent().Subscribe(this, [&](const MoneyValueChangedArgs& args) {
      story_.push_back(fmt::format("{}<-{}", args.newValue, args.oldValue));
    });
    Commands().AddCommandHandler<EditCommand>(this, [&](const EditCommand& command) {
      story_.push_back(command.Accepted() ? "accepted" : "refused");
    });
  }

  // Kept by the fixture so that tests can write to the node directly, also at moments when that
  // must throw.
  std::shared_ptr<MoneySharedModel> money_;
  std::vector<std::string> story_;
};

// Start-up has every model type of the schema registered by its type id.
TEST_F(CommandsTest, EveryModelTypeIsFoundByItsId) {
  // Compares addresses: the lookup has to return the type's own descriptor and not a copy of it.
  EXPECT_EQ(&SharedLogicTypesMap::GetModelType(MoneySharedModel::kType.id),
            &MoneySharedModel::kType);
  EXPECT_EQ(SharedLogicTypesMap::GetModelType(UserSharedModel::kType.id).name, "User");
  EXPECT_THROW(SharedLogicTypesMap::GetModelType(-7), std::out_of_range);
}

TEST_F(CommandsTest, EventsFollowTheCommandAndPendingCommandsFollowItsHandlers) {
  Edit([&] {
    // Setting 100 over 100 is no change and raises no event, so three writes give two entries.
    for (const int value : {100, 150, 120}) money_->SetValue(value);
    // A command added from within a command does not run at once. Its "second" is logged after the
    // outer command's "first", value events and "accepted".
    Edit([&] { story_.push_back("second"); });
    story_.push_back("first");
  });
  EXPECT_THAT(story_,
              ElementsAre("first", "150<-100", "120<-150", "accepted", "second", "accepted"));
  EXPECT_EQ(money_->ToString(), "Money: { EntryId: 0 Value: 120 Virgin: False  }\n");
}

// Changing a value, adding a node and clearing a collection all throw, and the checks afterwards
// show that the exception came before any change.
TEST_F(CommandsTest, AWriteOutsideACommandThrowsAndChangesNothing) {
  auto& wallet = Model().GetNodes<MoneySharedModel>();
  EXPECT_THROW(money_->SetValue(5), std::logic_error);
  EXPECT_THROW(Model().GetOrAddNode<MoneySharedModel>(2), std::logic_error);
  EXPECT_THROW(wallet.Clear(), std::logic_error);
  EXPECT_EQ(money_->Value(), 100);
  EXPECT_THAT(wallet.Keys(), ElementsAre("1"));
}

TEST_F(CommandsTest, ARefusalIsAnnouncedAsSuchAndAFailureIsNot) {
  EXPECT_EQ(Commands().Add(EditCommand{.refuse = true})->Status, CommandStatus::Refused);
  Edit([&] {
    money_->SetValue(1);
    // Queued before the exception, this command still runs after the failed one. Its event reads
    // "2<-1": the failed command's write of 1 stays in the model, but neither an event nor a
    // handler call announces it.
    Edit([&] { money_->SetValue(2); });
    throw std::runtime_error("broken");
  });
  EXPECT_THAT(story_, ElementsAre("refused", "2<-1", "accepted"));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_ERROR", "SHARED_OBJECT_ERROR"));
  // The failure must also end the permission to write, or later code could change the model
  // outside a command.
  EXPECT_THROW(money_->SetValue(5), std::logic_error);
}

TEST_F(CommandsTest, TheChangeRecordTellsWhatBecameOfEachObject) {
  std::vector<ModelChange> changes;
  // The handler copies the list out of the command, so the test can examine it after the command
  // is done.
  Commands().CommandExecuted.Subscribe(
      this, [&](const SharedCommand& command) { changes = *command.Changes; });
  auto& wallet = Model().GetNodes<MoneySharedModel>();
  Edit([&] {
    // Removing a node and putting the same object back cancels out, which leaves two changes for
    // the three keys. Node 2 is new and records just the field that was set; node 3 gets another
    // object under its key and is marked as rewritten.
    wallet.Remove("1");
    wallet.Add("1", money_);
    Model().GetOrAddNode<MoneySharedModel>(2)->SetValue(5);
    Model().GetOrAddNode<MoneySharedModel>(3);
    wallet.Set("3", std::make_shared<MoneySharedModel>("3"));
  });
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].message->ToString(), "Money: { Value: 5  }\n");
  EXPECT_EQ(changes[1].state, UpdateBitState::Rewrite);
}

// The minor version is a template argument, so two migrations are two distinct types in the
// registry. Each leaves its digit in the context's name as proof of having run.
template <int kMinor>
struct NoteMigration : IMigrationLogic {
  std::string Version() const override { return fmt::format("0.{}.0", kMinor); }
  void Migrate(Context& context) override { context.name += std::to_string(kMinor); }
};

TEST_F(CommandsTest, EachMigrationRunsOnceWhenItsVersionIsReached) {
  Registry().Add<IMigrationLogic, NoteMigration<2>>();
  Registry().Add<IMigrationLogic, NoteMigration<3>>();
  // The dot marks the end of a turn. Version 0.2.0 runs migration 2, the same version again runs
  // nothing, and 0.4.0 passes 0.3.0 and runs migration 3: "2.", ".", "3.".
  for (const char* version : {"0.2.0", "0.2.0", "0.4.0"}) {
    permanent_->GetSharedObject<VersionModel>()->deployVersion = version;
    MigrationSharedHelper::TryMigrate(*permanent_);
    permanent_->name += '.';
  }
  EXPECT_EQ(permanent_->name, "Permanent2..3.");
}

TEST_F(CommandsTest, TheTimeMachineWorksOutsideReleaseBuilds) {
  TimeMachineDebug::Go(1, 0, 0, -30);
  const auto clock = permanent_->GetSharedObject<ITimeManager>();
  // One day less 30 seconds is 86400 - 30 = 86370. In a release build the jump has no effect and
  // the two clocks agree.
  EXPECT_EQ(clock->CurrentTimestamp() - clock->TrueCurrentTimestamp(),
            CompileConstants::RELEASE ? 0 : 86370);
}

}  // namespace
}  // namespace zavudu

namespace zavudu {
namespace {

/// Types that the registry does not know.
struct StraySharedModel : SharedModelNode<StraySharedModel> {
  static constexpr ModelType kType{250, "Stray"};
};
struct StrayEntrySharedModel : BaseSharedModel<StrayEntrySharedModel> {
  static constexpr ModelType kType{251, "StrayEntry"};
  using BaseSharedModel::BaseSharedModel;
  MODEL_FIELD(1, ModelText, Parent);
  const ModelText& ParentId() const { return Parent(); }
};

using UnregisteredTypesTest = testing::ModelTest;

// Four lookups leave four reports in the order of the calls. The one for a whole collection
// reports as well and then throws, having no empty collection to hand out, while the others answer
// null or an empty list.
TEST_F(UnregisteredTypesTest, LookupsReportTheTypeAndAnswerNullOnlyACollectionThrows) {
  EXPECT_EQ(Model().GetNode<StraySharedModel>(), nullptr);
  EXPECT_EQ(Model().GetNode<StrayEntrySharedModel>(2), nullptr);
  EXPECT_TRUE(Model().GetChildren<StrayEntrySharedModel>("1").empty());
  EXPECT_THROW(Model().GetNodes<StrayEntrySharedModel>(), std::logic_error);
  std::vector<std::string> titles;
  for (const ExceptionArgs& report : TakeReports()) {
    EXPECT_EQ(report.key, "RUNTIME_ERROR");
    titles.push_back(report.title);
  }
  EXPECT_THAT(titles, ElementsAre("Unable to find node StraySharedModel",
                                  "Unable to find node StrayEntrySharedModel",
                                  "Unable to find node StrayEntrySharedModel",
                                  "Unable to find nodes StrayEntrySharedModel"));
}

}  // namespace
}  // namespace zavudu
