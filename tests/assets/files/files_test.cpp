/*
 * Sets up the files manager for the tests and gives them two ways to ask for a file. Request
 * starts a load and returns a record that the callback fills in, while Load also steps the engine
 * until that has happened. A restart replaces the shared services, so the references are taken
 * again afterwards.
 */
#include "files_test.h"

#include "engine/platform/device.h"

namespace zavudu::testing {

FilesTest::FilesTest() { StartFiles(); }

void FilesTest::StartFiles() {
  engine_->Get<engine::Device>().SetOnline(true);
  model_ = permanent_->GetSharedObject<FilesManagerModel>();
  model_->defaultHosting = {server_.Url("/h1/")};
  files_ = permanent_->GetSharedObject<FilesManager>();
}

void FilesTest::Restart() {
  RestartCore();
  StartFiles();
}

std::shared_ptr<FilesTest::Answer> FilesTest::Request(LoadFileArgs args, LoadType* loadType) {
  auto answer = std::make_shared<Answer>();
  // A retail build reports every download; the tests of that report ask for it themselves.
  args.silentLoadOnRelease = !reportRemoteLoads_;
  // The callback shares ownership of the answer, so it can still run after the test has dropped
  // its copy.
  args.callback = FileCallback::Unowned([answer](const std::shared_ptr<FileHolder>& holder) {
    answer->holder = holder;
    ++answer->calls;
  });
  LoadType served = LoadType::Undefined;
  files_->AddLoadTask(std::move(args), served);
  if (loadType) *loadType = served;
  return answer;
}

std::shared_ptr<FilesTest::Answer> FilesTest::Load(LoadFileArgs args, LoadType* loadType) {
  auto answer = Request(std::move(args), loadType);
  // A timeout fails the test but still returns the answer, with calls at 0.
  EXPECT_TRUE(StepUntil([&] { return answer->calls > 0; }));
  return answer;
}

int FilesTest::CountRequests(const std::string& path) const {
  int count = 0;
  for (const auto& request : server_.Requests()) count += request.path == path;
  return count;
}

}  // namespace zavudu::testing
