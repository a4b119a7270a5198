#pragma once

#include "core/ownership.h"

namespace zavudu {

class Context;

/// A start-up extension that runs on "Permanent", each time that context is built.
class ExecutorAddon : public Tracked {
 public:
  /// Makes the registered add-ons, which are kept until the next call, and runs their `Execute` in
  /// the registry's order. An exception ends the step.
  static void Awake(Context& context);
  static void DeployLoadedHandler(Context& context);

  /// False skips `Execute` in a context whose `editor` flag is set.
  virtual bool ExecuteInEditMode() const { return true; }
  virtual void Execute(Context&) {}
  /// Runs once the deploy and the saved model are loaded, with the first game state's context.
  virtual void OnDeployLoaded(Context&) {}
};

}  // namespace zavudu
