/*
 * Checks how the manager turns a reported key into a verdict and whom it tells. A report is
 * matched to its table row, which may count it, redirect it to another row or mark it critical;
 * then handlers run, and listeners receive the record with its processed flag. The fixture
 * collects those records, while some tests read the verdict from the log. Reports made on the main
 * thread are delivered within the call, those from other threads at a later step.
 */
#include "services/errors/exceptions_manager.h"

#include <thread>

#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/time/engine_update_event_controller.h"
#include "services/errors/exception_global_event.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// pass names the id of another row: 5 leads to 7, while 8 and 9 lead to each other. THRICE and
// FIRST differ in display_first_event alone, and NO_MONEY stands twice so that a lookup by title
// has to choose.
constexpr char kRows[] = R"({"exceptions": [
  {"id": 2, "title": "NO_MONEY", "type": 3, "view_mode": 1},
  {"id": 3, "title": "THRICE", "event_counter": 3},
  {"id": 4, "title": "FIRST", "event_counter": 3, "display_first_event": 1},
  {"id": 5, "title": "REDIRECTED", "pass": 7},
  {"id": 7, "title": "TARGET"},
  {"id": 8, "title": "LOOP_A", "pass": 9},
  {"id": 9, "title": "LOOP_B", "pass": 8},
  {"id": 10, "title": "FATAL", "is_critical": 1},
  {"id": 11, "title": "SHOWN", "show_handled": 1},
  {"id": 12, "title": "NO_MONEY", "type": 2}]})";

class ExceptionsManagerTest : public TablesTest {
 protected:
  ExceptionsManagerTest() {
    LoadContent(kRows);
    manager_ = permanent_->shared.Add<ExceptionsManager>();
    manager_->ExceptionReceived.Subscribe(
        this, [this](ExceptionArgs args) { received_.push_back(std::move(args)); });
  }

  /// The log lines of the manager's verdicts, without their prefixes.
  std::vector<std::string> VerdictLines() {
    std::vector<std::string> lines;
    for (const std::string& line : TakeLog()) {
      // Verdicts are told from other log lines by the " ; " in them. Cutting up to the first blank
      // removes the prefix.
      if (line.find(" ; ") != std::string::npos) lines.push_back(line.substr(line.find(' ') + 1));
    }
    return lines;
  }

  // The list is captured by reference and must outlive the reports made while the handler is
  // registered; name and result are copied. The returned value tells the manager whether the
  // report counts as handled.
  ExceptionHandler Handler(std::vector<std::string>& calls, std::string name, bool handled) {
    return {this, [&calls, name, handled](ExceptionArgs&) {
              calls.push_back(name);
              return handled;
            }};
  }

  Ref<ExceptionsManager> manager_;
  // Holds handled reports too, in order of arrival; the tests tell them apart by processed.
  std::vector<ExceptionArgs> received_;
};

TEST_F(ExceptionsManagerTest, AKeyWithoutARowIsLoggedAsMissingAndStillPassedOn) {
  TakeLog();
  Exc::Report("NO_SUCH_KEY");

  const std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, Contains(HasSubstr("Missing entry for exception NO_SUCH_KEY")));
  EXPECT_THAT(log, Contains(HasSubstr("Exception id:0 ; Unhandled  Exception id:0 key:NO_SUCH_KEY "
                                      "(missing entry)  message:  ")));
  ASSERT_EQ(received_.size(), 1u);
  EXPECT_EQ(received_[0].resultTitle, "Exception id:0");
  TakeReports();
}

