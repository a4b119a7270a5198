/*
 * Drives the task queues, the fork and the progress bar with tasks whose end the test decides, and
 * reads the order of events from a shared trace. A queue either starts tasks as they are added or,
 * with SetAllowSync(false), waits for Update. Tasks passed by reference stay with the test, so
 * their counters can be read afterwards; tasks made by Emplace belong to the queue, and a Ref to
 * one turns empty once it is released.
 */
#include "core/tasks/task_queue.h"

#include "core/progress/progress_utility.h"
#include "core/tasks/fork_helper.h"
#include "core/tasks/instant_queue.h"
#include "core/tasks/parallel_queue.h"
#include "core/tasks/wait_tasks.h"
#include "support/core/core_test.h"

namespace zavudu::testing {

// Outside the anonymous namespace, so that their names are among the program's symbols.
struct NamedOwner : Tracked {
  void HandleStep() {}
};
void NamedStep() {}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ManualTask : AsynchronousTask {
  void Start() override { ++starts; }
  // Complete comes last because the owning queue may destroy the task inside that call.
  void Finish() { Complete(); }
  void Dispose() override { ++disposals; }
  int starts = 0;
  int disposals = 0;
};

class TasksTest : public CoreTest {
 protected:
  TasksTest() { queue_.SetContext(level_); }

  Action Note(std::string text) {
    return {this, [this, text] { trace_.push_back(text); }};
  }

  Ref<Context> level_ = CreateLevelContext();
  TaskQueue queue_;
  std::vector<std::string> trace_;
};

TEST_F(TasksTest, AQueueRunsOneTaskAtATimeAndReportsEachDrain) {
  ManualTask slow;
  queue_.AllTasksCompleted.Subscribe(Note("drained"));
  queue_.Add(Note("a"));
  queue_.Add(slow);
  queue_.Add(Note("c"));
  // The flag puts "b" ahead of the waiting "c". "a" ended as soon as it was added, which gave the
  // first drain, and slow is now running, so two tasks wait.
  queue_.Add(Note("b"), true);
  queue_.Completed.Subscribe(this, [this] { trace_.push_back("as a task"); });
  queue_.Start();
  EXPECT_EQ(queue_.TaskCount(), 2);

  slow.Complete();
  EXPECT_THAT(trace_, ElementsAre("a", "drained", "b", "c", "drained", "as a task"));
  EXPECT_EQ(slow.disposals, 1);
  EXPECT_EQ(queue_.DebugName.size(), 45u);
}

TEST_F(TasksTest, AnActionTaskNamesItsOwnerAndMethod) {
  NamedOwner owner;
  auto gone = std::make_unique<NamedOwner>();
  const Action dangling(gone.get(), &NamedOwner::HandleStep);
  // The action outlives its owner here. Its name must be that of an empty action, without touching
  // the destroyed object.
  gone.reset();
  const std::pair<Action, std::string> cases[] = {
      {nullptr, "Empty Action Task"},
      {dangling, "Empty Action Task"},
      {{&owner, &NamedOwner::HandleStep}, "Action Task NamedOwner HandleStep"},
      {{&owner, [] {}}, "Action Task NamedOwner lambda"},
      {&NamedStep, "Action Task NamedStep"},
  };
  for (const auto& [action, text] : cases) EXPECT_EQ(ActionTask(action).ToString(), text);
}

TEST_F(TasksTest, WithoutAllowSyncOnlyUpdateAdvances) {
  queue_.Settings.SetAllowSync(false);
  queue_.Add(Note("a"));
  const auto slow = queue_.Emplace<ManualTask>();
  queue_.Add(Note("b"));
  EXPECT_THAT(trace_, IsEmpty());

  // One update runs "a" and goes on to start slow. Completing slow releases it but does not start
  // "b", which needs the next update.
  queue_.Update();
  slow->Complete();
  EXPECT_THAT(trace_, ElementsAre("a"));
  EXPECT_FALSE(slow);
  queue_.Update();
  EXPECT_THAT(trace_, ElementsAre("a", "b"));
}

TEST_F(TasksTest, AThrowingTaskIsReportedAndTheQueueGoesOn) {
  struct FailsToStart : ManualTask {
    void Start() override { throw std::runtime_error("no"); }
  } asynchronous;
  int completions = 0;
  queue_.TaskCompleted.Subscribe(this, [&] { ++completions; });
  queue_.Settings.SetAllowSync(false);
  queue_.Add([] { throw std::runtime_error("boom"); });
  queue_.Add(asynchronous);
  queue_.Add(Note("next"));
  queue_.Update();

  const auto reports = TakeReports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].title, "Action Task lambda");
  EXPECT_EQ(reports[2].data, "Unable to start task FailsToStart /exception: no");
  // Both failed tasks count as completed along with "next"; otherwise anything waiting for the
  // count would hang.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(asynchronous.disposals, 1);
  EXPECT_THAT(trace_, ElementsAre("next"));
}

