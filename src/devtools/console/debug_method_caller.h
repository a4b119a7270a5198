#pragma once

#include <memory>
#include <vector>

#include "core/events/event.h"
#include "devtools/console/debug_method_controller.h"

namespace zavudu {

/// The console's model: one controller per developer method of the registry, in order of sort,
/// type name and method name, and the entries that the screen lists. The registry answers at
/// once, so the load is complete when the constructor returns.
class DebugMethodCaller {
 public:
  explicit DebugMethodCaller(DebugEnvironment environment);

  void Call(const DebugMethodMeta& entry) { entry.controller->Invoke(entry); }
  /// Rebuilds the entries from the providers as they answer now.
  void Link();

  bool Loaded() const { return loaded_; }
  float Progress() const { return progress_; }
  const std::vector<std::unique_ptr<DebugMethodController>>& Methods() const { return methods_; }
  const std::vector<std::unique_ptr<DebugMethodMeta>>& Entries() const { return entries_; }

  Event<> Progressed;

 private:
  void Enqueue();

  std::vector<std::unique_ptr<DebugMethodController>> methods_;
  std::vector<std::unique_ptr<DebugMethodMeta>> entries_;
  std::vector<std::shared_ptr<const DebugArgumentsProvider>> argumentMethods_;
  bool loaded_ = false;
  float progress_ = 0;
  DebugEnvironment environment_;
};

}  // namespace zavudu
