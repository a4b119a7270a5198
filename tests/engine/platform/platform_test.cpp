/*
 * Checks the services between the engine and the machine: background jobs, the device's id,
 * opening addresses in a browser, and the text helpers for addresses and UTF-8. Jobs run on other
 * threads but hand their results back during a frame step on the main thread. Opened addresses are
 * observed through the journal and through a fake desktop that records them. The last two tests
 * call plain functions and need no engine.
 */
#include <thread>

#include "engine/base/utf8.h"
#include "engine/files/folders.h"
#include "engine/files/journal.h"
#include "engine/net/web_address.h"
#include "engine/platform/device.h"
#include "engine/platform/jobs.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_desktop.h"

namespace engine {
namespace {

using PlatformTest = testing::EngineTest;

TEST_F(PlatformTest, JobsCompleteInTheNextFrameInOrderOnTheMainThread) {
  Jobs& jobs = Get<Jobs>();
  std::vector<std::string> heard;
  const auto mainThread = std::this_thread::get_id();
  // Takes both outcomes: a value is noted as a number, and an exception thrown in the job arrives
  // here as its message.
  const Completion<int> note(this, [&](Outcome<int>& outcome) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    heard.push_back(outcome.Ok() ? std::to_string(outcome.Value()) : outcome.Error());
  });
  jobs.Compute<int>(
      Lane::Worker, [] { return 1; }, note);
  jobs.Compute<int>(
      Lane::Disk, []() -> int { throw std::runtime_error("broken"); }, note);
  // The action is built here on the main thread and carried into the job, which only posts it; its
  // body still runs in the next frame.
  jobs.Run(Lane::Worker, [&jobs, posted = Action(this, [&] { heard.push_back("posted"); })] {
    jobs.Post(posted);
  });
  {
    // The owner dies at the end of this block, before any frame has delivered results, so its
    // completion must be dropped and not called on a dead object.
    Tracked shortLived;
    jobs.Run(Lane::Worker, [] {}, {&shortLived, [&] { heard.push_back("dead owner"); }});
  }
  // Waiting finishes the work but delivers nothing; completions are heard only in the Step below.
  jobs.Wait();
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_THAT(heard, ::testing::ElementsAre("1", "broken", "posted"));
}

TEST_F(PlatformTest, TheDeviceKeepsItsId) {
  const std::string id = Get<Device>().UniqueId();
  // With another seed, an id drawn anew at the restart would differ, so an equal one must have
  // been kept.
  options_.seed = 2;
  RestartEngine();
  EXPECT_EQ(Get<Device>().UniqueId(), id);
  EXPECT_EQ(id.size(), 32u);
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened) {
  // In turn: a scheme other than the web's, text that a command line would take for an option, an
  // address with no host, and one with a line break.
  for (const char* bad : {"file:///etc/passwd", "--help", "http://", "http://a\nb"}) {
    EXPECT_FALSE(Get<Device>().OpenAddress(bad)) << bad;
  }
  EXPECT_TRUE(Get<Device>().OpenAddress("https://example.com/?a=$(b)"));
  // The whole journal is compared, so the refused addresses must have left no line. The shell
  // characters in the accepted one arrive unchanged.
  EXPECT_EQ(Get<Journal>().Read(), "2025-03-03T10:00:00Z browser: https://example.com/?a=$(b)\n");
}

// A path without a scheme is a page of the package, which the browser is given by its escaped
// file:// address. A path that leaves the package, or names nothing in it, opens nothing.
TEST_F(PlatformTest, APathWithoutASchemeOpensAPageOfThePackage) {
  testing::FakeDesktop desktop;
  Get<Device>().Attach(desktop);
  WriteResource("help page.html", "<p>Help</p>");
  EXPECT_TRUE(Get<Device>().OpenAddress("resources/help page.html"));
  const std::string address = FileAddress(PackageFolder()) + "/resources/help%20page.html";
  EXPECT_THAT(desktop.opened, ::testing::ElementsAre(address));
  EXPECT_NE(Get<Journal>().Read().find("browser: " + address + "\n"), std::string::npos);
  // A missing page, a folder, a path that climbs out of the package, an absolute path and an empty
  // one.
  for (const char* bad : {"resources/missing.html", "resources",
                          "../package/resources/help page.html", "/etc/passwd", ""}) {
    EXPECT_FALSE(Get<Device>().OpenAddress(bad)) << bad;
  }
  EXPECT_EQ(desktop.opened.size(), 1u) << "the browser saw none of them";
  desktop.hasBrowser = false;
  EXPECT_FALSE(Get<Device>().OpenAddress("resources/help page.html")) << "no browser showed it";
}

// A scheme starts with a letter and may go on with letters, digits, +, - and . up to the colon. So
// "1a:b" and ":a" are paths, and in "a/b:c" the slash comes before the colon.
TEST(WebAddress, KnowsASchemeFromAPath) {
  for (const char* scheme : {"https://example.com", "file:///a", "mailto:a@b.c", "x-y+z.1:"})
    EXPECT_TRUE(HasScheme(scheme)) << scheme;
  for (const char* path : {"resources/privacy.html", "a/b:c", "1a:b", ":a", "", "privacy.html"})
    EXPECT_FALSE(HasScheme(path)) << path;
  // Slashes stay, while # and ? are escaped because they would otherwise begin a fragment or a
  // query. The é becomes its two UTF-8 bytes, each escaped.
  EXPECT_EQ(FileAddress("/home/a b/é#1?.html"), "file:///home/a%20b/%C3%A9%231%3F.html");
}

TEST(Utf8, RoundTripsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aя€😀"), U"aя€😀");
  EXPECT_EQ(EncodeUtf8(U"aя€😀"), "aя€😀");
  // A stray continuation byte, an overlong form, an encoded surrogate and a sequence cut off by
  // the end each become a single replacement character, not one per byte.
  EXPECT_EQ(DecodeUtf8("\x80 \xC0\xAF \xED\xA0\x80 \xE2\x82"), U"\uFFFD \uFFFD \uFFFD \uFFFD");
  EXPECT_EQ(ToUpper("éя-z"), "ÉЯ-Z");
}

}  // namespace
}  // namespace engine
