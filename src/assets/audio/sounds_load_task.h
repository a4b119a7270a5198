#pragma once

#include <memory>

#include "core/tasks/fork_helper.h"
#include "core/tasks/task.h"

namespace zavudu {

/// Loads every sound and music clip at start-up, and completes once each request has ended,
/// whether its file loaded or failed.
class SoundsLoadTask final : public AsynchronousTask, public ILoadTask {
 public:
  void Start() override;

 private:
  std::unique_ptr<ForkHelper> fork_;
};

}  // namespace zavudu
