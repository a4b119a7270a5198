/*
 * Reports exception keys against a small table and records what the handler broadcasts in return.
 * A report passes through the exceptions manager to the handler, which takes text, colour and kind
 * of message from the row, and the fixture's subscription stores the result. The tests step the
 * loop before they look at it.
 */
#include "services/errors/basic_exceptions_handler.h"

#include <thread>

#include "core/errors/exc.h"
#include "services/errors/exceptions_manager.h"
#include "support/rules/tables_test.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class BasicExceptionsHandlerTest : public TablesTest {
 protected:
  BasicExceptionsHandlerTest() {
    LoadContent(R"({"exceptions": [
      {"id": 2, "title": "NO_MONEY", "view_mode": 1, "message_color": "FF0000",
       "message": "Not enough coins"},
      {"id": 3, "title": "HIDDEN", "view_mode": 3, "admin_only": 1, "message": "Admins only"},
      {"id": 4, "title": "FATAL", "view_mode": 3, "admin_only": 1, "is_critical": 1,
       "message": "Restart the game"},
      {"id": 5, "title": "QUIET", "view_mode": 0, "message": "Never shown"},
      {"id": 6, "title": "STATUS", "view_mode": 2, "message": "Saving at %context%"}]})");
    root_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
        this, [this](const MessageEventArguments& args) {
          shown_.emplace_back(args.type, args.Message);
          if (args.color) colors_.push_back(*args.color);
        });
    permanent_->shared.Add<ExceptionsManager>();
    permanent_->shared.Add<BasicExceptionsHandler>();
  }

  std::vector<std::pair<MessageType, std::string>> shown_;
  // Filled just for messages that carry a colour, so its indexes need not match those of shown_.
  std::vector<engine::Color> colors_;
};

TEST_F(BasicExceptionsHandlerTest, ShowsTheRowsOwnMessageAsItsViewModeSays) {
  for (const char* key : {"NO_MONEY", "HIDDEN", "FATAL", "QUIET", "STATUS"}) Exc::Report(key);
  Step(2);

  // HIDDEN and FATAL are both admin only with view mode 3, but FATAL is also critical and so is
  // shown. QUIET has view mode 0 and yields nothing. The report names no context, so %context%
  // becomes empty text.
  EXPECT_THAT(shown_, ElementsAre(Pair(MessageType::Info, "Not enough coins"),
                                  Pair(MessageType::Error, "Restart the game"),
                                  Pair(MessageType::TechnicalStatus, "Saving at ")));
  ASSERT_FALSE(colors_.empty());
  // The row's FF0000 gives red 255/255 = 1 and no green or blue; alpha is 1.
  EXPECT_EQ(colors_[0], engine::Color(1, 0, 0, 1));
  TakeReports();
}

TEST_F(BasicExceptionsHandlerTest, AReportFromAnotherThreadIsShownOnTheMainThread) {
  std::thread([] { Exc::Report("NO_MONEY"); }).join();
  Step(3);

  EXPECT_THAT(shown_, ElementsAre(Pair(MessageType::Info, "Not enough coins")));
  TakeReports();
}

TEST_F(BasicExceptionsHandlerTest, TheRecordsOwnMessageWinsAndReportedRecordsStayHidden) {
  ExceptionArgs args{.key = "NO_MONEY", .message = "Only 3 coins"};
  Exc::Report(args);
  // The second report differs from the first in this flag alone, so the single message below shows
  // that the flag suppressed it.
  args.reported = true;
  Exc::Report(args);
  Step(2);

  EXPECT_THAT(shown_, ElementsAre(Pair(MessageType::Info, "Only 3 coins")));
  TakeReports();
}

}  // namespace
}  // namespace zavudu::testing
