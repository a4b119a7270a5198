#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

/// A unit of work that is started once and raises `Completed` when it is done. Nothing times out.
class ITask : public virtual Tracked, public virtual IDisposable {
 public:
  virtual void Start() = 0;
  /// A queue calls it once the task has completed, or when the queue is cleared.
  void Dispose() override {}
  /// For logs and reports; the name of the class by default.
  virtual std::string ToString() const;

  Event<ITask&> Completed;
};

/// Carries an order for owners that want one; the queues keep the order of adding.
class ISortableTask : public ITask {
 public:
  float Priority = 0;
  int Index = 0;
};

/// A second base that marks loading work: queuing such a task raises `NewLoadTaskEvent`.
class ILoadTask {
 public:
  virtual ~ILoadTask() = default;
};

class IProgressable {
 public:
  virtual ~IProgressable() = default;
  virtual float Weight() const = 0;
  /// From 0 to 1.
  virtual float Progress() const = 0;

  Event<float> Progressed;
};

/// A task that completes when its own code calls `Complete`.
class AsynchronousTask : public ISortableTask, public ContextBound {
 public:
  /// Stores the context and calls `OnInit`.
  void Init(Ref<Context> owner) override;

  /// Raises `Completed`, on every call. The queue then disposes the task and, if it owns it,
  /// retires it; its memory lasts until the frame ends.
  void Complete();
  bool IsCompleted() const { return isCompleted_; }

  /// Drops the handlers of `Completed`.
  virtual void Reset() { Completed.Clear(); }

  /// The task's share of a progress bar; 0 means the bar's default.
  virtual float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

 protected:
  virtual void OnInit() {}

 private:
  float weight_ = 0;
  bool isCompleted_ = false;
};

/// An asynchronous task that tells how far it has come. Its weight is always 1.
class ProgressableTask : public AsynchronousTask, public IProgressable {
 public:
  float Weight() const override { return 1; }
  float Progress() const override { return progress_; }

  std::string Name;

 protected:
  void ReportProgress(float progress);

 private:
  float progress_ = 0;
};

/// A task whose whole work is its `Body`.
class SyncTask : public ISortableTask, public ContextBound {
 public:
  /// Runs `Body` and raises `Completed`. An exception from `Body` is reported as "TASK_ERROR", and
  /// goes on to the caller after `Completed` has been raised.
  void Start() override;

 protected:
  virtual void Body() = 0;
};

/// Calls a callback, which may be empty.
class ActionTask : public SyncTask {
 public:
  explicit ActionTask(Action action = nullptr) : action_(std::move(action)) {}

  /// "Empty Action Task" without a callback (or once its owner is gone); otherwise "Action Task",
  /// the owner's type name when it has one, and the method's name ("lambda" for a lambda).
  std::string ToString() const override;

 protected:
  void Body() override { action_(); }

 private:
  Action action_;
};

}  // namespace zavudu
