#include <algorithm>

#include "assets/files/file_holder.h"
#include "assets/files/local/files_loading_settings.h"
#include "assets/graphics/render_hierarchy_args.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "core/tasks/abstract_task_queue.h"

namespace zavudu {
namespace {

namespace Steps = RenderHierarchySteps;

// The queued steps. An engine bundle is unpacked in memory, so a load from it is done at once
// in either loading mode.

class InstantiateStep1GetMetaTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;
  std::string ToString() const override { return ITask::ToString() + " " + args_.ToString(); }

 private:
  void Work() override { Steps::GetMeta(args_); }
};

class InstantiateStep2GetMetaTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override {
    if (args_.assetBundle) Steps::LoadMetaText(args_);
  }
};

class InstantiateStep3FindTemplateTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override { Steps::FindTemplate(args_); }
};

class InstantiateStep4LoadAssetTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override { Steps::LoadTemplate(args_); }
};

class InstantiateStep5ReadMetaTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override { Steps::ReadMeta(args_); }
};

class InstantiateStep6InstantiateTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override { Steps::InstantiateTemplate(args_); }
};

/// Hands the instance, or null, to the callback.
class InstantiateStep7RestoreMaterialsTask final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;

 private:
  void Work() override {
    Steps::Restore(args_);
    if (auto callback = std::exchange(args_.callback, nullptr)) SafeInvoke(callback, args_.result);
  }
};

std::vector<std::shared_ptr<RenderHierarchyArgs>>& ArgsInUse() {
  static std::vector<std::shared_ptr<RenderHierarchyArgs>> inUse;
  return inUse;
}

/// Clears the args and gives them back to their pool; nothing when they are not out.
void ReleaseArgs(RenderHierarchyArgs& args) {
  auto& inUse = ArgsInUse();
  const auto found =
      std::ranges::find_if(inUse, [&](const auto& out) { return out.get() == &args; });
  if (found == inUse.end()) return;
  std::shared_ptr<RenderHierarchyArgs> released = std::move(*found);
  inUse.erase(found);
  released->Clear();
  if (released->pool) released->pool->Release(std::move(released));
}

/// Clears the args. They go back to the pool when the queue disposes this step, which it does
/// once the step has completed and also when it is cleared first; until then a handler of the
/// completion that queues another instantiation gets other args.
class InstantiateStep8ReleaseArgs final : public RenderHierarchyStepTask {
 public:
  using RenderHierarchyStepTask::RenderHierarchyStepTask;
  void Dispose() override { ReleaseArgs(args_); }

 private:
  void Work() override { args_.Clear(); }
};

AutoObjectPool<RenderHierarchyArgs>& ArgsPool() {
  static AutoObjectPool<RenderHierarchyArgs> pool;
  return pool;
}

}  // namespace

RenderHierarchyArgs::RenderHierarchyArgs()
    : tasks{std::make_unique<InstantiateStep1GetMetaTask>(*this),
            std::make_unique<InstantiateStep2GetMetaTask>(*this),
            std::make_unique<InstantiateStep3FindTemplateTask>(*this),
            std::make_unique<InstantiateStep4LoadAssetTask>(*this),
            std::make_unique<InstantiateStep5ReadMetaTask>(*this),
            std::make_unique<InstantiateStep6InstantiateTask>(*this),
            std::make_unique<InstantiateStep7RestoreMaterialsTask>(*this),
            std::make_unique<InstantiateStep8ReleaseArgs>(*this)} {}

void RenderHierarchyStepTask::Start() {
  Work();
  Completed.SafeInvoke(*this);
}

namespace RenderHierarchyUtils {

std::shared_ptr<RenderHierarchyArgs> GetArgs() { return ArgsPool().Get(); }

void TryInstantiateInQueue(ITaskQueue& queue, FileHolder* holder,
                           Delegate<void(engine::SceneObject*)> callback, float priority,
                           const std::string& nameTag, const IRenderHierarchyParser* parser) {
  if (!holder || (!holder->loadedAssetBundle && !holder->bundle.has_value())) {
    return SafeInvoke(callback, nullptr);
  }
  std::shared_ptr<RenderHierarchyArgs> args = GetArgs();
  args->priority = priority;
  args->synchronous = FilesLoadingSettings::Mode() != LoadingMode::AsyncSoft;
  args->SetFile(holder);
  args->callback = std::move(callback);
  args->pool = &ArgsPool();
  args->customParser = parser;
  args->nameTag = nameTag;
  ArgsInUse().push_back(args);
  for (const auto& step : args->tasks) {
    step->Priority = priority;
    queue.Add(*step);
  }
}

}  // namespace RenderHierarchyUtils
}  // namespace zavudu
