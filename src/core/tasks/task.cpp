#include "core/tasks/task.h"

namespace zavudu {

std::string ITask::ToString() const { return TypeName(typeid(*this)); }

void AsynchronousTask::Init(Ref<Context> owner) {
  ContextBound::Init(std::move(owner));
  OnInit();
}

void AsynchronousTask::Complete() {
  isCompleted_ = true;
  try {
    Completed.SafeInvoke(*this);
  } catch (const std::exception& exception) {
    Exc::Report(ExcMap::RUNTIME_ERROR, {}, this, {}, exception);
  }
}

void ProgressableTask::ReportProgress(float progress) {
  progress_ = progress;
  Progressed.SafeInvoke(progress);
}

void SyncTask::Start() {
  try {
    Body();
  } catch (const std::exception& exception) {
    Exc::Report(ExcMap::TASK_ERROR, ToString(), exception);
    Completed.Invoke(*this);
    throw;
  }
  Completed.Invoke(*this);
}

}  // namespace zavudu
