/*
 * Runs the player's save through real files in a test data folder: writing, loading, restarting,
 * and what happens when the disk or the document fails. A test edits the model, restarts it and
 * compares what was loaded with what was stored. RestartModel tears the model down, which also
 * writes unsaved changes, and StartSave then sets up the controller and waits for the load to end.
 * Tests that must act between those two steps, to damage the file or subscribe to an event, call
 * them separately instead of using Restart.
 */
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "engine/files/file_seam.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/campaign_models.h"
#include "model/schema/money_models.h"
#include "support/engine/file_faults.h"
#include "support/rules/model_test.h"

namespace zavudu {
namespace {

using ::testing::HasSubstr;

constexpr char kEntry[] = "storage/SharedModel.dat";

class SaveTest : public testing::ModelTest {
 protected:
  SaveTest() { StartSave(); }
  // The flag is static and would otherwise carry the legacy format over into the next test.
  ~SaveTest() override { SaveSystemController::useLegacySerializer = false; }

  SaveSystemController& Save() { return *permanent_->GetSharedObject<SaveSystemController>(); }

  void StartSave() {
    SaveSystemModuleController().Execute(*permanent_);
    Save().Load();
    ASSERT_TRUE(StepUntil([&] { return Save().IsLoaded(); }));
  }
  void Restart() {
    RestartModel();
    StartSave();
  }

  void SetCoins(int value) {
    Edit([&] { Model().GetOrAddNode<MoneySharedModel>(1)->SetValue(value); });
  }
  // Gives -1 when the money record is absent, which tells a model left at its defaults from a
  // stored balance of 0.
  int Coins() {
    const auto coins = Model().GetNode<MoneySharedModel>(1);
    return coins ? coins->Value() : -1;
  }

