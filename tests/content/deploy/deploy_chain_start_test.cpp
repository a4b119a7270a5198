/*
 * Runs the deploy chain through start-ups that differ in network state, stored files and hosted
 * version. The two contents differ just in the level of pack 1, so PackLevel() tells whether the
 * packaged content (1) or the hosted one (2) was loaded. A test lays out its files with Package
 * and Host, calls Start, then steps frames until the chain settles. Results are read from the
 * fixture's counters, the list of load types and the shared online state.
 */
#include <thread>

#include "assets/files/file_types.h"
#include "content/deploy/deploy_events.h"
#include "content/deploy/online_checker.h"
#include "content/localisation/localisation.h"
#include "core/time/engine_events.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "deploy_chain_test.h"
#include "engine/platform/device.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ne;

constexpr std::string_view kOld = R"({"content_pack": [{"id": 1, "level": 1}]})";
constexpr std::string_view kNew = R"({"content_pack": [{"id": 1, "level": 2}]})";

TEST_F(DeployChainTest, AFirstStartOfflineLoadsThePackageWithoutARequest) {
  engine_->Get<engine::Device>().SetOnline(false);
  Package("1.0.0", kOld);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  // Thirty more frames give a late request or a second load time to show up before the counts are
  // checked.
  Step(30);
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(PackLevel(), 1);
  EXPECT_THAT(loads_, Each(Ne(LoadType::Remote)));
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_EQ(Localisation::Get("UI_Hello"), "Hello");
}

TEST_F(DeployChainTest, AsynchronousParsingComesBackToTheMainThread) {
  DeployLoaderDeveloperSettings::asyncDeployParsing = true;
  engine_->Get<engine::Device>().SetOnline(false);
  Package("1.0.0", kOld);
  // A default id stands for no thread, so the comparison below also fails if DeployLoaded is not
  // delivered.
  std::thread::id loadedOn;
  permanent_->events.Subscribe<DeployLoaded>(this, [&] { loadedOn = std::this_thread::get_id(); });
  Start();
  ASSERT_TRUE(StepUntilSettled());
  // The setting is static and outlives the fixture, so it is put back here for the tests that
  // follow.
  DeployLoaderDeveloperSettings::asyncDeployParsing = false;
  EXPECT_EQ(loadedOn, std::this_thread::get_id());
  EXPECT_EQ(PackLevel(), 1);
}

TEST_F(DeployChainTest, ACriticalVersionFoundOnlineIsLoadedNextAndThenServedFromTheCache) {
  engine_->Get<engine::Device>().SetOnline(true);
  Package("1.0.0", kOld);
  Host("1.1.0", "1.1.0", kNew);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(PackLevel(), 1);
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  // The start has already settled on 1.0.0 when the check finds 1.1.0 with the same minimum. The
  // finding just clears the flag; the new content is fetched by the next start.
  ASSERT_TRUE(StepUntil([&] { return !online->hasActualDeploy.Value(); }));
  EXPECT_FALSE(online->assetsLoaded);

  Restart();
  engine_->Get<engine::Device>().SetOnline(true);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(PackLevel(), 2);
  EXPECT_EQ(root_->GetSharedObject<VersionModel>()->deployVersion, "1.1.0");
  EXPECT_TRUE(permanent_->GetSharedObject<OnlineModel>()->hasActualDeploy.Value());

  // With the host gone, level 2 can come from nowhere but the files that the second start stored.
  server_.reset();
  Restart();
  engine_->Get<engine::Device>().SetOnline(true);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(PackLevel(), 2);
  EXPECT_THAT(loads_, ElementsAre(LoadType::StreamingAssets, LoadType::Cache, LoadType::Cache,
                                  LoadType::Remote));
  // The background re-check finds no host.
  const auto later = permanent_->GetSharedObject<OnlineModel>();
  ASSERT_TRUE(StepUntil([&] { return !later->hasInternetConnection.Value(); }));
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"UNABLE_TO_CHECK_VERSION"});
}

TEST_F(DeployChainTest, AFailedRecheckMarksTheDeviceOfflineAndLetsTheNextOneRun) {
  engine_->Get<engine::Device>().SetOnline(true);
  Package("1.0.0", kOld);
  server_.reset();
  Start();
  ASSERT_TRUE(StepUntilSettled());
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  ASSERT_TRUE(StepUntil([&] { return !online->hasInternetConnection.Value(); }));
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"UNABLE_TO_CHECK_VERSION"});
  // A check that got no answer is not a finding, so the loaded deploy still counts as current.
  EXPECT_TRUE(online->hasActualDeploy.Value());

  // Cleared so that the list holds just what the focus event causes. The Remote load is expected
  // with no frame stepped, so the handler must start it directly.
  loads_.clear();
  HasFocusChanged::hasFocus = true;
  permanent_->events.Invoke<HasFocusChanged>();
  EXPECT_THAT(loads_, ElementsAre(LoadType::Remote));
  ASSERT_TRUE(StepUntil([&] { return !online->hasInternetConnection.Value(); }));
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"UNABLE_TO_CHECK_VERSION"});
}

}  // namespace
}  // namespace zavudu::testing
