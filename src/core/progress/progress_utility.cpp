/*
 * Feeds tasks from queues into the first segment and merges all segments into one figure. `Update`
 * recomputes the figure and hands a change to `UpdateView`, whose default passes it to
 * `SetProgress`, which tells the listeners. `lastProgress_` is the figure last computed and
 * `progress_` the one last published, so an overriding view may let the second trail the first.
 */
#include "core/progress/progress_utility.h"

namespace zavudu {

void ProgressUtility::AddQueue(ITaskQueue& queue) {
  queue.TaskAdded.Subscribe(this, &ProgressUtility::TryAddTask);
  for (const Ref<ITask>& task : queue.Tasks()) {
    // A listed reference can be empty when its task is gone.
    if (task) TryAddTask(*task);
  }
}

void ProgressUtility::RemoveQueue(ITaskQueue& queue) {
  queue.TaskAdded.Unsubscribe(this, &ProgressUtility::TryAddTask);
}

bool ProgressUtility::TryAddTask(ITask& task) {
  if (auto* progressable = dynamic_cast<IProgressable*>(&task)) {
    AddTask(*progressable);
    return true;
  }
  auto* asynchronous = dynamic_cast<AsynchronousTask*>(&task);
  if (asynchronous) segments_.front().AddTask(*asynchronous);
  return asynchronous != nullptr;
}

void ProgressUtility::AddTask(IProgressable& progressable) {
  progressable.Progressed.Subscribe(this, &ProgressUtility::Update);
  segments_.front().AddProgressable(progressable);
}

void ProgressUtility::Update() {
  float weights = 0;
  float weighted = 0;
  totalTaskAmount = completedTaskAmount = 0;
  for (ProgressSegment& segment : segments_) {
    segment.Update();
    totalTaskAmount += segment.totalTaskAmount;
    completedTaskAmount += segment.completedTaskAmount;
    weights += segment.weight;
    // Segments of weight 1 and 3 at 1.0 and 0.2 give 1.6 / 4 = 0.4. A segment without tasks has
    // progress 0 but still counts with its weight.
    weighted += segment.weight * segment.Progress;
  }
  const float figure = weights == 0 ? 0 : weighted / weights;
  if (std::exchange(lastProgress_, figure) != figure) UpdateView(figure);
}

void ProgressUtility::SetProgress(float progress) {
  if (std::exchange(progress_, progress) != progress) Progressed.SafeInvoke(progress);
}

void ProgressUtility::Clear() {
  // Both are reset, so the next `Update` compares its figure with 0.
  progress_ = lastProgress_ = 0;
  for (ProgressSegment& segment : segments_) segment.Clear();
}

void ProgressUtility::Dispose() {
  // Listeners go first, so none of them hears of later changes.
  Progressed.Clear();
  Clear();
}

}  // namespace zavudu
