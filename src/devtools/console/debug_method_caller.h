#pragma once

#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/events/event.h"
#include "devtools/console/debug_method_controller.h"
#include "engine/base/tracked.h"

namespace zavudu {

struct DebugMember;
class MethodsHandover;

/// The console's model: one controller per developer method of the registry, in order of sort,
/// type name and method name, and the entries that the screen lists. It asks the registry for the
/// methods, then for their argument providers. The shipped registry answers at once, so the load
/// is complete when the constructor returns; the fallback answers from threads of its own, whose
/// results reach this model in a later frame, on the main thread.
class DebugMethodCaller {
 public:
  explicit DebugMethodCaller(DebugEnvironment environment);
  DebugMethodCaller(const DebugMethodCaller&) = delete;
  DebugMethodCaller& operator=(const DebugMethodCaller&) = delete;

  void Call(const DebugMethodMeta& entry) { entry.controller->Invoke(entry); }
  /// Rebuilds the entries from the providers as they answer now.
  void Link();

  bool Loaded() const { return loaded_; }
  float Progress() const { return progress_; }
  const std::vector<std::unique_ptr<DebugMethodController>>& Methods() const { return methods_; }
  const std::vector<std::unique_ptr<DebugMethodMeta>>& Entries() const { return entries_; }

  Event<> Progressed;

 private:
  using Query = void (DebugMethodCaller::*)();

  /// Starts the next query, or ends the load when none is left.
  void Push();
  template <class Marker>
  void Ask();
  /// Takes the answer of the running query.
  void HandleAnswer();
  void HandleProgress();
  void Enqueue(const std::vector<std::shared_ptr<const DebugMember>>& answered);

  std::vector<std::unique_ptr<DebugMethodController>> methods_;
  std::vector<std::unique_ptr<DebugMethodMeta>> entries_;
  std::vector<std::shared_ptr<const DebugArgumentsProvider>> argumentMethods_;
  std::deque<Query> loadTasks_;
  /// The marker of the running query.
  const std::type_info* asked_ = nullptr;
  int total_ = 0;
  bool loaded_ = false;
  float progress_ = 0;
  DebugEnvironment environment_;
  /// Owns the callbacks that the registry's threads hand over.
  engine::Tracked owner_;
  std::shared_ptr<MethodsHandover> handover_;
};

}  // namespace zavudu
