/*
 * Loads files that ship with the package while the device is offline, so the server cannot help.
 * The fixture writes a database of packaged files and waits until a queue has read it into the
 * shared AssetsModel. The files manager then finds a packaged file by its listed address or, when
 * asked to prefer the package, takes another version of it. An address that points outside the
 * folders gets no holder.
 */
#include "assets/files/file_tasks.h"
#include "assets/files/local/assets_model.h"
#include "core/tasks/task_queue.h"
#include "engine/files/files.h"
#include "engine/platform/device.h"
#include "files_test.h"

namespace zavudu::testing {
namespace {

// In an entry, p is the address and s tells whether the file is in the package. The first entry is
// therefore found locally and the second is not, although both are listed.
constexpr char kAssets[] = R"({
  "deployVersion": "1.0.0",
  "creationDateUtc": 1798243200,
  "assets": [
    {"k": 1, "s": true, "kb": 1, "p": "prod/deploy/1.0.0/deploy.amf3"},
    {"k": 2, "s": false, "kb": 1, "p": "content/pack_20260101_101010.zip"}
  ]
})";

/// An offline device with a package; the packaged-files database is read as loading starts.
class PackagedFilesTest : public FilesTest {
 protected:
  PackagedFilesTest() {
    // The base constructor has already set the device online, so it is switched off here, before
    // anything is loaded.
    engine_->Get<engine::Device>().SetOnline(false);
    packageFolder_.Write("AssetsModel.txt", kAssets);
    packageFolder_.Write("prod/deploy/1.0.0/deploy.amf3", "packaged deploy");
    TaskQueue queue("Load deploy");
    queue.SetContext(permanent_);
    bool read = false;
    queue.Add(std::make_unique<AssetsModelStartTask>());
    // Runs after the start task, so the flag turns true only when that task has let the queue go
    // on. The queue is local, which is why the constructor waits for it.
    queue.Add(Action::Unowned([&read] { read = true; }));
    EXPECT_TRUE(StepUntil([&] { return read; }));
  }
};

TEST_F(PackagedFilesTest, AFirstStartNeedsNoNetwork) {
  const auto assets = permanent_->GetSharedObject<AssetsModel>();
  EXPECT_EQ(assets->deployVersion, "1.0.0");
  EXPECT_EQ(assets->assets.size(), 2u);

  LoadType served;
  const auto answer = Load(LoadFileArgs("prod/deploy/1.0.0/deploy.amf3", FileType::Bytes), &served);
  EXPECT_EQ(served, LoadType::StreamingAssets);
  EXPECT_EQ(answer->holder->loadedBytes, "packaged deploy");
  EXPECT_FALSE(engine::FileExists(model_->GetCachedPath("prod/deploy/1.0.0/deploy.amf3")))
      << "a packaged file is not copied into the cache unless asked";
  EXPECT_TRUE(files_->ExistLocally("prod/deploy/1.0.0/deploy.amf3"));
  EXPECT_FALSE(files_->ExistLocally("content/pack_20260101_101010.zip"));
}

TEST_F(PackagedFilesTest, AnotherPackagedVersionCanStandInAndTheFirstListedIsTaken) {
  packageFolder_.Write("content/pack_20260101_101010.zip", "zip");
  packageFolder_.Write("content/pack_20250101_101010.zip", "older zip");
  auto assets = permanent_->GetSharedObject<AssetsModel>();
  // The database marks this version as not packaged, so the flag has to be raised to match the
  // file written above.
  assets->assets["content/pack_20260101_101010.zip"].s = true;
  // Listed after the other one, though its address sorts first.
  assets->assets["content/pack_20250101_101010.zip"] =
      AssetFileData{.k = 2, .s = true, .p = "content/pack_20250101_101010.zip"};
  LoadFileArgs args("content/PACK_20261231_235959.zip", FileType::Bytes);
  args.preferStreamingAssets = true;
  LoadType served;
  const auto answer = Load(args, &served);
  EXPECT_EQ(served, LoadType::StreamingAssets);
  // The holder's arguments carry the address that was really used, not the one asked for.
  EXPECT_EQ(answer->holder->args().fileUrl, "content/pack_20260101_101010.zip");
  EXPECT_THAT(TakeLog(), ::testing::Contains(::testing::HasSubstr("Getting other version of")));
}

TEST_F(PackagedFilesTest, AnAddressThatLeavesTheFoldersIsNeitherReadNorWritten) {
  dataFolder_.Write("secret.bin", "private");
  LoadFileArgs args("../secret.bin", FileType::Bytes);
  args.forceStreamingAssets = true;
  args.forceLocal = true;
  const auto answer = Request(args);
  EXPECT_EQ(answer->calls, 1);
  EXPECT_FALSE(answer->holder);
}

}  // namespace
}  // namespace zavudu::testing
