/*
 * Checks how a version answer is validated and how its patch and bundle records are chosen when
 * the start has to ask the servers before loading. The fixture stores an out-of-date finding in
 * the preferences, and each test sets the answer before Start. The outcome is read from
 * VersionModel, DeployPatchStorage and the reports.
 */
#include "content/deploy/deploy_patch_storage.h"
#include "content/deploy/online_checker.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "deploy_chain_test.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"

namespace zavudu::testing {
namespace {

constexpr std::string_view kOld = R"({"content_pack": [{"id": 1, "level": 1}]})";

/// Starts that ask the servers first, as after an out-of-date finding.
class LoadVersionTaskTest : public DeployChainTest {
 protected:
  LoadVersionTaskTest() {
    engine_->Get<engine::Device>().SetOnline(true);
    Package("1.0.0", kOld);
    auto& preferences = engine_->Get<engine::Preferences>();
    // A stored 0 counts only beside the matching client version, so both keys are set, and before
    // Start creates the checker that reads them.
    preferences.SetInt(OnlineChecker::DEPLOY_VERSION_KEY, 0);
    preferences.SetString(OnlineChecker::CLIENT_VERSION_KEY, "1.1.1");
  }

  void Answer(std::string_view versionInfo) {
    server_->Serve("/versions.info", {.body = std::string(versionInfo)});
  }
  VersionModel& Versions() { return *root_->GetSharedObject<VersionModel>(); }
};

TEST_F(LoadVersionTaskTest, AVersionThatIsNotDigitsAndDotsIsRefused) {
  // The text begins like a version, so a check of the beginning alone would accept it. Once
  // refused, the start falls back to the packaged 1.0.0 and still loads once.
  Answer(R"({"deploy": "9.9.9./../../x", "deploy_min": "9.9.9./../../x"})");
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(TakeReportKeys(),
            (std::vector<std::string>{"UNABLE_TO_CHECK_VERSION", "UNABLE_TO_CHECK_VERSION"}));
  EXPECT_EQ(Versions().deployVersion, "1.0.0");
  EXPECT_EQ(loaded_, 1);
}

TEST_F(LoadVersionTaskTest, ThePatchIsThatOfTheExactVersionAndTheBundleRecordOfThisBuild) {
  Host("1.2.10", "1.2.10", kOld);
  // Replaces the version info that Host has just served, while its files under "/hosting/" stay.
  // "1.2.010" equals "1.2.10" as numbers but not as text, so patch "b" is taken. Of the bundle
  // records, the first is for another platform and the second for build 7; the blank build matches
  // any build, which gives "any".
  Answer(R"({"deploy": "1.2.10", "deploy_min": "1.2.10",
             "patches": [{"version": "1.2.010", "url": "a"}, {"version": "1.2.10", "url": "b"}],
             "bundle_builds": [
               {"pf": "IOS", "bid": "com.vornhelm.zavudu", "url": "ios"},
               {"pf": "ANDROID", "bid": "com.vornhelm.zavudu", "build": "7", "url": "seven"},
               {"pf": "ANDROID", "bid": "com.vornhelm.zavudu", "build": " ", "url": "any",
                "maintenance_test": 1}],
             "content_urls": [")" +
         host_ + R"(/hosting/"]})");
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(Versions().deployVersion, "1.2.10");
  EXPECT_EQ(DeployPatchStorage::Url, "b");
  EXPECT_EQ(Versions().rateUrlPath, "any");
  EXPECT_TRUE(Versions().maintenanceTestDetected);
  EXPECT_FALSE(Versions().maintenanceDetected);
}

}  // namespace
}  // namespace zavudu::testing
