/*
 * Checks the background download of content packs and the statistics it sends. The fixture lists
 * three files of pack 2, serves them from a loopback host and puts a recorder in place of the
 * statistics service. TryActivate starts the loads, stepped frames complete them, and the order of
 * the recorded statuses shows when each load began and ended. Other tests cover loads that the
 * game asks for itself and the layout of the event's arguments.
 */
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/local/assets_model.h"
#include "content/packs/content_loader_observer.h"
#include "content/packs/content_packs_loader.h"
#include "content/packs/content_packs_manager.h"
#include "content/packs/content_packs_statistics.h"
#include "core/config/compile_constants.h"
#include "core/versions/online_model.h"
#include "engine/platform/device.h"
#include "support/content/content_test.h"
#include "support/engine/loopback_server.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes the place of the real service through its interface. In these tests a background load
// records 1 when it starts and 3 when it ends; an urgent one records 2 and then 3. Both lists grow
// together, so equal indexes belong to one call.
class RecordedStatistics : public SharedObject, public IContentPacksStatistics {
 public:
  void SendFileDownload(int32_t status, int32_t pack, int32_t level,
                        const std::string& file) override {
    statuses.push_back(status);
    // All the files to download belong to pack 2 at level 12, so an event for pack 3 fails the
    // test at once.
    EXPECT_EQ(pack, 2);
    EXPECT_EQ(level, 12);
    files.push_back(file);
  }

  std::vector<int32_t> statuses;
  std::vector<std::string> files;
};

class ContentPacksTest : public ContentTest {
 protected:
  ContentPacksTest() {
    engine_->Get<engine::Device>().SetOnline(true);
    // Packs may load from level 5 on, two files at a time.
    LoadContent(R"({"content_pack": [{"id": 2, "level": 12}, {"id": 3, "in_build": 1}],
                    "content_pack_settings": [{"id": 1, "allow_load_after_level": 5,
                                               "background_thread_count": 2}]})");
    auto& assets = *permanent_->GetSharedObject<AssetsModel>();
    for (const char* path : {"content/a.bin", "content/b.bin", "content/c.bin"}) {
      assets.assets[path] = AssetFileData{.k = 2, .p = path};
      server_.Serve(std::string("/h/") + path, {.body = "bytes"});
    }
    // A packaged file of pack 3, which must not be downloaded: the server has no answer for it and
    // no test expects an event.
    assets.assets["content/packaged.bin"] = AssetFileData{.k = 3, .s = true, .p = "packaged.bin"};
    permanent_->GetSharedObject<FilesManagerModel>()->defaultHosting = {server_.Url("/h/")};
    // Registered before a test asks for the manager, so that its events reach the recorder.
    statistics_ = permanent_->shared.AddAlias<RecordedStatistics, IContentPacksStatistics>();
    online_ = permanent_->GetSharedObject<OnlineModel>();
  }

  engine::testing::LoopbackServer server_;
  Ref<RecordedStatistics> statistics_;
  Ref<OnlineModel> online_;

  void Finish() {
    // Three files give three starts and three ends. Waiting for all six leaves no download running
    // when the fixture and its server go away.
    ASSERT_TRUE(StepUntil([&] { return statistics_->statuses.size() == 6; }));
  }
};

TEST_F(ContentPacksTest, ActivatesOnceFromItsLevel) {
  auto& packs = *permanent_->GetSharedObject<ContentPacksManager>();
  // Level 4 is below the limit of 5 and starts nothing, 5 fills both slots, and 9 finds the packs
  // already active.
  packs.TryActivate(4);
  EXPECT_THAT(statistics_->statuses, IsEmpty());
  packs.TryActivate(5);
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1));
  packs.TryActivate(9);
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1));
  Finish();
}

TEST_F(ContentPacksTest, DownloadsTheMissingAssetsAFewAtATimeIntoTheCache) {
  permanent_->GetSharedObject<ContentPacksManager>()->TryActivate(5);
  ASSERT_TRUE(StepUntil([&] { return statistics_->statuses.size() == 6; }));
  // Two loads start, the first end frees a slot for the third file, then the remaining two end.
  // Three requests in all show that the packaged file was left alone.
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1, 3, 1, 3, 3));
  EXPECT_EQ(server_.Requests().size(), 3u);
  const auto files = permanent_->GetSharedObject<FilesManager>();
  EXPECT_TRUE(files->ExistLocally("content/c.bin"));
}

