/*
 * Averages the progress of a group of tasks by weight. Tasks are held by reference and may vanish;
 * their entries stay until `Clear`, so finished work keeps its share of the figure.
 */
#include "core/progress/progress_segment.h"

namespace zavudu {

float ProgressSegment::Entry::Progress() const {
  if (progressable) return progressable->Progress();
  return plain && !plain->IsCompleted() ? 0.0f : 1.0f;
}

void ProgressSegment::AddTask(AsynchronousTask& task) {
  // Checked first, so that a task with finer progress is not reduced to 0 or 1.
  if (auto* progressable = dynamic_cast<IProgressable*>(&task))
    return AddProgressable(*progressable);
  entries_.push_back({task, nullptr, task.Weight()});
}

void ProgressSegment::AddProgressable(IProgressable& progressable) {
  entries_.push_back({nullptr, progressable, progressable.Weight()});
}

void ProgressSegment::Update() {
  float weights = 0;
  float weighted = 0;
  completedTaskAmount = 0;
  for (Entry& entry : entries_) {
    // Refreshed only while the task lives; afterwards the last weight seen still counts.
    if (entry.plain) entry.weight = entry.plain->Weight();
    if (entry.progressable) entry.weight = entry.progressable->Weight();
    // A finished task of weight 0 and a half-done one of weight 0.9 give (0.1 + 0.45) / 1.0 =
    // 0.55.
    const float share = entry.weight == 0 ? defaultTaskWeight : entry.weight;
    weights += share;
    weighted += share * entry.Progress();
    if (entry.Progress() > 0.99f) ++completedTaskAmount;
  }
  totalTaskAmount = static_cast<int>(entries_.size());
  Progress = weights == 0 ? 0 : weighted / weights;
}

void ProgressSegment::Clear() {
  Progress = 0;
  entries_.clear();
}

}  // namespace zavudu
