/*
 * Loads scale tables through the real task queue, one from the package folder and one from a local
 * HTTP server, and then reads them through ScaleTablesManager. The package holds the file for row
 * 1 and a manifest that lists it; row 2 exists only on the server, and row 3 names no file. The
 * server's request count shows where a file came from.
 */
#include "assets/files/file_tasks.h"
#include "assets/files/files_manager_model.h"
#include "assets/scale_tables/scale_table_model.h"
#include "assets/scale_tables/scale_tables_load_task.h"
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/tables/scale_table_entry.h"
#include "core/tasks/task_queue.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/platform/device.h"
#include "support/content/content_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {
namespace {

constexpr char kPackaged[] = "content/scale_table/file/mobs_20260101_000000.csv";
constexpr char kHosted[] = "content/scale_table/file/chapters_20260101_000000.csv";

class ScaleTablesLoadTest : public ContentTest {
 protected:
  ScaleTablesLoadTest() {
    engine_->Get<engine::Device>().SetOnline(true);
    // The file and its manifest entry must carry the same path. Only this table is listed, which
    // leaves the other one to the host.
    engine::WriteFileAtomically(engine::JoinPath(packageFolder_.Path(), kPackaged),
                                "hp,10,12.5,15\n");
    engine::WriteFileAtomically(
        engine::JoinPath(packageFolder_.Path(), "AssetsModel.txt"),
        std::string(R"({"deployVersion": "1.0.0", "creationDateUtc": 0, "assets": [)") +
            R"({"k": 1, "s": true, "kb": 1, "p": ")" + kPackaged + R"("}]})");
    server_.Serve(std::string("/h/") + kHosted, {.body = "gold,1,2\n"});
    LoadContent(R"({"scale_table": [
      {"id": 1, "file": "mobs_20260101_000000.csv"},
      {"id": 2, "file": "chapters_20260101_000000.csv"}, {"id": 3}]})");
    // The hosting address ends in the prefix the server answers under, so joining it with a
    // content path gives exactly the path served above.
    permanent_->GetSharedObject<FilesManagerModel>()->defaultHosting = {server_.Url("/h/")};
  }

  // The queue runs the manifest task before the tables task, which needs to know what the package
  // contains. The result tells whether the tables task completed.
  bool Load() {
    TaskQueue queue;
    queue.SetContext(permanent_);
    queue.Emplace<AssetsModelStartTask>();
    bool done = false;
    queue.Emplace<ScaleTablesLoadTask>()->Completed.Subscribe(this, [&] { done = true; });
    return StepUntil([&] { return done; });
  }

  engine::testing::LoopbackServer server_;
};

TEST_F(ScaleTablesLoadTest, FetchesTablesFromThePackageAndTheHostsOnceIntoTheCache) {
  ASSERT_TRUE(Load());
  auto& manager = *permanent_->GetSharedObject<ScaleTablesManager>();
  ContentLink<ScaleTableEntry> mobs;
  mobs.SetId(1);
  const auto model = manager.TryGetModel(mobs);
  ASSERT_NE(model, nullptr);
  // The second lookup must return the same model object, not parse the file again.
  EXPECT_EQ(manager.TryGetModel(mobs), model);
  EXPECT_FLOAT_EQ(model->TryGetEntry("hp")->GetClamped(0), 10);
  EXPECT_FLOAT_EQ(model->TryGetEntry("hp")->GetClamped(7), 15);
  ContentLink<ScaleTableEntry> chapters;
  chapters.SetId(2);
  EXPECT_FLOAT_EQ(manager.TryGetModel(chapters)->TryGetEntry("gold")->GetClamped(2), 2);
  // The one request was for the chapters table: the packaged one needs no server, and the row
  // without a file neither asks for anything nor blocks the load.
  EXPECT_EQ(server_.Requests().size(), 1u);

  ASSERT_TRUE(Load());
  // A second load finds both files in place, so the count stays at 1.
  EXPECT_EQ(server_.Requests().size(), 1u);
}

// Load is not called here, as the manager builds a model on demand. A link without an id gives
// null and no report. A row without a file gives a model that is empty but not null, with one
// error report, so callers can look up names in it without a special case.
TEST_F(ScaleTablesLoadTest, ARowWithoutAFileGivesAnEmptyModelAndNoLinkNone) {
  ContentLink<ScaleTableEntry> none;
  EXPECT_EQ(permanent_->GetSharedObject<ScaleTablesManager>()->TryGetModel(none), nullptr);
  ContentLink<ScaleTableEntry> bare;
  bare.SetId(3);
  const auto model = permanent_->GetSharedObject<ScaleTablesManager>()->TryGetModel(bare);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->TryGetEntry("hp"), nullptr);
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"RUNTIME_ERROR"});
}

}  // namespace
}  // namespace zavudu::testing
