#pragma once

#include <optional>
#include <string>

#include "assets/files/file_types.h"
#include "core/tasks/task.h"

namespace zavudu {

class FileHolder;

/// The base of the loaders that fill a holder. The holder owns its loader; queues only borrow it,
/// and a file asked for from two queues has its loader in both. Main thread only.
class LoadFileTask : public AsynchronousTask {
 public:
  /// Does not attach itself: the holder takes the task through `SetFileGetter`.
  explicit LoadFileTask(FileHolder& holder);
  ~LoadFileTask() override;

  /// "{0} for {1}": the class and the holder's address.
  std::string ToString() const override;
  /// The first call runs `OnStart`. A later one completes a finished task at once, so that a
  /// second queue holding it goes on.
  void Start() final;
  /// Leaves the frame event and joins it again.
  virtual void ReSubscribe();
  /// Stops loading for good; subclasses release what they hold and complete.
  virtual void Unload();

  void InvokeStarted();
  /// Records the end, sets `Done` and only then raises `Loaded`, so that a request for the same
  /// file from a handler finds it done; completes the task last.
  void InvokeLoaded();
  /// Joins the frame event of the holder's context and sets `Loading`.
  void SubscribeToEngineUpdate();
  /// Leaves it and sets `Stopped`.
  void Unsubscribe();
  /// Hands the bytes to the cache write when the holder's request writes the cache; always records
  /// their length.
  void SaveBytesForCache(const std::optional<std::string>& bytes);

  FileHolder& File() const { return *file_; }
  float StartedAt() const { return startedAt_; }
  float EndedAt() const { return endedAt_; }

  Event<> Started;
  Event<> Loaded;
  bool Done = false;
  std::string ErrorMessage;
  LoadState State = LoadState::Idle;

 protected:
  virtual void OnStart() {}
  /// Runs in each frame while subscribed.
  virtual void Update() {}

 private:
  void HandleStarted();

  Ref<FileHolder> file_;
  Subscription startedSubscription_;
  Subscription frames_;
  float startedAt_ = 0;
  float endedAt_ = 0;
  bool started_ = false;
};

}  // namespace zavudu
