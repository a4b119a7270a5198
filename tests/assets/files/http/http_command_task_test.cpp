/*
 * Posts through the HTTP command tasks to a loopback server and counts the hits on each path to
 * see how often a task tried. The status of the answer decides whether another try follows, and
 * Run steps the engine until the task is complete. What the owner reads afterwards is responseCode
 * and responseText, which holds the body on success and a description on failure.
 */
#include "assets/files/http/http_command_task.h"

#include "assets/files/http/http_status.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "support/core/core_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {
namespace {

using ::testing::HasSubstr;

class HttpCommandTaskTest : public CoreTest {
 protected:
  HttpCommandTaskTest() { engine_->Get<engine::Device>().SetOnline(true); }

  /// Posts and steps until the task completes.
  void Run(HttpCommandTask& task) {
    task.Start();
    // A failed ASSERT leaves only this helper, not the calling test, and needs a function that
    // returns void.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 60 * 120));
  }

  int Posts(const std::string& path) const {
    int count = 0;
    for (const auto& request : server_.Requests()) count += request.path == path;
    return count;
  }

  engine::testing::LoopbackServer server_;
};

TEST_F(HttpCommandTaskTest, AnUnavailableServerIsTriedSixTimesAndAFailingOneOnce) {
  const struct {
    int status;
    int posts;
  } cases[] = {{503, 6}, {500, 1}, {404, 1}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.status);
    const std::string path = "/cmd" + std::to_string(entry.status);
    server_.Serve(path, {"busy", entry.status});
    HttpCommandTask task(server_.Url(path), "body", 0);
    task.commandName = "geo";
    Run(task);
    EXPECT_EQ(Posts(path), entry.posts);
    EXPECT_EQ(task.responseCode, entry.status);
    // For a 404 the text contains the address followed by " geo 404:status:", so commandName is
    // what tells commands apart in it.
    EXPECT_THAT(task.responseText,
                HasSubstr(server_.Url(path) + " geo " + std::to_string(entry.status) + ":status:"));
  }
  EXPECT_EQ(server_.Requests().front().body, "body");
}

TEST_F(HttpCommandTaskTest, ASuccessIsKeptForTheOwner) {
  server_.Serve("/ok", {"NL"});
  HttpWWWFormTask task(
      server_.Url("/ok"),
      [] {
        engine::WebForm form;
        form.AddField("cmd", "geo");
        return form;
      }(),
      0);
  Run(task);
  EXPECT_EQ(task.responseCode, HttpStatus::OK);
  EXPECT_EQ(task.responseText, "NL");
  EXPECT_EQ(server_.Requests().at(0).form.Find("cmd"), "geo");
}

TEST_F(HttpCommandTaskTest, AStalledAnswerIsCutAfterTheConnectionDuration) {
  engine_->Get<engine::WebClient>().SetPacing(false);
  server_.Serve("/stall", {"x", 200, {}, true});
  HttpCommandTask task(server_.Url("/stall"), std::nullopt, 0);
  // One retry on top of the first try gives the two posts counted below.
  task.retryCount = 1;
  task.maxConnectionDurationOverride = 10;
  Run(task);
  EXPECT_EQ(Posts("/stall"), 2);
  EXPECT_THAT(task.responseText, HasSubstr("no response from server for 10 uploaded:"));
}

TEST_F(HttpCommandTaskTest, AlwaysRetryGoesPastTheTable) {
  server_.Serve("/flaky", {"", 503});
  HttpCommandTask task(server_.Url("/flaky"), std::nullopt, 0);
  task.alwaysRetry = true;
  task.Start();
  // Eight posts are two more than the six after which a 503 otherwise ends the task. It would go
  // on trying, so the test disposes it.
  ASSERT_TRUE(StepUntil([&] { return Posts("/flaky") == 8; }, 60 * 120));
  EXPECT_FALSE(task.IsCompleted());
  task.Dispose();
}

}  // namespace
}  // namespace zavudu::testing
