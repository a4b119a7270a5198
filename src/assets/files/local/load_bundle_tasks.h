#pragma once

#include <memory>
#include <string>

#include "assets/files/load_file_task.h"

namespace engine {
class BundleRequest;
}

namespace zavudu {

/// Loads a packaged or cached bundle within `Start`.
class LoadBundleSyncTask : public LoadFileTask {
 public:
  explicit LoadBundleSyncTask(FileHolder& holder);

 protected:
  void OnStart() override;

 private:
  std::string address_;
};

/// Loads a packaged or cached bundle off the main thread and ends in a later frame.
class LoadBundleAsyncTask : public LoadFileTask {
 public:
  explicit LoadBundleAsyncTask(FileHolder& holder);
  ~LoadBundleAsyncTask() override;

  void Unload() override;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  std::string address_;
  std::unique_ptr<engine::BundleRequest> request_;
};

}  // namespace zavudu