TEST_F(ContentPacksTest, GoingOfflineHoldsBackTheNextDownload) {
  permanent_->GetSharedObject<ContentPacksManager>()->TryActivate(5);
  online_->hasInternetConnection.Set(false);
  // The two running loads may still end, but the freed slots stay empty. Thirty more frames
  // confirm it, and setting the flag again starts the third file at once, without a frame.
  ASSERT_TRUE(StepUntil([&] { return statistics_->statuses.size() == 4; }));
  Step(30);
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1, 3, 3));
  online_->hasInternetConnection.Set(true);
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1, 3, 3, 1));
  Finish();
}

TEST_F(ContentPacksTest, ASwitchDecidesInPlaceOfTheLevel) {
  // The switch has three states: false blocks even level 50, true allows level 0, and an empty one
  // leaves the choice to the level. It is static, so it is reset before the test ends. The blocked
  // attempt does not use up the single activation.
  ContentPacksLoaderDeveloperSettings::enabled = false;
  permanent_->GetSharedObject<ContentPacksManager>()->TryActivate(50);
  EXPECT_THAT(statistics_->statuses, IsEmpty());
  ContentPacksLoaderDeveloperSettings::enabled = true;
  permanent_->GetSharedObject<ContentPacksManager>()->TryActivate(0);
  EXPECT_THAT(statistics_->statuses, ElementsAre(1, 1));
  ContentPacksLoaderDeveloperSettings::enabled.reset();
  Finish();
}

TEST_F(ContentPacksTest, ReportsUrgentLoadsOfPackFilesThatAreNotSilent) {
  // Zero background loads keep the packs' own downloads out of the way, so the recorded statuses
  // come from the observer alone.
  LoadContent(R"({"content_pack": [{"id": 2, "level": 12}],
                  "content_pack_settings": [{"id": 1, "background_thread_count": 0}]})");
  permanent_->GetSharedObject<ContentPacksManager>()->TryActivate(0);
  permanent_->GetSharedObject<ContentLoaderObserver>();
  const auto files = permanent_->GetSharedObject<FilesManager>();
  bool loaded = false;
  LoadFileArgs silent("content/b.bin", FileType::Bytes);
  silent.silent = true;
  files->AddLoadTask(silent);
  LoadFileArgs urgent("content/a.bin", FileType::Bytes);
  urgent.callback = {this, [&](const std::shared_ptr<FileHolder>&) { loaded = true; }};
  files->AddLoadTask(urgent);
  // The silent load was added first and left no entry; the urgent one is recorded as soon as it is
  // added.
  EXPECT_THAT(statistics_->statuses, ElementsAre(2));
  ASSERT_TRUE(StepUntil([&] { return loaded && server_.Requests().size() == 2; }));
  // One more frame gives an event for the silent file the chance to show up.
  Step();
  EXPECT_THAT(statistics_->statuses, ElementsAre(2, 3));
  EXPECT_THAT(statistics_->files, ElementsAre("content/a.bin", "content/a.bin"));
  // A retail build notes every file that the game asks the hostings for.
  if (CompileConstants::RETAIL) TakeReports();
}

TEST(FileDownloadStatisticsArgsTest, NamesItsArgumentsBySlot) {
  // The three numbers differ, so swapped slots would show. Strings are counted apart from
  // integers, which makes the fourth argument "sp0" and not "ip3".
  const FileDownloadStatisticsArgs args{.file = "a/b", .level = 12, .pack = 7, .status = 3};
  const auto arguments = args.GetArguments();
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_STREQ(arguments[0].codeName, "ip0");
  EXPECT_EQ(std::get<int32_t>(arguments[0].value), 3);
  EXPECT_EQ(std::get<int32_t>(arguments[1].value), 7);
  EXPECT_EQ(std::get<int32_t>(arguments[2].value), 12);
  EXPECT_STREQ(arguments[3].codeName, "sp0");
  EXPECT_EQ(std::get<std::string>(arguments[3].value), "a/b");
  EXPECT_EQ(args.GetName(), "file_download");
}

}  // namespace
}  // namespace zavudu::testing
