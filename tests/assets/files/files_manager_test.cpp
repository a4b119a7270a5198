/*
 * Runs the files manager against a loopback server and checks where a file comes from, how often
 * it is tried and which holder the callback gets. A loaded file is answered from memory, after a
 * restart from the cache folder, and otherwise from the hostings. The load type handed back by the
 * request names the source, the server's request list shows how often the network was used, and
 * the report keys show which failures were made known. Further cases cover waiting in two queues,
 * changing the type of a holder, injected files and the main object of a bundle.
 */
#include "assets/files/file_events.h"
#include "assets/files/file_holder_fabric.h"
#include "assets/files/load_file_task.h"
#include "core/config/compile_constants.h"
#include "core/tasks/task_queue.h"
#include "engine/assets/bundle.h"
#include "engine/files/files.h"
#include "engine/render/material.h"
#include "engine/templates/template.h"
#include "files_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(FilesTest, ADownloadIsServedFromMemoryAndAfterARestartFromTheCache) {
  server_.Serve("/h1/a/b.amf3", {"deploy"});
  LoadType served;
  const auto first = Load(LoadFileArgs("a/b.amf3?v=1", FileType::Bytes), &served);
  EXPECT_EQ(served, LoadType::Remote);
  ASSERT_TRUE(first->holder);
  EXPECT_EQ(first->holder->loadedBytes, "deploy");
  EXPECT_EQ(first->holder->State(), LoadState::Loaded);
  // The query is part of the cached name, with its '?' turned into '_': a/b.amf3?v=1 is stored as
  // a/b.amf3_v=1, so another value of v gets a file of its own.
  const std::string cacheFile = model_->CacheFolder + "/a/b.amf3_v=1";
  EXPECT_EQ(engine::ReadFile(cacheFile), "deploy");

  const auto second = Request(LoadFileArgs("a/b.amf3?v=1", FileType::Bytes), &served);
  EXPECT_EQ(served, LoadType::MemoryGlobal);
  EXPECT_EQ(second->calls, 1) << "a loaded holder answers before AddLoadTask returns";
  EXPECT_EQ(second->holder, first->holder);

  // The model and the manager are taken anew here, so the loaded holder is gone and the file on
  // disk has to answer.
  Restart();
  const auto third = Load(LoadFileArgs("a/b.amf3?v=1", FileType::Bytes), &served);
  EXPECT_EQ(served, LoadType::Cache);
  EXPECT_EQ(third->holder->loadedBytes, "deploy");
  // The server lists the path without the query. One hit for three loads shows that the later two
  // stayed off the network.
  EXPECT_EQ(CountRequests("/h1/a/b.amf3"), 1);
  const auto request = server_.Requests().front();
  EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("Add load Remote task")));
}

TEST_F(FilesTest, TwoFailingHostingsAreTriedThreeAndTwoTimesAndNothingIsCached) {
  server_.Serve("/h1/x.bin", {"down", 503});
  server_.Serve("/h2/x.bin", {"down", 503});
  int restarts = 0;
  const Subscription counting =
      permanent_->events.Subscribe<LoadingRestarted>(Action::Unowned([&restarts] { ++restarts; }));
  LoadFileArgs args("x.bin", FileType::Bytes, {server_.Url("/h1/"), server_.Url("/h2/")});
  args.restartCounter = 2;
  const auto answer = Load(args);
  // With two hostings and a counter of 2, the first is tried 3 times and the second 2 times. The
  // first of these 5 tries is no restart, which leaves the 4 restart events checked below.
  EXPECT_EQ(CountRequests("/h1/x.bin"), 3);
  EXPECT_EQ(CountRequests("/h2/x.bin"), 2);
  EXPECT_EQ(restarts, 4);
  ASSERT_TRUE(answer->holder);
  EXPECT_EQ(answer->holder->State(), LoadState::Errored);
  EXPECT_FALSE(answer->holder->loadedBytes);
  EXPECT_FALSE(engine::FileExists(model_->GetCachedPath("x.bin")));
  EXPECT_THAT(TakeReportKeys(),
              ElementsAre("HTTP_UNABLE_TO_DOWNLOAD_FILE", "HTTP_UNABLE_TO_DOWNLOAD_FILE"));
}

TEST_F(FilesTest, ALoneAddressGivesUpAfterItsRestarts) {
  server_.Serve("/only.bin", {"gone", 404});
  LoadFileArgs args(server_.Url("/only.bin"), FileType::Bytes);
  args.errorless = true;
  const auto answer = Load(args);
  // The arguments leave the restart counter as it is made, which gives one first try and five
  // restarts.
  EXPECT_EQ(CountRequests("/only.bin"), 6);
  EXPECT_EQ(answer->holder->State(), LoadState::Errored);
  EXPECT_EQ(answer->holder->args().actualUrl, server_.Url("/only.bin"))
      << "the refresh suffix is not part of the address used";
}

