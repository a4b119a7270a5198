/*
 * Checks how a player is put into an A/B test and how that choice is kept. LoadWith builds the
 * content, runs the controller and returns the Id written to the model, where 0 means no test.
 * Restart saves and reloads the model in between, so a second LoadWith shows whether the stored
 * choice holds against new content. The version label is read from the same model and from the
 * developer setting.
 */
#include "services/ab_tests/ab_tests_controller.h"

#include "content/store/content.h"
#include "core/errors/log_reporter_model.h"
#include "foundation/text/format.h"
#include "model/save/auto_save.h"
#include "model/save/save_system_controller.h"
#include "model/schema/user_models.h"
#include "services/ab_tests/ab_test_version_info_provider.h"
#include "services/statistics/hub/statistics_commands.h"
#include "support/rules/model_test.h"

namespace zavudu::testing {
namespace {

/// The choice on a loaded save, which survives restarts.
class AbTestsControllerTest : public ModelTest {
 protected:
  AbTestsControllerTest() { StartSave(); }

  SaveSystemController& Save() { return *permanent_->GetSharedObject<SaveSystemController>(); }
  void StartSave() {
    SaveSystemModuleController().Execute(*permanent_);
    Save().Load();
    ASSERT_TRUE(StepUntil([&] { return Save().IsLoaded(); }));
  }
  void Restart() {
    Save().Save();
    // Lets the write go through before the model is torn down.
    Step();
    RestartModel();
    StartSave();
  }

  /// Loads the tests "id:sort:chance:start:end" and lets the controller decide.
  int32_t LoadWith(std::vector<std::array<int32_t, 5>> tests) {
    std::string rows;
    for (const auto& [id, sort, chance, start, end] : tests) {
      rows += Format(R"({0}{"id": {1}, "tech_title": "t{1}", "sort": {2}, "chance": {3},
                         "start_time": {4}, "end_time": {5}})",
                     rows.empty() ? "" : ",", id, sort, chance, start, end);
    }
    LoadContent(R"({"ab_test": [)" + rows + "]}");
    AbTestsController::Init(*permanent_);
    return Model().GetNode<AbTestSharedModel>()->AbTestId();
  }

  // Taken once per test, so all windows are laid out around the same second.
  const int32_t now_ = DeviceTimestamp();
};

TEST_F(AbTestsControllerTest, OfTwoLiveTestsTheLowerSortWinsAndStaysForTheSave) {
  EXPECT_EQ(LoadWith({{{4, 2, 100, now_ - 10, now_ + 10}}, {{9, 1, 100, now_ - 10, now_ + 10}}}),
            9);
  EXPECT_EQ(LogReporterModel::TryGet("abtest"), "9");
  Restart();
  // Test 9 is no longer in the content and test 4 now has the lowest sort, but the stored choice
  // stands.
  EXPECT_EQ(LoadWith({{{4, 0, 100, now_ - 10, now_ + 99}}}), 9);
  EXPECT_TRUE(Model().GetNode<AbTestSharedModel>()->Initialized());
}

TEST_F(AbTestsControllerTest, TheWindowIncludesItsEndsAndAPlayerWithoutATestStaysWithout) {
  // Test 3 starts a second too late. Test 8 ends right now and is still open, but its chance is 0,
  // so the player gets no test.
  EXPECT_EQ(LoadWith({{{3, 1, 100, now_ + 1, now_ + 10}}, {{8, 2, 0, now_ - 10, now_}}}), 0);
  Restart();
  // Having no test is a stored decision too: a chance of 100 does not draw again.
  EXPECT_EQ(LoadWith({{{3, 1, 100, now_ - 10, now_ + 10}}}), 0);

  // The save is not loaded this time, so the choice is made afresh. Test 3 fails on its chance,
  // and the draw moves on to test 8, whose window is the single second now_.
  RestartModel();
  EXPECT_EQ(LoadWith({{{3, 1, 0, now_ - 10, now_ + 10}}, {{8, 1, 100, now_, now_}}}), 8);
}

TEST_F(AbTestsControllerTest, TheVersionLabelShowsTheDecidedTestOrTheForcedDraw) {
  const AbTestVersionInfoProvider provider;
  EXPECT_EQ(provider.Color(), "#AA0000");
  EXPECT_EQ(provider.GetInfo(), std::nullopt);
  AbTestsDeveloperSettings::forceAbTest = false;
  EXPECT_EQ(provider.GetInfo(), "ab:0");
  AbTestsDeveloperSettings::forceAbTest = true;
  EXPECT_EQ(provider.GetInfo(), "ab:?");
  // A chance of 0 would rule this test out; the forced setting picks it all the same.
  EXPECT_EQ(LoadWith({{{4, 1, 0, now_ - 10, now_ + 10}}}), 4);
  // Back to unset, so the label shows the decided test. The setting is static, so this also keeps
  // it from reaching later tests.
  AbTestsDeveloperSettings::forceAbTest.reset();
  EXPECT_EQ(provider.GetInfo(), "4");
}

}  // namespace
}  // namespace zavudu::testing