// A report's text is logged as it stands: braces in it are not the log's placeholders.
TEST_F(ExceptionsManagerTest, BracesInAReportAreLoggedAsTheyStand) {
  TakeLog();
  Exc::Report("NO_SUCH_KEY", "expected {0} in {\"a\": 1}");

  EXPECT_THAT(TakeLog(), Contains(HasSubstr("expected {0} in {\"a\": 1}")));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, RowsAreFoundByIdOrByTheFirstTitle) {
  Exc::Report(7);
  Exc::Report("NO_MONEY", "Short of coins", "Shop", 40);

  ASSERT_EQ(received_.size(), 2u);
  // The report gave just the number 7, so the key was filled in from the row.
  EXPECT_EQ(received_[0].key, "TARGET");
  // Ids 2 and 12 share this title, and the row that comes first in the table wins.
  EXPECT_EQ(received_[1].Id, 2);
  // Without an exception the line ends in a blank and the stack of the report.
  EXPECT_THAT(
      received_[1].resultMessage,
      StartsWith("Unhandled  Exception id:2 key:NO_MONEY NO_MONEY message: 40 in Shop    at "));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, ACounterOfThreeLetsEveryThirdReportThrough) {
  std::vector<std::string> calls;
  manager_->AddDefaultHandler(Handler(calls, "default", false));
  // Empties the log, so that the four verdicts counted below come from the loop alone.
  TakeLog();
  for (int i = 0; i < 4; ++i) Exc::Report("THRICE");

  const std::vector<std::string> lines = VerdictLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines[0], HasSubstr("Handled  1/3 Exception id:3"));
  EXPECT_THAT(lines[1], HasSubstr("Handled  2/3 Exception id:3"));
  // The third report reaches the counter, is let through and starts the count again, so the fourth
  // reads 1/3. The held-back ones count as handled, which is why the default handler ran once.
  EXPECT_THAT(lines[2], HasSubstr("Unhandled  3/3 Exception id:3"));
  EXPECT_THAT(lines[3], HasSubstr("Handled  1/3 Exception id:3"));
  EXPECT_THAT(calls, ElementsAre("default"));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, WithDisplayFirstEventTheFirstOfAStreakPasses) {
  for (int i = 0; i < 4; ++i) Exc::Report("FIRST");

  std::vector<bool> passed;
  for (const ExceptionArgs& args : received_) passed.push_back(!args.processed);
  // The first report opens a streak of three and passes, the next two are held back, and the
  // fourth opens a new streak.
  EXPECT_THAT(passed, ElementsAre(true, false, false, true));
  // The report that passes at the start of a streak already carries the full counter, not 1.
  EXPECT_EQ(received_[0].count, 3);
  TakeReports();
}

TEST_F(ExceptionsManagerTest, TheCountDropsByOneEachResetTimeout) {
  LoadContent(R"({"exceptions": [{"id": 3, "title": "THRICE", "event_counter": 3,
                                  "reset_timeout": 2}]})");
  Exc::Report("THRICE");
  Exc::Report("THRICE");
  // Just over one timeout of two seconds, so the count of 2 falls to 1 and the next report makes
  // it 2 of 3. Without the drop that report would be the third and would pass.
  StepSeconds(2.1);
  Exc::Report("THRICE");

  ASSERT_EQ(received_.size(), 3u);
  EXPECT_TRUE(received_[2].processed);
  EXPECT_EQ(received_[2].count, 2);
  TakeReports();
}

TEST_F(ExceptionsManagerTest, APassRowReportsItsTargetInItsPlace) {
  Exc::Report("REDIRECTED");

  ASSERT_EQ(received_.size(), 2u);
  // The target is reported while the redirecting row is still being dealt with, so it arrives
  // first. The redirected report follows, already marked as processed.
  EXPECT_EQ(received_[0].key, "TARGET");
  EXPECT_EQ(received_[0].title, "Pass");
  EXPECT_FALSE(received_[0].validForStatistics);
  EXPECT_EQ(received_[1].key, "REDIRECTED");
  EXPECT_TRUE(received_[1].processed);
  TakeReports();
}

TEST_F(ExceptionsManagerTest, ACycleOfPassRowsEndsInOneReportAboutIt) {
  Exc::Report("LOOP_A");

  std::vector<std::string> keys;
  for (const ExceptionArgs& args : received_) keys.push_back(args.key);
  // LOOP_A passes to LOOP_B, whose pass leads back to LOOP_A; there the cycle is cut with a
  // runtime error. Inner reports finish before outer ones, so the keys arrive innermost first.
  EXPECT_THAT(keys, ElementsAre(ExcMap::RUNTIME_ERROR, "LOOP_B", "LOOP_A"));
  EXPECT_EQ(received_[0].title, "CheckPassEvent exception");
  TakeReports();
}

