/*
 * Runs the session tracking and the country lookup against a test server that answers both the
 * game API and the statistics posts. Loading the game starts the lookup, and the session is
 * decided once that has been answered or cannot be made. The tests then read the user model for
 * index and timestamps, and the posted batches for the session records. The fixture's apiUrl_ and
 * versionParsed_ are read in AddServices, so a change to them takes effect only with the next
 * Restart.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/versions/version_model.h"
#include "model/schema/user_models.h"
#include "services/game_loaded_event.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/senders/universal_statistics.h"
#include "services/statistics/sessions/geo_controller.h"
#include "services/statistics/sessions/session_time.h"
#include "services/statistics/statistics_test.h"
#include "ui/framework/hud_state_changed.h"

namespace zavudu::testing {
namespace {

constexpr char kApi[] = "/public/api.php";

/// Sessions and the country lookup over the hub, with a game server that answers "geo".
class SessionsTest : public StatisticsTest {
 protected:
  SessionsTest() { server_.Serve(kApi, {.body = "NL"}); }

  void AddServices() override {
    ContentVersionInfo info;
    // An unset apiUrl_ means the test server, while an empty string is passed on as it is and
    // means that there is no server.
    info.api_url = apiUrl_.value_or(server_.Url(kApi));
    if (versionParsed_) permanent_->shared.Add<VersionModel>()->SetVersionInfo(std::move(info));
    permanent_->shared.Add<GeoController>();
    permanent_->shared.Add<UniversalStatistics>();
    permanent_->shared.Add<SessionTimeStatisticsSender>();
    permanent_->shared.Add<SessionTimeTracker>();
    permanent_->shared.AddAlias<SessionController, ISessionController>();
    permanent_->shared.AddAlias<CurrentScreenData, ICurrentScreenData>();
  }

  void LoadGame() { permanent_->events.Invoke<GameLoadedGlobalEvent>(); }
  UserSharedModel& User() { return *Model().GetNode<UserSharedModel>(); }
  bool Decided() {
    return permanent_->GetSharedObject<SessionTimeStatisticsSender>()->StatSentOnStart();
  }

  /// The session records posted so far, as "active:duration".
  std::vector<std::string> SessionRecords() {
    std::vector<std::string> sessions;
    for (const auto& batch : Batches()) {
      for (const auto& record : batch) {
        // Batches can hold other events as well, so only the "session" records are picked. "1:0"
        // is a session just opened, "0:60" one closed after 60 s.
        if (record.at("eid") != "session") continue;
        sessions.push_back(std::to_string(record.at("ip2").get<int>()) + ":" +
                           std::to_string(record.at("ip1").get<int>()));
      }
    }
    return sessions;
  }

  /// Of the version info; the loopback game server when unset.
  std::optional<std::string> apiUrl_;
  bool versionParsed_ = true;
};

TEST_F(SessionsTest, ANewPlayerOpensTheFirstSessionOnceTheCountryIsKnown) {
  LoadGame();
  ASSERT_TRUE(StepUntil([&] { return Decided(); }, 600));
  StepSeconds(1);

  EXPECT_EQ(Posts(kApi), 1u);
  EXPECT_EQ(User().Geo(), "NL");
  EXPECT_EQ(User().SessionIndex(), 1);
  EXPECT_GT(User().RegistrationTimestamp(), 0);
  ASSERT_EQ(WaitForPosts(1), 1u);
  EXPECT_THAT(SessionRecords(), ::testing::ElementsAre("1:0"));
  // The record carries the start of the session as its time, not the moment it was posted.
  EXPECT_EQ(Batches()[0][0].at("t"), User().LastSessionStartTimestmp());
}

TEST_F(SessionsTest, ARestartAfter200SecondsGoesOnAndAfter301SecondsOpensTheNext) {
  LoadGame();
  ASSERT_TRUE(StepUntil([&] { return Decided(); }, 600));
  StepSeconds(60);
  const int32_t start = User().LastSessionStartTimestmp();
  const int32_t end = User().LastSessionEndTimestamp();
  // Sixty seconds were stepped. The bound of 58 leaves room for whole-second timestamps and for an
  // end that is not written on every step.
  EXPECT_GE(end - start, 58);

  Restart();
  // Time that has already passed since the session's end is subtracted: if the restart took 2 s,
  // the clock moves on by 198, so the gap is 200 s in total.
  clock_.Advance(200 - (DeviceTimestamp() - end));
  LoadGame();
  ASSERT_TRUE(StepUntil([&] { return Decided(); }, 600));
  EXPECT_EQ(Posts(kApi), 1u);  // The country is known now.
  EXPECT_EQ(User().SessionIndex(), 1);
  // Waits out the pause between posts, so that a wrongly opened session would have shown up in the
  // records by now.
  StepSeconds(31);
  EXPECT_THAT(SessionRecords(), ::testing::ElementsAre("1:0"));

  // Both are read before the restart, because opening the next session overwrites them. Their
  // difference is the duration expected in the closing record.
  const int32_t lastStart = User().LastSessionStartTimestmp();
  const int32_t lastEnd = User().LastSessionEndTimestamp();
  Restart();
  clock_.Advance(301 - (DeviceTimestamp() - lastEnd));
  LoadGame();
  ASSERT_TRUE(StepUntil([&] { return Decided(); }, 600));
  EXPECT_EQ(User().SessionIndex(), 2);
  ASSERT_TRUE(StepUntil([&] { return SessionRecords().size() == 3; }, 600));
  // Opening the second session first reports the end of the previous one with its length, then the
  // new start.
  EXPECT_THAT(SessionRecords(),
              ::testing::ElementsAre("1:0", "0:" + std::to_string(lastEnd - lastStart), "1:0"));
}

TEST_F(SessionsTest, AnUnusableCountryIsAskedAgainEveryThirtySecondsButReleasesTheSession) {
  server_.Serve(kApi, {.body = "error"});
  // The restart makes the lookup begin with the unusable answer. Requests made earlier are left
  // out through the count in before.
  Restart();
  const size_t before = Posts(kApi);
  LoadGame();
  ASSERT_TRUE(StepUntil([&] { return Decided(); }, 600));
  EXPECT_EQ(User().SessionIndex(), 1);
  // Three letters are no usable country either, so the lookup goes on. The two-letter "DE" is
  // accepted by the third request, and the following 60 s bring no more.
  server_.Serve(kApi, {.body = "NLD"});
  StepSeconds(30.5);
  EXPECT_EQ(Posts(kApi) - before, 2u);
  server_.Serve(kApi, {.body = "DE"});
  StepSeconds(30.5);
  EXPECT_EQ(Posts(kApi) - before, 3u);
  EXPECT_EQ(User().Geo(), "DE");
  StepSeconds(60);
  EXPECT_EQ(Posts(kApi) - before, 3u);
}

TEST_F(SessionsTest, VersionInfoWithoutAServerStillLetsTheSessionStart) {
  apiUrl_ = "";
  // In the first round the version info is there from the start but names no server. In the second
  // it arrives only after the game has loaded, and is empty.
  for (const bool parsedBefore : {true, false}) {
    versionParsed_ = parsedBefore;
    Restart();
    LoadGame();
    if (!parsedBefore) permanent_->GetSharedObject<VersionModel>()->SetVersionInfo({});
    ASSERT_TRUE(StepUntil([&] { return Decided(); }, 60)) << parsedBefore;
  }
  EXPECT_GT(User().SessionIndex(), 0);
}

TEST_F(SessionsTest, TheScreensFollowTheNamedHudStatesAndReachEveryEvent) {
  const auto screens = permanent_->GetSharedObject<ICurrentScreenData>();
  // The HUD state's name, then the current and the previous screen.
  const std::tuple<std::string, std::string, std::string> steps[] = {
      {"battle", "battle", ""},   {"", "battle", ""},     {"battle", "battle", ""},
      {"shop", "shop", "battle"}, {"", "shop", "battle"}, {"shop", "shop", "battle"},
      {"city", "city", "shop"}};
  for (const auto& [state, current, previous] : steps) {
    // The name is a static member that has to be set before the event is raised, as the event
    // itself is invoked without arguments.
    HudStateChanged::statName = state;
    permanent_->events.Invoke<HudStateChanged>();
    EXPECT_EQ(screens->CurrentScreen(), current) << state;
    EXPECT_EQ(screens->PreviousScreen(), previous) << state;
  }
  Tap();
  ASSERT_EQ(WaitForPosts(1), 1u);
  EXPECT_EQ(Batches()[0][0].at("cs"), "city");
  EXPECT_EQ(Batches()[0][0].at("ps"), "shop");
}

}  // namespace
}  // namespace zavudu::testing
