/*
 * Drives the file loader through its observer and wait tasks, and through a second files manager
 * that lives in a level context. Requests go to the loopback server of the fixture and move
 * forward while StepUntil advances the engine. The first test shows when the two tasks count as
 * complete, the second which holders and model entries are left after a context is disposed.
 */
#include "assets/files/file_tasks.h"

#include "assets/files/file_events.h"
#include "core/tasks/task_queue.h"
#include "files_test.h"

namespace zavudu::testing {
namespace {

TEST_F(FilesTest, TheObserverWaitsForEveryRequestItSaw) {
  server_.Serve("/h1/one.bin", {"1"});
  server_.Serve("/h1/two.bin", {"2"});
  FilesManagerObserverTask observer;
  observer.Init(permanent_);
  observer.Start();
  Request(LoadFileArgs("one.bin", FileType::Bytes));
  const auto two = Request(LoadFileArgs("two.bin", FileType::Bytes));
  Request(LoadFileArgs("one.bin", FileType::Bytes));
  observer.StopObserve();
  // Nothing was stepped since the requests, so both downloads are still open: ending the
  // observation does not complete the observer by itself.
  EXPECT_FALSE(observer.IsCompleted());
  ASSERT_TRUE(StepUntil([&] { return observer.IsCompleted(); }));
  EXPECT_EQ(two->holder->loadedBytes, "2");

  // The holder is loaded by now, so the task has to complete inside Start.
  WaitLoadFileTask done(two->holder);
  done.Start();
  EXPECT_TRUE(done.IsCompleted());
}

TEST_F(FilesTest, DisposingALevelUnloadsOnlyItsOwnHolders) {
  server_.Serve("/h1/kept.bin", {"k"});
  server_.Serve("/h1/level.bin", {"l"});
  const auto kept = Load(LoadFileArgs("kept.bin", FileType::Bytes));
  const Ref<Context> level = CreateLevelContext();
  const auto levelFiles = level->shared.Add<FilesManager>();
  std::shared_ptr<FileHolder> own;
  levelFiles->AddLoadTask([&] {
    LoadFileArgs args("level.bin", FileType::Bytes);
    args.silentLoadOnRelease = true;
    args.callback =
        FileCallback(this, [&](const std::shared_ptr<FileHolder>& holder) { own = holder; });
    return args;
  }());
  ASSERT_TRUE(StepUntil([&] { return own != nullptr; }));
  EXPECT_TRUE(model_->allFiles_.contains("level.bin"));

  level->Dispose();
  EXPECT_TRUE(own->disposed);
  EXPECT_FALSE(model_->allFiles_.contains("level.bin"));
  EXPECT_FALSE(kept->holder->disposed);
  EXPECT_TRUE(model_->allFiles_.contains("kept.bin"));
}

}  // namespace
}  // namespace zavudu::testing
