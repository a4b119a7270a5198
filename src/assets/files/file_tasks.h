#pragma once

#include <memory>

#include "core/tasks/task.h"

namespace zavudu {

class FileHolder;

/// Counts the requests of its context that have not finished: each `FileAdded` up, each
/// `FileLoaded` down. Completes once observing has stopped and the count is 0.
class FilesManagerObserverTask : public AsynchronousTask {
 public:
  void Start() override;
  /// New requests no longer count.
  void StopObserve();
  void Dispose() override;

  int Count() const { return count_; }

 private:
  void HandleAdded();
  void HandleLoaded();
  void TryComplete();

  Subscription added_;
  Subscription loaded_;
  int count_ = 0;
  bool observing_ = false;
};

/// Completes when the holder is done: at once, or when it raises `Loaded`.
class WaitLoadFileTask : public AsynchronousTask {
 public:
  explicit WaitLoadFileTask(std::shared_ptr<FileHolder> holder) : holder_(std::move(holder)) {}
  void Start() override;

 private:
  std::shared_ptr<FileHolder> holder_;
};

/// The first task of loading the deploy: reads the packaged-files database "AssetsModel.txt" into
/// the context's `AssetsModel`. Without one the database stays empty, to be filled from the
/// resource "AssetsPaths" when first asked.
class AssetsModelStartTask : public AsynchronousTask {
 public:
  void Start() override;

 private:
  void Parse(const std::shared_ptr<FileHolder>& holder);
};

}  // namespace zavudu
