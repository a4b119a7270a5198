/*
 * Boots the game past its consent screen and checks that its statistics and settings services come
 * up, once alone and once against a local HostServer. Both tests take the same path:
 * StartAndAccept gets through consent, StepUntilSessionDecided waits for the session sender, then
 * ExpectServicesRunning looks the services up. The second test goes on to read the posts kept in a
 * temporary folder and examines the first statistics batch.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "core/context/context.h"
#include "engine/data/data_node.h"
#include "engine/files/folders.h"
#include "engine/platform/device.h"
#include "gameplay/states/game_state_manager.h"
#include "host/host_server.h"
#include "services/settings/game_setting.h"
#include "services/statistics/clickhouse/clickhouse_manager.h"
#include "services/statistics/hub/statistics_controller.h"
#include "services/statistics/sessions/session_time.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "support/engine/touches.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

/// The real game up to the moment its first state has loaded the save and started the services.
class ServiceStartupTest : public GameTest {
 protected:
  void StartAndAccept(std::string server = {}) {
    StartGame(std::move(server));
    // The controller appears some frames after the start, so the lookup is repeated for up to 600
    // steps.
    ASSERT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
    const Ref<GDPRController> consent = Permanent()->TryGetSharedObject<GDPRController>();
    ASSERT_TRUE(consent->Hierarchy());
    engine::testing::Tap(*consent->Hierarchy()->toggle);
    engine::testing::Tap(*consent->Hierarchy()->acceptButton);
  }

  /// The session sender has decided whether the last session goes on or a new one starts.
  [[nodiscard]] bool StepUntilSessionDecided() {
    return StepUntil(
        [this] {
          const auto sessions = Permanent()->TryGetSharedObject<SessionTimeStatisticsSender>();
          // The sender may not be registered yet, so a null reference counts as "not decided" and
          // the wait goes on.
          return sessions && sessions->StatSentOnStart();
        },
        1200);
  }

  void ExpectServicesRunning() {
    EXPECT_TRUE(Permanent()->TryGetSharedObject<StatisticsController>());
    EXPECT_TRUE(Permanent()->TryGetSharedObject<ClickhouseManager>());
    EXPECT_TRUE(Permanent()->TryGetSharedObject<SessionTimeTracker>());
    EXPECT_TRUE(Permanent()->TryGetSharedObject<GameSettingsManager>());
    // A service can exist and still have reported an exception, so each collected report fails the
    // test too.
    for (const ExceptionArgs& report : TakeReports()) {
      ADD_FAILURE() << report.ToString();
    }
  }
};

TEST_F(ServiceStartupTest, OfflineTheHubTheCollectorAndSessionsStart) {
  StartAndAccept();
  ASSERT_TRUE(StepUntilSessionDecided());
  ExpectServicesRunning();
}

/// The paths of the posts that the stand-in servers have kept so far, in order.
std::vector<std::string> PostedPaths(const engine::testing::TempFolder& inbox) {
  std::vector<std::string> paths;
  // Files are numbered from 000001.json without gaps expected: the first empty read ends the list,
  // so the path at index i belongs to file i + 1.
  for (int number = 1;; ++number) {
    const std::string kept = inbox.Read(fmt::format("{:06}.json", number));
    if (kept.empty()) return paths;
    paths.push_back(engine::DataNode::Parse(kept, "inbox").At("path").AsText());
  }
}

TEST_F(ServiceStartupTest, WithTheServersTheCollectorPostsTheSessionStartWithTheLanguageNumber) {
  const std::filesystem::path hosting =
      std::filesystem::path(engine::DefaultPackageFolder()).parent_path() / "hosting";
  // Declared before the servers, so it is destroyed after them and the folder outlives its user.
  const engine::testing::TempFolder inbox;
  const host::HostServer servers({0, hosting.string(), inbox.Path()});
  // Connection and locale are set before the game starts, since the session start is posted during
  // startup and must carry this language.
  engine_->Get<engine::Device>().SetOnline(true);
  engine_->Get<engine::Device>().SetLocale("fr_FR.UTF-8");

  StartAndAccept(servers.Url());
  ASSERT_TRUE(StepUntilSessionDecided());
  ExpectServicesRunning();
  ASSERT_TRUE(StepUntil(
      [&inbox] { return std::ranges::count(PostedPaths(inbox), "/statistics") > 0; }, 3000));
  const std::vector<std::string> paths = PostedPaths(inbox);
  // Turns the index back into a file number: a match at index 1 gives 2, read from 000002.json.
  const auto first = std::ranges::find(paths, "/statistics") - paths.begin() + 1;
  const engine::DataNode batch =
      engine::DataNode::Parse(inbox.Read(fmt::format("{:06}.json", first)), "inbox");
  const std::string events = batch.At("fields").At("events").AsText();
  EXPECT_THAT(events, ::testing::HasSubstr("session"));
  // The closing comma pins the whole number; without it, a 1 would also match 10.
  const std::string french = fmt::format("\"lc\":{},", int(engine::Language::French));
  EXPECT_THAT(events, ::testing::HasSubstr(french));
  // An opening quote after the colon would mean that the language went out as text.
  EXPECT_THAT(events, ::testing::Not(::testing::HasSubstr("\"lc\":\"")));
}

}  // namespace
}  // namespace zavudu::testing
