/*
 * Checks how OnlineChecker ties the stored finding and the device's reachability to the flags of
 * OnlineModel. Asking for the shared checker creates it, and that is when it reads the preferences
 * and settings, so a test prepares these first. Later changes of hasActualDeploy flow back into
 * the preferences.
 */
#include "content/deploy/online_checker.h"

#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/online_model.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "support/content/content_test.h"

namespace zavudu::testing {
namespace {

class OnlineCheckerTest : public ContentTest {
 protected:
  engine::Preferences& Preferences() { return engine_->Get<engine::Preferences>(); }
  void Store(int32_t actual, const std::string& client) {
    Preferences().SetInt(OnlineChecker::DEPLOY_VERSION_KEY, actual);
    Preferences().SetString(OnlineChecker::CLIENT_VERSION_KEY, client);
  }
};

TEST_F(OnlineCheckerTest, AnOldFindingCountsOnlyForTheSameClientVersion) {
  // Stored under "1.4.0", the 0 is ignored and the flag stays true. Under "1.1.1", the version
  // this client runs as, the same 0 makes it false.
  Store(0, "1.4.0");
  EXPECT_TRUE(permanent_->GetSharedObject<OnlineChecker>() &&
              permanent_->GetSharedObject<OnlineModel>()->hasActualDeploy.Value());
  // The first checker has already read its preferences, so a new core is needed for the second
  // finding to be seen.
  RestartCore();
  Store(0, "1.1.1");
  permanent_->GetSharedObject<OnlineChecker>();
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  EXPECT_FALSE(online->hasActualDeploy.Value());
  online->hasActualDeploy.Set(true);
  EXPECT_EQ(Preferences().GetInt(OnlineChecker::DEPLOY_VERSION_KEY), 1);
}

TEST_F(OnlineCheckerTest, SettingTheSameValueStoresNothing) {
  permanent_->GetSharedObject<OnlineChecker>();
  // The flag starts as true, so this is no change and nothing is written, not even the key.
  permanent_->GetSharedObject<OnlineModel>()->hasActualDeploy.Set(true);
  EXPECT_FALSE(Preferences().HasKey(OnlineChecker::DEPLOY_VERSION_KEY));
}

TEST_F(OnlineCheckerTest, TheOfflineModeFollowsNoReachability) {
  // Set before the checker is created. The device is offline, yet the flag stays true through
  // three frames.
  DeployLoaderDeveloperSettings::offlineDeploy = true;
  engine_->Get<engine::Device>().SetOnline(false);
  permanent_->GetSharedObject<OnlineChecker>();
  Step(3);
  EXPECT_TRUE(permanent_->GetSharedObject<OnlineModel>()->hasInternetConnection.Value());
  DeployLoaderDeveloperSettings::offlineDeploy = false;
}

TEST_F(OnlineCheckerTest, TheLazyModesFollowTheDeviceEveryFrame) {
  engine_->Get<engine::Device>().SetOnline(false);
  permanent_->GetSharedObject<OnlineChecker>();
  const auto online = permanent_->GetSharedObject<OnlineModel>();
  // False before any frame has run: the checker takes the device's state on creation, and later
  // changes with the next frame.
  EXPECT_FALSE(online->hasInternetConnection.Value());
  engine_->Get<engine::Device>().SetOnline(true);
  Step();
  EXPECT_TRUE(online->hasInternetConnection.Value());
}

}  // namespace
}  // namespace zavudu::testing
