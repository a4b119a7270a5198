/*
 * Sends requests to a server on the same machine, or at files on disk, and checks replies,
 * uploads, refusals and unfinished transfers. Requests progress only while the engine steps, so
 * Fetch sends one and steps until it is done, while the abort test holds its requests itself to
 * catch them halfway.
 */
#include "engine/net/web_client.h"

#include "engine/platform/device.h"
#include "support/engine/engine_test.h"
#include "support/engine/loopback_server.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class WebClientTest : public testing::EngineTest {
 protected:
  // Requests are refused while the device is offline, as a later test shows, so the fixture puts
  // it online first.
  WebClientTest() { Get<Device>().SetOnline(true); }

  std::unique_ptr<WebRequest> Fetch(WebQuery query) {
    auto request = Get<WebClient>().Send(std::move(query));
    // Even a request that will be refused is not done on return; its error arrives in a later
    // step.
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
  }

  testing::LoopbackServer server_;
};

TEST_F(WebClientTest, GetFollowsARedirect) {
  const std::string bytes(3'000'000, '\0');
  server_.Serve("/old", {"moved", 302, {{"Location", "/new"}}});
  server_.Serve("/new", {bytes, 200, {{"X-Stamp", "7"}}});
  const auto request = Fetch({server_.Url("/old")});
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Status(), 200);
  // Comparing inside EXPECT_TRUE keeps three million bytes out of the failure message.
  EXPECT_TRUE(request->Body() == bytes);
  EXPECT_EQ(request->Header("x-stamp"), "7");
  // Location belonged to the 302 reply; only the headers of the last reply are kept.
  EXPECT_EQ(request->Header("Location"), std::nullopt);
}

TEST_F(WebClientTest, PostsRawBytesAndForms) {
  // The length is given because the literal would otherwise end at its zero byte.
  const std::string bytes("a\0b", 3);
  WebForm form;
  form.AddField("log", "name.txt");
  // Both parts share a name. Find gives the first, so the second is read by its index below.
  form.AddBinaryData("log", bytes, "name.gz");
  server_.Serve("/in", {"ok"});
  EXPECT_EQ(Fetch({server_.Url("/in"), bytes, {{"X-Key", "v"}}})->BytesUploaded(), 3u);
  Fetch({server_.Url("/in"), form});
  // An empty body still makes this a POST; it is giving a body that counts, not its length.
  Fetch({server_.Url("/in"), std::string()});

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].body, bytes);
  EXPECT_EQ(received[0].Header("X-Key"), "v");
  EXPECT_EQ(received[1].form.Find("log"), "name.txt");
  EXPECT_EQ(received[1].form.Parts().at(1).value, bytes);
  EXPECT_EQ(received[1].form.Parts().at(1).fileName, "name.gz");
  EXPECT_EQ(received[2].method, "POST");
}

// A batch of statistics is a url-encoded form of about 40 KB.
TEST_F(WebClientTest, PostsALargeUrlEncodedForm) {
  const std::string events(40 * 1024, 'e');
  server_.Serve("/statistics", {"ok"});
  const auto reply = Fetch({server_.Url("/statistics"),
                            "events=" + events + "&did=d1",
                            {{"Content-Type", "application/x-www-form-urlencoded"}}});
  EXPECT_EQ(reply->Status(), 200);
  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].body, "events=" + events + "&did=d1");
}

TEST_F(WebClientTest, AnErrorStatusKeepsItsPage) {
  server_.Serve("/busy", {"later", 503});
  const auto request = Fetch({server_.Url("/busy")});
  // A status of 503 counts as an error, yet the page sent with it stays readable.
  EXPECT_EQ(request->Error(), "HTTP 503");
  EXPECT_EQ(request->Body(), "later");
}

TEST_F(WebClientTest, ReadsThePackageAndNothingElseFromDisk) {
  // The file can be read by plain path, with a query after it, or as a file URL.
  const std::string packaged = packageFolder_.Write("a/b.txt", "packaged");
  EXPECT_EQ(Fetch({packaged + "?t=1"})->Body(), "packaged");
  EXPECT_EQ(Fetch({"file://" + packaged})->Body(), "packaged");
  EXPECT_EQ(Fetch({packageFolder_ / "missing"})->Status(), 404);

  const std::string secret = dataFolder_.Write("secret", "secret");
  // A redirect from a server must not lead to a file on disk, even though file URLs work for the
  // package.
  server_.Serve("/trap", {"", 302, {{"Location", "file://" + secret}}});
  // The third path starts in the package folder but climbs out of it again.
  for (const std::string& url : {secret, "file://" + secret, packageFolder_ / ("../.." + secret),
                                 server_.Url("/trap"), std::string("ftp://127.0.0.1/x")}) {
    const auto request = Fetch({url});
    EXPECT_NE(request->Error(), "") << url;
    EXPECT_EQ(request->Body(), "") << url;
  }
}

TEST_F(WebClientTest, SendsNothingOfflineOrWithAForgedHeader) {
  // Sent as it is, this value would end its line and add a second header, C.
  EXPECT_THAT(Fetch({server_.Url(), {}, {{"A", "b\r\nC: d"}}})->Error(), HasSubstr("line break"));
  Get<Device>().SetOnline(false);
  EXPECT_THAT(Fetch({server_.Url()})->Error(), HasSubstr("offline"));
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WebClientTest, AStalledTransferShowsProgressAndCanBeAbortedOrDropped) {
  server_.Serve("/slow", {.body = "half", .stall = true});
  const auto aborted = Get<WebClient>().Send({server_.Url("/slow")});
  auto dropped = Get<WebClient>().Send({server_.Url("/slow")});
  ASSERT_TRUE(StepUntil([&] { return aborted->BytesDownloaded() == 4; }));
  // Half the progress at 4 bytes means that the server announced 8 and then held back the rest.
  EXPECT_EQ(aborted->DownloadProgress(), 0.5f);
  aborted->Abort();
  // Destroys a request that is still under way; the steps that follow must cope with its absence.
  dropped.reset();
  Step(2);
  EXPECT_EQ(aborted->Error(), "Request aborted");
}

}  // namespace
}  // namespace engine
