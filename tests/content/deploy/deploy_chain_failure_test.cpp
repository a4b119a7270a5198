/*
 * Follows the deploy chain through its failures: a broken cached or hosted version, absent version
 * info, maintenance and a client that is too old. Each case starts the chain, expects it to stop
 * with a message and load nothing, and in most cases then repairs the cause and retries. The stop
 * is published through static fields of DeployLoadStopped, including the action that Retry runs.
 * Which content won is read from the level of pack 1.
 */
#include "content/deploy/content_loader_model.h"
#include "content/deploy/deploy_events.h"
#include "content/deploy/online_checker.h"
#include "core/versions/online_model.h"
#include "core/versions/version_util.h"
#include "deploy_chain_test.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "foundation/text/format.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;

// The two texts differ only in the level, so a PackLevel of 1 means the packaged content and 2 the
// hosted one.
constexpr std::string_view kOld = R"({"content_pack": [{"id": 1, "level": 1}]})";
constexpr std::string_view kNew = R"({"content_pack": [{"id": 1, "level": 2}]})";

class DeployFailureTest : public DeployChainTest {
 protected:
  std::string Cached(const std::string& url) {
    return engine::JoinPath(dataFolder_.Path(), "cache/" + url);
  }
  // The action is copied out of the static first, since the chain it restarts may stop again and
  // assign a new one while it runs.
  void Retry() {
    const Action retry = DeployLoadStopped::retry;
    retry();
  }
};

TEST_F(DeployFailureTest, ABrokenCachedVersionStopsTheChainAndARetryTakesThePackage) {
  engine_->Get<engine::Device>().SetOnline(false);
  Package("1.0.0", kOld);
  const std::string cache = engine::JoinPath(dataFolder_.Path(), "cache/");
  // Two settings files are cached for 1.2.0, and only the second is reported as corrupt. The chain
  // prefers this version to the packaged 1.0.0 as it is newer.
  engine::WriteFileAtomically(cache + VersionUtil::GetSettingsUrl("1.2.0", "en", ""), "");
  engine::WriteFileAtomically(cache + VersionUtil::GetSettingsUrl("1.2.0"), "not a content file");
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(stopped_, 1);
  EXPECT_EQ(loaded_, 0);
  EXPECT_THAT(TakeReportKeys(), Contains("CONTENT_CORRUPT_GRAPHICS"));
  // Only the broken file is deleted. That is what lets the retry succeed: without it, the same
  // version would be picked and fail again.
  EXPECT_FALSE(engine::FileExists(Cached(VersionUtil::GetSettingsUrl("1.2.0"))));
  EXPECT_TRUE(engine::FileExists(Cached(VersionUtil::GetSettingsUrl("1.2.0", "en", ""))));
  EXPECT_FALSE(permanent_->GetSharedObject<OnlineModel>()->assetsLoaded);
  // A stopped chain must leave no half-loaded tables behind.
  EXPECT_TRUE(Store().Tables().empty());
  EXPECT_FALSE(DeployLoadStopped::message.empty());

  Retry();
  ASSERT_TRUE(StepUntil([this] { return loaded_ == 1; }));
  EXPECT_EQ(PackLevel(), 1);
  EXPECT_TRUE(permanent_->GetSharedObject<OnlineModel>()->assetsLoaded);
}

TEST_F(DeployFailureTest, AnOutstandingCriticalVersionStillNeedsTheServer) {
  engine_->Get<engine::Device>().SetOnline(true);
  Package("1.0.0", kOld);
  Host("1.1.0", "1.1.0", kNew);
  // Replaces the settings that Host has just put up, so version 1.1.0 is announced but cannot be
  // read.
  server_->Serve("/hosting/" + VersionUtil::GetSettingsUrl("1.1.0"), {.body = "broken"});
  Start();
  ASSERT_TRUE(StepUntilSettled());
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  ASSERT_TRUE(StepUntil([&] { return !online->hasActualDeploy.Value(); }));

  Restart();
  engine_->Get<engine::Device>().SetOnline(true);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  // After the restart the need for 1.1.0 is still known. The chain therefore stops instead of
  // falling back on the packaged 1.0.0, which would load without trouble.
  EXPECT_EQ(stopped_, 1);
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"CONTENT_CORRUPT_GRAPHICS"});
  EXPECT_FALSE(permanent_->GetSharedObject<OnlineModel>()->hasActualDeploy.Value());
  EXPECT_FALSE(engine::FileExists(Cached(VersionUtil::GetSettingsUrl("1.1.0"))));

  // Puts readable settings back under the same address. The broken copy is gone from the cache, so
  // the retry has to fetch them again.
  Host("1.1.0", "1.1.0", kNew);
  Retry();
  ASSERT_TRUE(StepUntil([this] { return loaded_ == 1; }));
  EXPECT_EQ(PackLevel(), 2);
  EXPECT_TRUE(permanent_->GetSharedObject<OnlineModel>()->hasActualDeploy.Value());
}

TEST_F(DeployFailureTest, NoVersionInfoWhenItIsNeededStopsWithAMessage) {
  engine_->Get<engine::Device>().SetOnline(true);
  Package("1.0.0", kOld);
  auto& preferences = engine_->Get<engine::Preferences>();
  // With these stored values the chain may not start from the package without version info, and
  // the server offers none yet.
  preferences.SetInt(OnlineChecker::DEPLOY_VERSION_KEY, 0);
  preferences.SetString(OnlineChecker::CLIENT_VERSION_KEY, "1.1.1");
  Start();
  ASSERT_TRUE(StepUntilSettled(3600));
  EXPECT_EQ(stopped_, 1);
  EXPECT_EQ(loaded_, 0);
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"UNABLE_TO_CHECK_VERSION"});

  Host("1.1.0", "1.1.0", kNew);
  Retry();
  ASSERT_TRUE(StepUntil([this] { return loaded_ == 1; }));
  EXPECT_EQ(PackLevel(), 2);
}

TEST_F(DeployFailureTest, MaintenanceAndANewerClientStopTheStartWithTheirOwnMessage) {
  engine_->Get<engine::Device>().SetOnline(true);
  Package("1.0.0", kOld);
  auto& preferences = engine_->Get<engine::Preferences>();
  preferences.SetInt(OnlineChecker::DEPLOY_VERSION_KEY, 0);
  preferences.SetString(OnlineChecker::CLIENT_VERSION_KEY, "1.1.1");
  const std::string bundle =
      R"({"pf": "ANDROID", "bid": "com.vornhelm.zavudu", "build_min": "{0}", "maintenance": {1}})";
  // Format fills in the numbered marks and leaves the other braces of the JSON alone. The inner
  // call makes the build entry, the outer one puts it into the list. Serving the same path again
  // replaces the earlier answer, so a retry sees the new state.
  const auto serve = [&](std::string_view buildMin, int maintenance) {
    server_->Serve("/versions.info",
                   {.body = Format(R"({"deploy": "1.0.0", "bundle_builds": [{0}]})",
                                   Format(bundle, buildMin, maintenance))});
  };
  serve("", 1);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  EXPECT_EQ(DeployLoadStopped::title, "Maintenance");
  serve("9.9.9", 0);
  Retry();
  // Waits for the second stop by its count, because the first one has already settled the chain.
  // The title then has to be the new one, not left over from the maintenance stop.
  ASSERT_TRUE(StepUntil([this] { return stopped_ == 2; }));
  EXPECT_EQ(DeployLoadStopped::title, "Update required");
  EXPECT_EQ(loaded_, 0);
}

}  // namespace
}  // namespace zavudu::testing