TEST_F(FilesTest, AFailedHolderIsDroppedAndTheNextRequestLoadsAgain) {
  server_.Serve("/h1/later.bin", {"", 500});
  LoadFileArgs args("later.bin", FileType::Bytes);
  // With no restarts, the single 500 answer is final.
  args.restartCounter = 0;
  args.errorless = true;
  const auto failed = Load(args);
  EXPECT_EQ(failed->holder->State(), LoadState::Errored);

  server_.Serve("/h1/later.bin", {"fine"});
  LoadType served;
  const auto again = Load(args, &served);
  EXPECT_EQ(served, LoadType::Remote);
  // A failed holder must not stay registered for its address, or this request would be given the
  // old error instead of the new content.
  EXPECT_NE(again->holder, failed->holder);
  EXPECT_EQ(again->holder->loadedBytes, "fine");
}

TEST_F(FilesTest, ARequestFromInsideTheCallbackIsAnswered) {
  server_.Serve("/h1/n.txt", {"text"});
  std::shared_ptr<Answer> inner;
  LoadFileArgs args("n.txt", FileType::Text);
  // The call below goes straight to AddLoadTask and not through Request, which would set this
  // flag. Without it a retail build reports the download.
  args.silentLoadOnRelease = true;
  args.callback = FileCallback(this, [&](const std::shared_ptr<FileHolder>&) {
    inner = Request(LoadFileArgs("n.txt", FileType::Text));
  });
  files_->AddLoadTask(args);
  // The variable is assigned when the nested Request returns. The holder is loaded while its
  // callbacks run, so the nested answer has had its call by then and needs no further step.
  ASSERT_TRUE(StepUntil([&] { return inner != nullptr; }));
  EXPECT_EQ(inner->calls, 1);
  EXPECT_EQ(inner->holder->loadedText, "text");
}

TEST_F(FilesTest, AFileLoadingInTwoQueuesLetsBothGoOn) {
  server_.Serve("/h1/shared.bin", {"bytes"});
  TaskQueue second("second");
  second.SetContext(permanent_);
  const auto first = Request(LoadFileArgs("shared.bin", FileType::Bytes));
  LoadFileArgs other("shared.bin", FileType::Bytes);
  other.queue = &second;
  LoadType served;
  const auto next = Request(other, &served);
  // The file is still loading, yet the source is already memory: the second request joins the
  // first holder and starts no download of its own.
  EXPECT_EQ(served, LoadType::MemoryGlobal);
  bool after = false;
  // Added behind the load, so it runs only after the shared file has let the second queue go on.
  second.Add(Action::Unowned([&after] { after = true; }));
  ASSERT_TRUE(StepUntil([&] { return after; }));
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(next->calls, 1);
  EXPECT_TRUE(first->holder->forbidUnload);
  // Unload leaves a holder alone while forbidUnload is set, and for a file shared by two queues
  // the flag is set without the caller asking.
  files_->Unload(first->holder);
  EXPECT_FALSE(first->holder->disposed);
}

TEST_F(FilesTest, RetypingALoadingBytesHolderKeepsItsBytes) {
  server_.Serve("/h1/t.json", {"{}"});
  const auto bytes = Request(LoadFileArgs("t.json", FileType::Bytes));
  const auto text = Request(LoadFileArgs("t.json", FileType::Text));
  // Both requests were made before any step, so one holder has to serve both: it is turned into
  // text while loading and still has to keep the bytes for the first caller.
  ASSERT_TRUE(StepUntil([&] { return bytes->calls && text->calls; }));
  EXPECT_EQ(bytes->holder, text->holder);
  EXPECT_EQ(bytes->holder->loadedBytes, "{}");
  EXPECT_EQ(text->holder->loadedText, "{}");

  // A loaded holder without its bytes cannot give them: a new one is made.
  server_.Serve("/h1/u.json", {"[]"});
  const auto loadedText = Load(LoadFileArgs("u.json", FileType::Text));
  const auto wantBytes = Load(LoadFileArgs("u.json", FileType::Bytes));
  EXPECT_NE(wantBytes->holder, loadedText->holder);
  EXPECT_EQ(wantBytes->holder->loadedBytes, "[]");

  // Text cannot become a picture: the error is reported and a new holder reads the cache, which
  // holds no picture and is dropped.
  const auto image = Load(LoadFileArgs("t.json", FileType::Texture));
  EXPECT_NE(image->holder, text->holder);
  EXPECT_EQ(image->holder->State(), LoadState::Errored);
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_ERROR", "HTTP_UNABLE_TO_DOWNLOAD_FILE"));
  EXPECT_FALSE(engine::FileExists(model_->GetCachedPath("t.json")));
}