TEST_F(ExceptionsManagerTest, HandlersRunLastFirstAndAHandledReportSkipsTheDefault) {
  std::vector<std::string> calls;
  // Kept in a variable because RemoveHandler below needs the same handler again.
  const ExceptionHandler first = Handler(calls, "first", true);
  manager_->AddHandler(first, {"TARGET", "SHOWN"});
  manager_->AddHandler(Handler(calls, "second", false), {"TARGET", "SHOWN"});
  manager_->AddDefaultHandler(Handler(calls, "default", true));

  Exc::Report("TARGET");
  // "second" was added last and runs first; it returns false, so "first" gets its turn. That one
  // returns true, and the default is skipped.
  EXPECT_THAT(calls, ElementsAre("second", "first"));
  Exc::Report("SHOWN");
  // calls still holds the two entries from TARGET. For SHOWN the default runs although "first"
  // handled the report, because the row sets show_handled.
  EXPECT_THAT(calls, ElementsAre("second", "first", "second", "first", "default"));
  EXPECT_TRUE(received_[1].processed);
  EXPECT_TRUE(received_[1].displayed);

  calls.clear();
  manager_->RemoveHandler(first);
  Exc::Report("TARGET");
  // With "first" gone nobody claims TARGET, so the default handler runs again.
  EXPECT_THAT(calls, ElementsAre("second", "default"));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, AThrowingHandlerIsLoggedAndTheNextStillRuns) {
  std::vector<std::string> calls;
  manager_->AddDefaultHandler(Handler(calls, "later", false));
  manager_->AddHandler({this, [](ExceptionArgs&) -> bool { throw std::runtime_error("bad"); }},
                       {"TARGET"});
  TakeLog();
  Exc::Report("TARGET");

  // A handler that throws does not count as having handled the report, so the default one is still
  // reached.
  EXPECT_THAT(calls, ElementsAre("later"));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("bad")));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, ACriticalRowThatNobodyHandledRaisesTheCriticalEvent) {
  int critical = 0;
  manager_->CriticalExceptionReceived.Subscribe(this, [&critical] { ++critical; });
  Exc::Report("FATAL");
  Exc::Report("FATAL", {}, {}, {}, {}, true);
  Exc::Report("TARGET");

  // Both FATAL reports count, the debug one included; TARGET is not critical and adds nothing.
  EXPECT_EQ(critical, 2);
  EXPECT_THAT(received_[1].resultMessage, HasSubstr(" [DEBUG]"));
  TakeReports();
}

TEST_F(ExceptionsManagerTest, AReportFromAnotherThreadReachesItsListenersOnTheMainThread) {
  std::vector<std::thread::id> seenOn;
  manager_->ExceptionReceived.Subscribe(
      this, [&seenOn](ExceptionArgs) { seenOn.push_back(std::this_thread::get_id()); });
  int raised = 0;
  // The event carries its data in a static member, so the key is read inside the callback, while
  // the event is being raised.
  root_->events.Subscribe<ExceptionGlobalEvent>(
      this, [&raised] { raised += ExceptionGlobalEvent::args.key == "TARGET"; });

  std::thread([] { Exc::Report("TARGET"); }).join();
  // The reporting thread has already ended, so an empty list shows that nothing was delivered on
  // it.
  EXPECT_TRUE(seenOn.empty());
  Step();

  EXPECT_THAT(seenOn, ElementsAre(std::this_thread::get_id()));
  EXPECT_EQ(raised, 1);
  TakeReports();
}

TEST_F(ExceptionsManagerTest, AfterDisposalReportsAreOnlyLogged) {
  permanent_->shared.Remove<ExceptionsManager>();
  TakeLog();
  Exc::Report("TARGET");

  EXPECT_TRUE(received_.empty());
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