  /// Gives every field of every type a value of its own.
  void FillEveryField() {
    // Values come from the field's Id, so two fields swapped on loading show up. Text carries a
    // quote, a non-ASCII letter and a line break to exercise escaping. An eight-byte number is too
    // big for 32 bits: Id 7 gives 70000000001.75, cut to 70000000001 in an integer.
    const auto fill = []<class T>(const ModelFieldBase& field, const T&) -> ModelValue {
      if constexpr (std::is_same_v<T, ModelText>) {
        return ModelText("\"é\n" + std::to_string(field.Id()));
      } else {
        return static_cast<T>(field.Id() * (sizeof(T) == 8 ? 1e10 + 0.25 : 1));
      }
    };
    Edit([&] {
      for (const auto& node : Model().Data()) {
        for (ModelFieldBase* field : node->GetOrAdd("7")->Fields()) {
          // Visiting the old value keeps the type the field already holds; only its content
          // changes.
          field->SetValue(
              std::visit([&](const auto& old) { return fill(*field, old); }, field->Value()));
        }
      }
    });
  }
};

TEST_F(SaveTest, TheDocumentHasItsExactForm) {
  Edit([&] { Model().GetOrAddNode<MoneySharedModel>(1)->SetEntryId(1); });
  SetCoins(250);
  const std::string text = Save().GetSerializedData();
  EXPECT_THAT(text, HasSubstr(R"(
    {
      "$type": "SharedModel.MoneyUpdateMessage, Vornhelm.SharedModel",
      "EntryId": 1,
      "Value": 250,
      "Virgin": false,
      "Id": "1",
      "Key": "1",
      "Name": "SharedModelMessage"
    },)"));
  // No test step has touched the time record, yet it is written with its defaults: a null Id, and
  // the type's name as Key.
  EXPECT_THAT(text, HasSubstr(R"(
    {
      "$type": "SharedModel.TimeUpdateMessage, Vornhelm.SharedModel",
      "TimeOffset": 0,
      "Id": null,
      "Key": "TimeUpdateMessage",
      "Name": "SharedModelMessage"
    },)"));
  EXPECT_THAT(text, HasSubstr("\"OverridenDid\": null,\n      \"AdsIndex\": 0"));
}

TEST_F(SaveTest, EveryFieldSurvivesARestartInBothFormats) {
  for (const bool legacy : {false, true}) {
    SaveSystemController::useLegacySerializer = legacy;
    Restart();
    FillEveryField();
    // The shared pointers keep the old objects alive after RestartModel has replaced the model, so
    // they can be compared with the loaded ones.
    std::vector<std::shared_ptr<AbstractSharedModel>> before;
    std::set<int> fieldIds;
    for (const auto& node : Model().Data()) {
      before.push_back(node->GetObjects().at(0));
      for (const ModelFieldBase* field : before.back()->Fields()) fieldIds.insert(field->Id());
    }
    // Adding a type or a field changes these counts, so the test has to be looked at again. The
    // Ids sit in a set, so one used by two fields would count once.
    ASSERT_EQ(before.size(), 24u);
    EXPECT_EQ(fieldIds.size(), 69u);

    // The restart is split here so that the listener is in place before the load begins.
    RestartModel();
    Model().GetNode<PlayerEnergySharedModel>()->InteractMomentChangedEvent().Subscribe(
        this, [] { ADD_FAILURE() << "loading raised a change event"; });
    StartSave();
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_TRUE(Model().Data()[i]->GetObjects().at(0)->Equals(*before[i]))
          << before[i]->ToString();
    }
  }
}

// A save from before the paid entry to a stage was kept lacks its field: it reads as nothing paid,
// and the campaign's progress as it was.
TEST_F(SaveTest, ASaveWithoutThePaidEntryReadsAsNothingPaid) {
  Edit([&] {
    const auto campaign = Model().GetNode<ZavuduCampaignSharedModel>();
    campaign->SetTotalLevelsComplete(6);
    campaign->SetPaidChapterEntry(2);
  });
  RestartModel();
  std::string old = dataFolder_.Read(kEntry);
  const size_t field = old.find("\"PaidChapterEntry\": 2,");
  ASSERT_NE(field, std::string::npos);
  // Cuts from the line break before the field up to the one after it. The whole line goes, its
  // comma included, and the document stays valid JSON.
  const size_t line = old.rfind('\n', field);
  old.erase(line, old.find('\n', field) - line);
  dataFolder_.Write(kEntry, old);
  StartSave();
  const auto campaign = Model().GetNode<ZavuduCampaignSharedModel>();
  EXPECT_EQ(campaign->PaidChapterEntry(), 0);
  EXPECT_EQ(campaign->TotalLevelsComplete(), 6);
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldSaveAndIsTriedAgain) {
  bool failed = true;
  // Round n makes the n-th file operation fail. The loop ends at the first n beyond the number of
  // operations a save makes, so each step of the write has failed once by then.
  for (int n = 1; failed; ++n) {
    // Puts a known 0 on disk first. As n starts at 1, the old and the new document differ in every
    // round.
    SetCoins(0);
    Restart();
    const std::string old = dataFolder_.Read(kEntry);
    SetCoins(n);
    {
      const engine::testing::FailNthFileOperation fault(n);
      Save().Save();
      Step();
      failed = fault.HasFailed();
    }
    const std::string stored = dataFolder_.Read(kEntry);
    // Two outcomes are allowed: the new document is complete, or the old one is untouched and the
    // model still counts as unsaved. A half-written file matches neither.
    EXPECT_TRUE(stored == Save().GetSerializedData() || (stored == old && Save().DirtyFlag())) << n;
    Restart();
    EXPECT_EQ(Coins(), n);
  }
}

TEST_F(SaveTest, NothingIsSavedBeforeTheLoadHasEnded) {
  SetCoins(40);
  RestartModel();
  SaveSystemModuleController().Execute(*permanent_);
  // The stored 40 must outlive this 0. Saving is tried before the load, and again by focus loss
  // and by call while the load is under way; had one attempt been written, 0 could replace the 40.
  SetCoins(0);
  Save().Save();
  Save().Load();
  engine_->SetFocus(false);
  Save().Save();
  Step();
  EXPECT_EQ(Coins(), 40);
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAsideAndNoneOfItApplied) {
  SetCoins(40);
  RestartModel();
  std::string broken = dataFolder_.Read(kEntry);
  // Turns the first "Time" into "Tide": the JSON still parses, but it names a type the model does
  // not have.
  broken.replace(broken.find("TimeUpdateMessage"), 4, "Tide");
  dataFolder_.Write(kEntry, broken);
  StartSave();
  // The money record itself was intact, so -1 shows that one bad record holds back the whole
  // document.
  EXPECT_EQ(Coins(), -1);
  SetCoins(1);
  Restart();
  EXPECT_EQ(Coins(), 1);
  EXPECT_EQ(dataFolder_.Read(std::string(kEntry) + ".unreadable"), broken);
}

TEST_F(SaveTest, TheTimerWaitsItsIntervalButLosingFocusDoesNot) {
  SetCoins(1);
  // The first save comes within 1.5 seconds. The next falls between 4 and 7 seconds later, which
  // is why other tests step 7 seconds to outlast the timer.
  StepSeconds(1.5);
  EXPECT_FALSE(Save().DirtyFlag());
  SetCoins(2);
  StepSeconds(4);
  EXPECT_TRUE(Save().DirtyFlag());
  StepSeconds(3);
  EXPECT_FALSE(Save().DirtyFlag());
  SetCoins(3);
  // No step follows, so the save has to be taken within the focus call itself.
  engine_->SetFocus(false);
  EXPECT_FALSE(Save().DirtyFlag());
}

TEST_F(SaveTest, DisposingPermanentSavesButNeverOverAnOverwrite) {
  SetCoins(5);
  const std::string five = Save().GetSerializedData();
  permanent_->Dispose();
  Restart();
  EXPECT_EQ(Coins(), 5);

  SetCoins(6);
  Save().Overwrite("not a save", {this, [](bool written) { EXPECT_FALSE(written); }});
  Save().Overwrite(five);
  // Gives the timer a chance to write the 6 still held in the model. Neither it nor the restart
  // may replace the document put in by Overwrite.
  StepSeconds(7);
  Restart();
  EXPECT_EQ(Coins(), 5);
}

/// Fails every read of the save, or only the first `reads` of them.
class FailingReads {
 public:
  explicit FailingReads(int reads = 1000)
      : left_(reads), hook_([this](engine::FileOperation operation, const std::string& path) {
          const bool read =
              operation == engine::FileOperation::Read || operation == engine::FileOperation::Open;
          // The counter comes last in the condition, so operations on other files do not use it
          // up. EIO makes the operation fail, and 0 lets it go ahead.
          return read && path.ends_with("SharedModel.dat") && left_-- > 0 ? EIO : 0;
        }) {}

 private:
  // Declared before the hook, whose function uses it: it is built first and destroyed last.
  std::atomic<int> left_;
  engine::FileOperationHook hook_;
};

TEST_F(SaveTest, AReadErrorNeitherSetsTheSaveAsideNorWritesOverIt) {
  SetCoins(40);
  RestartModel();
  const std::string stored = dataFolder_.Read(kEntry);
  {
    const FailingReads fault;
    StartSave();
  }
  EXPECT_EQ(Coins(), -1) << "the run goes on with the defaults";
  EXPECT_FALSE(Save().EnableAutoSave());
  const auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].title, "Unable to read player data; this session is not saved");
  // From here a call, the timer and the loss of focus each get a chance to write the 1; the stored
  // file must stay as it was.
  SetCoins(1);
  Save().Save();
  StepSeconds(7);
  engine_->SetFocus(false);
  Step();
  EXPECT_EQ(dataFolder_.Read(kEntry), stored);
  EXPECT_FALSE(std::filesystem::exists(dataFolder_.Path() + "/" + kEntry + ".unreadable"));
  // The fault is gone by now, so the 40 is read again, which also shows that the restart did not
  // write the 1.
  Restart();
  EXPECT_EQ(Coins(), 40);
}

TEST_F(SaveTest, AReadThatFailsOnceIsReadAgain) {
  SetCoins(40);
  RestartModel();
  {
    const FailingReads fault(1);
    StartSave();
  }
  EXPECT_EQ(Coins(), 40);
  EXPECT_TRUE(Save().EnableAutoSave());
}

TEST_F(SaveTest, ALoadThatIsRefusedStillEnds) {
  SetCoins(40);
  RestartModel();
  SaveSystemModuleController().Execute(*permanent_);
  int loads = 0;
  Save().OnDataLoaded.Subscribe(this, [&] { ++loads; });
  Save().Load();
  Save().Load();
  ASSERT_TRUE(StepUntil([&] { return Save().IsLoaded(); }));
  Step(3);
  EXPECT_EQ(loads, 1) << "the second call waits for the read under way";
  EXPECT_EQ(Coins(), 40);

  // Overwriting locks the controller for the rest of its life. The Load below still raises
  // OnDataLoaded, within the call, so that whoever waits for it is not left hanging.
  Save().Overwrite(Save().GetSerializedData());
  Step(3);
  Save().Load();
  EXPECT_EQ(loads, 2) << "locked for good, it ends at once";
}

}  // namespace
}  // namespace zavudu