// The injection hook supplies files held in memory: its holder is loaded when made, and a queue
// that starts its loader goes on. An address it declines goes its usual way.
TEST_F(FilesTest, AnInjectedFileIsServedFromTheLayerLoadedAtOnce) {
  server_.Serve("/h1/other.bin", {"other"});
  // The hook is static and outlives the test. Clearing it in a destructor also covers a failed
  // ASSERT, which returns early and would leave the hook in place for the tests that follow.
  struct ClearHook {
    ~ClearHook() { FileHolderFabric::infiltrate = nullptr; }
  } clearHook;
  FileHolderFabric::infiltrate = [](const std::string& url, std::any& bundle, std::string& meta) {
    if (url != "injected.bin") return false;
    bundle = std::string("main object");
    meta = "animator";
    return true;
  };
  LoadType served;
  const auto injected = Request(LoadFileArgs("injected.bin", FileType::Bytes), &served);
  EXPECT_EQ(served, LoadType::MemoryLayer);
  EXPECT_EQ(injected->calls, 1);
  ASSERT_TRUE(injected->holder);
  EXPECT_TRUE(injected->holder->Done());
  EXPECT_EQ(injected->holder->State(), LoadState::Loaded);
  EXPECT_EQ(std::any_cast<std::string>(injected->holder->bundle), "main object");
  EXPECT_EQ(injected->holder->animatorMeta, "animator");

  TaskQueue queue("injected");
  queue.SetContext(permanent_);
  queue.Add(*injected->holder->FileTask());
  bool after = false;
  queue.Add(Action::Unowned([&after] { after = true; }));
  // No step lies between adding the tasks and this check, so the loader must complete
  // synchronously to let the second task run.
  EXPECT_TRUE(after) << "the loader completes again when started";

  const auto again = Request(LoadFileArgs("injected.bin", FileType::Bytes), &served);
  EXPECT_EQ(again->holder, injected->holder);
  EXPECT_EQ(Load(LoadFileArgs("other.bin", FileType::Bytes))->holder->loadedBytes, "other");
  EXPECT_EQ(server_.Requests().size(), 1u);
}

TEST_F(FilesTest, ForceLocalWithoutALocalSourceAnswersNone) {
  LoadFileArgs args("nowhere.bin", FileType::Bytes);
  args.forceLocal = true;
  const auto answer = Request(args);
  // The answer comes inside the call and carries an empty holder rather than one in the Errored
  // state, so a callback has to be ready for null.
  EXPECT_EQ(answer->calls, 1);
  EXPECT_FALSE(answer->holder);
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(FilesTest, ARetailBuildReportsEachDownloadAndGoesOn) {
  server_.Serve("/h1/r.bin", {"r"});
  // Makes Request leave silentLoadOnRelease off. The report then depends on the build, which is
  // why the expected keys are chosen by RETAIL.
  reportRemoteLoads_ = true;
  EXPECT_EQ(Load(LoadFileArgs("r.bin", FileType::Bytes))->holder->loadedBytes, "r");
  const std::vector<std::string> expected = CompileConstants::RETAIL
                                                ? std::vector<std::string>{"MINOR_RUNTIME_ERROR"}
                                                : std::vector<std::string>{};
  EXPECT_EQ(TakeReportKeys(), expected);
}

TEST_F(FilesTest, ADefaultMadeRequestIsRefused) {
  EXPECT_FALSE(files_->AddLoadTask(LoadFileArgs()));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("MINOR_RUNTIME_ERROR"));
}

/// The main object of a bundle: its template when it has one, else its first asset as its kind.
TEST_F(FilesTest, ABundleYieldsItsTemplateElseItsFirstAsset) {
  const auto mainOf = [](std::vector<engine::ZipEntry> entries) {
    FileHolder holder(LoadFileArgs("b/look.zip", FileType::UncompressedBundle, {"http://h/"}));
    holder.loadedAssetBundle = std::make_shared<engine::Bundle>("look", std::move(entries));
    return holder.GetBundle();
  };
  const engine::ZipEntry material{"look.material.json", R"({"shader": "Unlit/Texture"})"};
  const engine::ZipEntry object{"look.object.json", R"({"name": "Look"})"};
  // The cast throws when the value is of another type, so each of these checks covers the kind as
  // well as a pointer that is not null.
  EXPECT_TRUE(std::any_cast<std::shared_ptr<const engine::Template>>(mainOf({material, object})));
  EXPECT_TRUE(std::any_cast<std::shared_ptr<const engine::Material>>(mainOf({material})));
  EXPECT_TRUE(
      std::any_cast<std::shared_ptr<const engine::TextAsset>>(mainOf({{"notes.txt", "hello"}})));
  EXPECT_FALSE(mainOf({}).has_value());
  EXPECT_THAT(TakeReportKeys(), ElementsAre("CONTENT_CORRUPT_GRAPHICS"));
}

}  // namespace
}  // namespace zavudu::testing
