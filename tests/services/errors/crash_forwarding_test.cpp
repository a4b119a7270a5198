#include <gmock/gmock.h>

#include <stdexcept>

#include "core/errors/exc.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/sdk/analytics_sdks.h"
#include "services/statistics/sinks/firebase.h"
#include "services/statistics/sinks/firebase_crashlytics_controller.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

/// A Firebase SDK that is ready at once and whose crash log fails on every message.
class BrokenCrashLogSdk final : public SharedObject, public IFirebaseSdk {
 public:
  void CheckAndFixDependencies(Delegate<void(std::string_view)> done) override { done(kAvailable); }
  void LogEvent(const std::string&, const EventParamList&) override {}
  void LogException(const std::string& exception) override { Log(exception); }
  void LogMessage(const std::string& message) override { Log(message); }

  std::vector<std::string> sent;
  std::vector<LogLevel> levels;

 private:
  void Log(const std::string& text) {
    sent.push_back(text);
    levels.push_back(logLevel);
    throw std::runtime_error("crash log unavailable");
  }
};

/// Error reports of "Permanent", forwarded by the crash reporter of the root.
class CrashForwardingTest : public TablesTest {
 protected:
  CrashForwardingTest() {
    LoadContent(R"({"exceptions": [{"id": 3, "title": "BROKEN", "type": 0},
                                   {"id": 4, "title": "ODD", "type": 2},
                                   {"id": 5, "title": "SAFE_INVOKE_ERROR", "type": 0}]})");
    sdk_ = root_->shared.AddAlias<BrokenCrashLogSdk, IFirebaseSdk>();
    root_->shared.Add<FirebaseCoreManager>();
    root_->shared.Add<FirebaseCrashlyticsController>();
    permanent_->shared.Add<ExceptionsManager>();
    permanent_->shared.AddAlias<ExceptionsReporter, IExceptionsReporter>();
  }

  Ref<BrokenCrashLogSdk> sdk_;
};

TEST_F(CrashForwardingTest, AFailingSendIsReportedButThatReportIsNotForwarded) {
  Exc::Report("BROKEN");
  Exc::Report("ODD");
  Exc::Report("BROKEN");
  // Each error went out once; the warning and the two reports of the failing sends stayed here.
  ASSERT_EQ(sdk_->sent.size(), 2u);
  EXPECT_THAT(sdk_->sent[0], ::testing::HasSubstr("BROKEN"));
  EXPECT_THAT(sdk_->levels, ::testing::Each(IFirebaseSdk::LogLevel::Debug));
  EXPECT_EQ(sdk_->logLevel, IFirebaseSdk::LogLevel::Info);
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("BROKEN", "SAFE_INVOKE_ERROR", "ODD",
                                                       "BROKEN", "SAFE_INVOKE_ERROR"));
  TakeLog();
}

}  // namespace
}  // namespace zavudu::testing
