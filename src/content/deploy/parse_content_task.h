#pragma once

#include <functional>
#include <string>

#include "core/tasks/task.h"

namespace zavudu {

/// A step whose body may run on the worker thread. Its completion always comes back to the main
/// thread before the chain goes on. An error in the body is reported as "CONTENT_CORRUPT_GRAPHICS";
/// the step completes either way.
class ParseContentTask : public AsynchronousTask {
 public:
  void Start() override;
  /// The body runs on the calling thread: always, unless a developer switch asks otherwise.
  static bool GetSync();
  /// The step's class as its context's registry names it: "Namespace.Class" where it knows one.
  std::string ToString() const override;

 protected:
  /// Made on the main thread; it must own all that it touches, as it may run on the worker.
  virtual std::function<void()> Parse() = 0;
  /// After an error in the body, on the main thread; nothing by default.
  virtual void OnFailed();

 private:
  /// Runs the body, or on the worker's return takes its outcome, and completes the step.
  void Perform(const std::function<void()>& body);
  void Finish(const std::exception* error);
};

/// Reads the content file into the store of the context, which it empties first.
class DeserializeStreamDeployTask final : public ParseContentTask {
 protected:
  std::function<void()> Parse() override;
  void OnFailed() override;
};

/// Binds the store, so that links resolve, and gives it its settings blocks.
class BindSettingsAndContentTask final : public ParseContentTask {
 protected:
  std::function<void()> Parse() override;
};

}  // namespace zavudu
