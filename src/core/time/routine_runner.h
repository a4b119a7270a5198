#pragma once

#include "core/context/context_instance.h"
#include "engine/loop/routine.h"

namespace zavudu {

/// Runs routines until its context ends. A routine that uses an object which may end sooner belongs
/// to that object instead: see `engine::StartRoutine`.
class RoutineRunner : public ContextInstance {
 public:
  Ref<engine::RunningRoutine> Run(engine::Routine routine) {
    return engine::StartRoutine(routines_, std::move(routine));
  }
  /// Nothing when the routine has ended.
  void Stop(const Ref<engine::RunningRoutine>& routine) {
    if (routine) routine->Stop();
  }

 protected:
  void DisposeIfInitialized() override { routines_.MarkGone(); }

 private:
  Tracked routines_;
};

}  // namespace zavudu
