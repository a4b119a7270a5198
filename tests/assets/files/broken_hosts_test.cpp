/*
 * Requests one bundle from hosts that fail in different ways: error page, garbage, dropped or cut
 * connection, and stall. After each failure the answer must hold no bundle and the cache no file.
 * Each test ends with a restart and a load from a good host, which shows that the failure left
 * nothing behind to disturb it.
 */
#include <functional>

#include "broken_host.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/files/files.h"
#include "engine/net/web_client.h"
#include "files_test.h"

namespace zavudu::testing {
namespace {

constexpr char kBundle[] = "b/level_20260101_101010.zip";

/// Each fault is met by a request for a bundle from one hosting with one restart.
class BrokenHostsTest : public FilesTest {
 protected:
  std::shared_ptr<Answer> LoadBundleFrom(const std::string& hosting) {
    LoadFileArgs args(kBundle, FileType::UncompressedBundle, {hosting});
    // The first try plus one restart makes the two attempts that the tests count for faults worth
    // retrying.
    args.restartCounter = 1;
    args.errorless = true;
    return Load(args);
  }

  void ExpectNothingKept(const std::shared_ptr<Answer>& answer) {
    // Stops here when there is no holder, because the checks below read through it.
    ASSERT_TRUE(answer->holder);
    // Accepts every state but Loaded, as the faults may end differently; the stalling test pins
    // its own down to Stopped.
    EXPECT_NE(answer->holder->State(), LoadState::Loaded);
    EXPECT_FALSE(answer->holder->loadedAssetBundle);
    EXPECT_FALSE(engine::FileExists(model_->GetCachedPath(kBundle)));
  }

  /// After the fault the sound host is served on the next start.
  void ExpectTheNextStartPlays() {
    Restart();
    const std::string zip = engine::WriteZip({{"level.scene.json", "{}"}});
    server_.Serve(std::string("/good/") + kBundle, {zip});
    LoadType served;
    LoadFileArgs args(kBundle, FileType::UncompressedBundle, {server_.Url("/good/")});
    const auto answer = Load(args, &served);
    // A copy left in the cache by the failed load could have answered instead; Remote shows that
    // the host did.
    EXPECT_EQ(served, LoadType::Remote);
    ASSERT_TRUE(answer->holder->loadedAssetBundle);
    EXPECT_EQ(answer->holder->SceneName(), "level");
    // The cache must now hold exactly the bytes served, so a good load is kept where the failed
    // one was not.
    EXPECT_EQ(engine::ReadFile(model_->GetCachedPath(kBundle)), zip);
  }
};

TEST_F(BrokenHostsTest, AnErrorPageOrGarbageIsNeitherKeptNorCached) {
  const struct {
    const char* name;
    engine::testing::LoopbackServer::Reply reply;
    /// An error is tried again; a page that arrives whole is not.
    int attempts;
  } faults[] = {
      {"missing", {"<html>Not found</html>", 404}, 2},
      {"garbage", {"PK garbage that is no zip"}, 1},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.name);
    const std::string hosting = std::string("/") + fault.name + "/";
    // Each fault has its own path, "/missing/" or "/garbage/", so its request count is not mixed
    // with the other's.
    server_.Serve(hosting + kBundle, fault.reply);
    ExpectNothingKept(LoadBundleFrom(server_.Url(hosting)));
    EXPECT_EQ(CountRequests(hosting + kBundle), fault.attempts);
  }
  ExpectTheNextStartPlays();
}

TEST_F(BrokenHostsTest, ADroppedConnectionOrACutFileIsNeitherKeptNorCached) {
  // The second reply promises 1000 bytes of body and closes after four.
  for (const std::string& reply :
       {std::string(), std::string("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nPK\x03\x04")}) {
    SCOPED_TRACE(reply.empty() ? "dropped" : "cut");
    // A new host for each reply starts its connection count at zero, and its thread is joined
    // before the next one begins.
    BrokenHost host(reply);
    ExpectNothingKept(LoadBundleFrom(host.Url()));
    EXPECT_EQ(host.Connections(), 2);
  }
  ExpectTheNextStartPlays();
}

TEST_F(BrokenHostsTest, AStallingHostIsLeftAfterItsRestarts) {
  engine_->Get<engine::WebClient>().SetPacing(false);
  server_.Serve(std::string("/slow/") + kBundle, {"PK", 200, {}, true});
  const auto answer = LoadBundleFrom(server_.Url("/slow/"));
  ExpectNothingKept(answer);
  EXPECT_EQ(answer->holder->State(), LoadState::Stopped);
  // A stall is retried like an error: one request, then one restart.
  EXPECT_EQ(CountRequests(std::string("/slow/") + kBundle), 2);
  ExpectTheNextStartPlays();
}

}  // namespace
}  // namespace zavudu::testing
