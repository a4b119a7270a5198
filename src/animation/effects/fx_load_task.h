#pragma once

#include <memory>

#include "core/tasks/task.h"

namespace zavudu {

class ForkHelper;

/// Makes the effects manager's controllers and loads every effect's bundle. Completes when all of
/// the loads have ended, failed or not.
class FXLoadTask final : public AsynchronousTask, public ILoadTask {
 public:
  FXLoadTask();
  ~FXLoadTask() override;

  void Start() override;

 private:
  std::unique_ptr<ForkHelper> fork_;
};

}  // namespace zavudu
