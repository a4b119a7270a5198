#pragma once

#include "core/ownership.h"

namespace zavudu {

class Context;

/// A start-up extension that runs once for the process, on the root context.
class IPluginLoader : public Tracked {
 public:
  virtual void Execute(Context&) {}
  /// Runs once the deploy and the saved model are loaded, with the first game state's context.
  virtual void OnDeployLoaded(Context&) {}
};

/// Runs the registered plug-in loaders by ascending sort. An exception ends the step.
namespace PluginLoader {

/// Makes the loaders, which are then kept, and calls their `Execute`.
void Load(Context& context);
void OnDeployLoaded(Context& context);

}  // namespace PluginLoader
}  // namespace zavudu
