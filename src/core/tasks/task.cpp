#include "core/tasks/task.h"

#include "core/errors/stack_trace_utils.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

/// "HandleLoaded" for "zavudu.ScenesManager.HandleLoaded(int)".
std::string MethodName(const Action& action) {
  const std::string function = StackTraceUtils::FunctionName(action.Entry());
  if (function.empty()) return "lambda";
  const std::string qualified = function.substr(0, function.find('('));
  const size_t scope = qualified.rfind('.');
  return scope == std::string::npos ? qualified : qualified.substr(scope + 1);
}

}  // namespace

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

std::string ActionTask::ToString() const {
  if (!action_) return "Empty Action Task";
  const std::type_info* owner = action_.OwnerType();
  if (!owner) return "Action Task " + MethodName(action_);
  return Format("Action Task {0} {1}", TypeName(*owner), MethodName(action_));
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
