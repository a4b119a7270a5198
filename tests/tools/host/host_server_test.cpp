/*
 * Runs a HostServer inside the test engine and talks to it through the engine's own web client.
 * One temporary folder holds what the server hands out, the other collects the posts it accepts as
 * numbered JSON records, which Inbox reads back. Send steps the engine until the reply is there,
 * so requests in a test are handled strictly one after another.
 */
#include "host/host_server.h"

#include "core/net/signed_form.h"
#include "engine/data/data_node.h"
#include "engine/files/files.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

namespace zavudu::host {
namespace {

class HostServerTest : public engine::testing::EngineTest {
 protected:
  HostServerTest() : host_({0, root_.Path(), inbox_.Path()}) {
    engine_->Get<engine::Device>().SetOnline(true);
    // The files are written after the server is constructed, so it has to find them when they are
    // asked for.
    root_.Write("versions.info", R"({"deploy": "1.0.0"})");
    root_.Write("prod/deploy/1.0.0/deploy_1.0.0__android_atc.amf3", "AMF");
  }

  std::unique_ptr<engine::WebRequest> Send(engine::WebQuery query) {
    auto request = engine_->Get<engine::WebClient>().Send(std::move(query));
    // A request that never finishes fails the test here but is still returned, so the checks on it
    // run as well.
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
    return request;
  }

  engine::DataNode Inbox(int number) const {
    // Records are numbered from 1 and padded to six digits: Inbox(1) reads 000001.json.
    return engine::DataNode::Parse(inbox_.Read(fmt::format("{:06}.json", number)), "inbox");
  }

  engine::testing::TempFolder root_;
  engine::testing::TempFolder inbox_;
  HostServer host_;
};

TEST_F(HostServerTest, ServesTheHostingFolderAndNothingOutsideIt) {
  EXPECT_EQ(Send({host_.Url() + "versions.info"})->Body(), R"({"deploy": "1.0.0"})");
  // The query after the question mark must not become part of the file name.
  EXPECT_EQ(Send({host_.Url() + "prod/deploy/1.0.0/deploy_1.0.0__android_atc.amf3?t=5"})->Body(),
            "AMF");
  EXPECT_EQ(Send({host_.Url() + "missing.zip"})->Status(), 404);
  // %2E is an encoded dot, so the path means prod/../../versions.info, one level above the root.
  // Any error status will do.
  EXPECT_GE(Send({host_.Url() + "prod/%2E%2E/%2E%2E/versions.info"})->Status(), 400);
}

TEST_F(HostServerTest, KeepsTheSignedPostsItAnswers) {
  engine::WebForm report = ContentStandard::GetForm();
  report.AddField("udid", "abc");
  report.AddBinaryData("log_file", "zipped", "log.gz");
  const auto reply = Send({host_.Url() + "crash_report.php", report});
  EXPECT_EQ(reply->Status(), 200);
  EXPECT_EQ(Send({host_.Url() + "public/api.php", HttpUtils::GetForm("geo")})->Body(), "NL");
  EXPECT_EQ(Send({host_.Url() + "statistics",
                  std::string("events=[]&did=d1"),
                  {{"Content-Type", "application/x-www-form-urlencoded"}}})
                ->Body(),
            "ok");

  // The numbers follow the order of the posts above: the crash report, the command, the
  // statistics.
  const engine::DataNode first = Inbox(1);
  EXPECT_EQ(first.At("path").AsText(), "/crash_report.php");
  EXPECT_EQ(first.At("fields").At("udid").AsText(), "abc");
  const engine::DataNode& file = first.At("files").AsList().at(0);
  EXPECT_EQ(file.At("fileName").AsText(), "log.gz");
  // An uploaded file is kept beside the record, which holds only its name within the inbox.
  EXPECT_EQ(inbox_.Read(file.At("stored").AsText()), "zipped");
  EXPECT_EQ(Inbox(2).At("fields").At("cmd").AsText(), "geo");
  EXPECT_EQ(Inbox(3).At("fields").At("did").AsText(), "d1");
}

TEST_F(HostServerTest, KeepsAStatisticsBatchOfFortyKilobytes) {
  // This makes 40 x 1024 = 40960 characters, and the record must hold them all, not just the first
  // part of the body.
  const std::string events(40 * 1024, 'e');
  const auto reply = Send({host_.Url() + "statistics",
                           "events=" + events + "&did=d1",
                           {{"Content-Type", "application/x-www-form-urlencoded"}}});
  EXPECT_EQ(reply->Body(), "ok");
  EXPECT_EQ(Inbox(1).At("fields").At("events").AsText(), events);
}

TEST_F(HostServerTest, RefusesAnUnsignedCommand) {
  engine::WebForm forged;
  forged.AddField("cmd", "geo");
  forged.AddField("ts", "1");
  forged.AddField("sig", "0");
  EXPECT_EQ(Send({host_.Url() + "public/api.php", forged})->Status(), 403);
  // The first accepted post would have taken number 1, so this one name is enough to show that
  // nothing was kept.
  EXPECT_FALSE(engine::FileExists(inbox_ / "000001.json"));
}

}  // namespace
}  // namespace zavudu::host