TEST_F(TasksTest, ATaskMayEndItsContextAndQueueInsideItsOwnCompletion) {
  const Ref<TaskQueue> owned = level_->AddDisposable(std::make_unique<TaskQueue>());
  owned->SetContext(level_);
  auto wait = std::make_unique<WaitFramesTask>(0);
  // The context owns the queue, so this handler destroys the queue while it is still finishing the
  // wait. The task behind it must be disposed without ever starting.
  wait->Completed.Subscribe(this, [this] { level_->Dispose(); });
  owned->Add(std::move(wait));
  ManualTask waiting;
  owned->Add(waiting);

  Step(2);
  EXPECT_FALSE(owned);
  EXPECT_EQ(waiting.starts, 0);
  EXPECT_EQ(waiting.disposals, 1);

  // The fixture's queue is bound to the same ended context, yet it still starts what it is given
  // and releases it on completion.
  queue_.Add(Note("still started"));
  EXPECT_THAT(trace_, ElementsAre("still started"));
  auto late = std::make_unique<ManualTask>();
  const Ref<ManualTask> started = late.get();
  queue_.Add(std::move(late));
  ASSERT_EQ(started->starts, 1);
  started->Finish();
  EXPECT_FALSE(started) << "the disposed queue lets its task go once it has finished";
  EXPECT_THAT(TakeReportKeys(), ElementsAre("MINOR_RUNTIME_ERROR", "MINOR_RUNTIME_ERROR"));
}

TEST_F(TasksTest, AForkCallsBackOnceWhenItsLastTaskCompletes) {
  int announced = 0;
  root_->events.Subscribe<NewLoadTaskEvent>(this, [&] { ++announced; });
  ManualTask done;
  done.Complete();
  ForkHelper fork(level_);
  fork.Finalize(Note("empty"));
  fork.Add(done);
  const Ref<WaitTask> wait = fork.Emplace<WaitTask>(0.0f);
  // Sets the length of the fork: two steps leave it open and the third closes it, since the other
  // two tasks have ended by then.
  fork.Emplace<WaitLoadFramesTask>(2);
  fork.Finalize(Note("done"));

  Step(2);
  EXPECT_THAT(trace_, ElementsAre("empty"));
  Step();
  EXPECT_THAT(trace_, ElementsAre("empty", "done"));
  Step(3);
  EXPECT_EQ(trace_.size(), 2u);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(wait) << "a task that the fork owns is let go once it has completed";
}

TEST_F(TasksTest, AFrameWaitDoesNotCountTheUpdateThatStartedIt) {
  queue_.Emplace<WaitFramesTask>(0);
  queue_.Emplace<WaitFramesTask>(0);
  // The first wait started when it was added and ends in this step. The second starts within the
  // same update, which does not count for it, so it needs another step.
  Step();
  EXPECT_TRUE(queue_.Busy());
  Step();
  EXPECT_FALSE(queue_.Busy());
}

TEST_F(TasksTest, AParallelQueueKeepsToItsLimit) {
  for (const bool allowSync : {true, false}) {
    ParallelQueue parallel;
    parallel.Settings.SetAllowSync(allowSync);
    parallel.AllTasksCompleted.Subscribe(Note("drained"));
    std::array<ManualTask, 3> tasks;
    const auto settle = [&] {
      for (int i = 0; i < 2; ++i) parallel.Update();
    };
    for (ManualTask& task : tasks) parallel.Add(task);
    settle();
    EXPECT_EQ(tasks[1].starts + tasks[2].starts, 1);

    tasks[1].Complete();
    settle();
    EXPECT_EQ(tasks[2].starts, 1);
    tasks[2].Complete();
    EXPECT_THAT(trace_, IsEmpty());
    tasks[0].Complete();
    // Empties the trace as it is read, so the second round of the loop starts clean.
    EXPECT_THAT(std::exchange(trace_, {}), ElementsAre("drained"));
  }
}

TEST_F(TasksTest, AnInstantQueueDoesNotWait) {
  InstantQueue instant;
  instant.AllTasksCompleted.Subscribe(Note("drained"));
  const auto task = instant.Emplace<ManualTask>();
  // The queue reports a drain while the task is still running, but keeps the task alive until it
  // completes.
  EXPECT_THAT(trace_, ElementsAre("drained"));
  task->Complete();
  EXPECT_FALSE(task);
}

TEST_F(TasksTest, ProgressWeighsItsTasksAndRemembersRetiredOnes) {
  struct Bar : ProgressUtility {
  } bar;
  struct Download : ProgressableTask {
    void Start() override { ReportProgress(0.5f); }
  };
  queue_.Settings.SetAllowSync(false);
  const auto plain = queue_.Emplace<ManualTask>();
  bar.AddQueue(queue_);
  queue_.Emplace<Download>();
  queue_.Update();
  plain->Complete();
  queue_.Update();

  // The finished plain task weighs 0.1 and the half-done download weighs 1, so the bar stands at
  // 0.6 / 1.1, about 0.55. Dropping the finished task would give 0.5.
  EXPECT_FLOAT_EQ(bar.Progress(), (0.5f + 0.1f) / 1.1f);
  EXPECT_EQ(bar.completedTaskAmount, 1);
  EXPECT_EQ(bar.totalTaskAmount, 2);
}

}  // namespace
}  // namespace zavudu::testing
