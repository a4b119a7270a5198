/*
 * Runs LoadPatchTask on its own against a loopback host and checks what it does to pack 3, whose
 * level starts at 1. The address comes from the static DeployPatchStorage::Url, which each test
 * sets before Run. Whatever becomes of the patch, the step must complete so that level loading can
 * go on.
 */
#include "assets/files/files_manager_model.h"
#include "content/deploy/deploy_patch_storage.h"
#include "content/patches/load_patch_tasks.h"
#include "content/tables/content_tables.h"
#include "core/tasks/task_queue.h"
#include "engine/files/files.h"
#include "engine/platform/device.h"
#include "support/content/content_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {
namespace {

class LoadPatchTaskTest : public ContentTest {
 protected:
  LoadPatchTaskTest() {
    engine_->Get<engine::Device>().SetOnline(true);
    LoadContent(R"({"content_pack": [{"id": 3, "level": 1}]})");
  }

  /// Runs the step as level loading does, and answers whether it completed.
  bool Run() {
    TaskQueue queue;
    queue.SetContext(permanent_);
    bool done = false;
    queue.Emplace<LoadPatchTask>();
    // Queued behind the patch step, so it runs once that step has completed, whether a patch was
    // applied or not.
    queue.Add(this, [&] { done = true; });
    return StepUntil([&] { return done; });
  }

  engine::testing::LoopbackServer server_;
};

TEST_F(LoadPatchTaskTest, AppliesThePatchOfTheVersionAndCachesIt) {
  server_.Serve("/patches/p1.json", {.body = R"({"content_pack": {"3": {"level": 12}}})"});
  DeployPatchStorage::Url = server_.Url("/patches/p1.json");
  ASSERT_TRUE(Run());
  EXPECT_EQ(Store().Get<ContentPackEntry>(3)->Level, 12);
  const auto model = permanent_->GetSharedObject<FilesManagerModel>();
  // The cached path is derived from the patch address, so the same address finds the file again.
  EXPECT_TRUE(engine::FileExists(model->GetCachedPath(*DeployPatchStorage::Url)));
}

// The cooker names the patch by its place beside the content files.
TEST_F(LoadPatchTaskTest, AnAddressWithoutSchemeComesFromTheContentHostings) {
  server_.Serve("/content/patches/p2.json", {.body = R"({"content_pack": {"3": {"level": 7}}})"});
  permanent_->GetSharedObject<FilesManagerModel>()->defaultHosting = {server_.Url("/content/")};
  // Without a scheme the address is joined to the hosting: "/content/" and "patches/p2.json" give
  // the path served above.
  DeployPatchStorage::Url = "patches/p2.json";
  ASSERT_TRUE(Run());
  EXPECT_EQ(Store().Get<ContentPackEntry>(3)->Level, 7);
}

TEST_F(LoadPatchTaskTest, APatchThatFailsIsReportedAndSkipped) {
  server_.Serve("/patches/bad.json", {.body = "{"});
  // The first path has no answer on the server and the second gives broken JSON. Both must leave a
  // warning and a completed step.
  for (const std::string path : {"/patches/missing.json", "/patches/bad.json"}) {
    DeployPatchStorage::Url = server_.Url(path);
    ASSERT_TRUE(Run()) << path;
    // The files manager reports a failed download itself.
    EXPECT_THAT(TakeReportKeys(), ::testing::Contains("RUNTIME_WARNING")) << path;
  }
  DeployPatchStorage::Url.reset();
  ASSERT_TRUE(Run());
  // Still the level from the fixture: neither failed patch nor the run without an address changed
  // the row.
  EXPECT_EQ(Store().Get<ContentPackEntry>(3)->Level, 1);
}

}  // namespace
}  // namespace zavudu::testing
