/*
 * Checks the senders and sinks that pass hub events on to outside SDKs, with the Facebook sink and
 * the frame rate statistics as subjects. The SDK and its controller sit in the root context and
 * the sink in the permanent one. With the desktop drivers the tests read the result from the
 * journal, with the failing SDK from its own list. Frame rate events are caught by a subscription
 * to the hub.
 */
#include <gmock/gmock.h>

#include "core/storage/local_data.h"
#include "engine/files/journal.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/desktop_drivers.h"
#include "services/statistics/senders/fps_statistics_controller.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "services/statistics/sinks/facebook.h"
#include "services/statistics/statistics_test.h"

namespace zavudu::testing {
namespace {

/// A Facebook SDK whose start fails; it logs every event it is given.
class FailingFacebookSdk final : public SharedObject, public IFacebookSdk {
 public:
  bool IsInitialized() const override { return initialized; }
  // Calls back at once while IsInitialized still answers false, so the sink sees a start that has
  // ended without success.
  void Init(Action done) override { done(); }
  void ActivateApp() override {}
  void LogAppEvent(const std::string& name, const EventParams&) override { logged.push_back(name); }

  bool initialized = false;
  std::vector<std::string> logged;
};

/// The outside sinks and senders over the hub of "Permanent".
class OutsideSinksTest : public StatisticsTest {
 protected:
  void SendFacebookEvent() { permanent_->GetSharedObject<StatisticsSender>()->Send(kFacebookOnly); }

  int JournalCount(std::string_view line) {
    const std::string journal = engine::Get<engine::Journal>().Read();
    int count = 0;
    // Finds the text anywhere in the journal, so the beginning of an entry is enough to count it.
    for (size_t at = journal.find(line); at != std::string::npos; at = journal.find(line, at + 1))
      ++count;
    return count;
  }

  /// The "fps" events that reach the hub's sinks, as their parameters.
  const std::vector<std::string>& FpsEvents() const { return fpsEvents_; }

  // Has to be called before FpsStatisticsController is added, because that controller sends the
  // stored statistics while it is being added.
  void WatchFps() {
    permanent_->GetSharedObject<StatisticsController>()->EventRequested.Subscribe(
        this,
        [this](const std::string& name, const StatisticEventArgs& args, const StatEventsEntry&) {
          if (name == "fps") fpsEvents_.push_back(DescribeParams(args.eventParams));
        });
  }

  std::vector<std::string> fpsEvents_;
};

// The event sent before the start must not be lost or logged early: the count is 0 before the step
// and 1 after it. Once the SDK runs, the next event is logged without another step.
TEST_F(OutsideSinksTest, EventsWaitForTheStartingSdkWhichFindsTheSinkInALowerContext) {
  AddDesktopDrivers(*root_);
  root_->shared.Add<FacebookController>();
  permanent_->shared.Add<FBStatistics>();
  SendFacebookEvent();
  EXPECT_EQ(JournalCount("facebook: event facebook_only"), 0);
  Step();  // the SDK has started
  EXPECT_EQ(JournalCount("facebook: activate"), 1);
  EXPECT_EQ(JournalCount("facebook: event facebook_only"), 1);
  SendFacebookEvent();
  EXPECT_EQ(JournalCount("facebook: event facebook_only"), 2);
  TakeLog();
}

TEST_F(OutsideSinksTest, TheTestEventCarriesItsValueAndTheLanguageAsANumber) {
  AddDesktopDrivers(*root_);
  root_->shared.Add<FacebookController>();
  permanent_->shared.Add<FBStatistics>();
  // The locale is set before the event is sent, since the event carries the language of the
  // device.
  engine::Get<engine::Device>().SetLocale("de_DE");
  permanent_->shared.Add<ZavuduGameMainStatistics>()->SendTestFacebook("hello");
  Step();
  const std::string journal = engine::Get<engine::Journal>().Read();
  const size_t event = journal.find("facebook: event test_facebook");
  ASSERT_NE(event, std::string::npos);
  // Cuts out the one journal entry, so both checks below apply to the same event. Without a
  // closing newline the length is merely too large, and substr stops at the end of the text.
  const std::string line = journal.substr(event, journal.find('\n', event) - event);
  // The comma belongs to the check: it ends the number, so 90 or 91 would not match.
  EXPECT_THAT(line, ::testing::HasSubstr("language: 9,"));
  EXPECT_THAT(line, ::testing::HasSubstr("super_value: hello"));
  TakeLog();
}

TEST_F(OutsideSinksTest, WhereTheSdkNeverStartsNothingIsKept) {
  const Ref<FailingFacebookSdk> sdk = root_->shared.AddAlias<FailingFacebookSdk, IFacebookSdk>();
  root_->shared.Add<FacebookController>();
  const Ref<FBStatistics> sink = permanent_->shared.Add<FBStatistics>();
  for (int i = 0; i < 3; ++i) SendFacebookEvent();
  // Had the sink kept them, they would go out now.
  sdk->initialized = true;
  sink->ReleasePendingEvents();
  EXPECT_TRUE(sdk->logged.empty());
  // Now that the SDK counts as initialised, a new event passes straight through. The single entry
  // also shows that the three earlier ones did not come along.
  SendFacebookEvent();
  EXPECT_THAT(sdk->logged, ::testing::ElementsAre("facebook_only"));
  TakeLog();
}

TEST_F(OutsideSinksTest, TheFrameRateOfAnUnfinishedSessionIsSentOnceAtTheNextStart) {
  StartLocalData();
  WatchFps();
  // Plays the part of a session that ended without sending its statistics: the values lie in local
  // data before the controller starts.
  LocalData::SetValue(FpsStatisticsController::LAST_STAT_KEY,
                      FpsStat{.Average = 41.5f, .Current = 40, .Min = 30, .Max = 50});
  permanent_->shared.Add<FpsStatisticsController>();
  ASSERT_EQ(FpsEvents().size(), 1u);
  EXPECT_THAT(FpsEvents()[0], ::testing::HasSubstr("postback"));
  EXPECT_THAT(FpsEvents()[0], ::testing::HasSubstr("30"));

  // The next start finds nothing to send again.
  permanent_->shared.Remove<FpsStatisticsController>();
  permanent_->shared.Add<FpsStatisticsController>();
  EXPECT_EQ(FpsEvents().size(), 1u);
  // A Current of 0 instead of 40 shows that the stored statistics were reset.
  EXPECT_EQ(LocalData::GetValueSafe<FpsStat>(FpsStatisticsController::LAST_STAT_KEY).Current, 0);
}

}  // namespace
}  // namespace zavudu::testing
