#pragma once

#include <memory>

#include "core/tasks/task.h"

namespace zavudu {

class ForkHelper;

/// Fetches every scale table that is not yet in the download cache into it, from the package or
/// the content hostings, all at once. Completes when all have ended, failed or not.
class ScaleTablesLoadTask final : public AsynchronousTask, public ILoadTask {
 public:
  ScaleTablesLoadTask();
  ~ScaleTablesLoadTask() override;

  void Start() override;

 private:
  std::unique_ptr<ForkHelper> fork_;
};

}  // namespace zavudu
