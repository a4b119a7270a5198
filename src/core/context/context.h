#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context/disposable.h"
#include "core/context/disposable_owner.h"
#include "core/context/shared.h"
#include "core/events/global_events_controller.h"

namespace zavudu {

class Content;
class IAssemblyScanner;

/// Raised on a context's own bus as it starts to dispose.
struct ContextDisposed : GlobalEvent {};

/// A named node of the tree in which everything long-lived has its place: the root "Eternal", its
/// child "Permanent", and one below that for each level. Main thread only.
class Context final : public DisposableOwner, public virtual IDisposable {
 public:
  /// Set by start-up.
  static inline Ref<Context> root;

  /// A root. Without a scanner it has an empty type registry.
  explicit Context(std::string name, std::shared_ptr<Content> content = nullptr,
                   std::shared_ptr<IAssemblyScanner> scanner = nullptr);
  ~Context() override;

  /// The child is owned by this context, and shares its content store and scanner unless given its
  /// own. It is gone once it has been disposed.
  Ref<Context> CreateChild(std::string name, std::shared_ptr<Content> content = nullptr,
                           std::shared_ptr<IAssemblyScanner> scanner = nullptr);
  /// Null for a root.
  Context* Parent() const { return parent_.Get(); }

  /// The service of this context or of its nearest ancestor. On a miss it is created here, unless
  /// `allowLazy` is off or `T` is an interface (which is reported): then the answer is empty.
  template <class T>
  Ref<T> GetSharedObject(bool allowLazy = true) {
    return dynamic_cast<T*>(GetSharedObject(ServiceType::Of<T>(), allowLazy));
  }
  Tracked* GetSharedObject(const ServiceType& service, bool allowLazy = true);

  /// The same search; never creates.
  template <class T>
  Ref<T> TryGetSharedObject() const {
    return dynamic_cast<T*>(FindUpwards(typeid(T)));
  }

  /// The ancestors only, nearest first.
  template <class T>
  Ref<T> TryFindServiceInParents() const {
    return parent_ ? parent_->TryGetSharedObject<T>() : nullptr;
  }

  /// This context, then its descendants depth first. For developer tools.
  template <class T>
  Ref<T> TryFindServiceDebug() const {
    return dynamic_cast<T*>(TryFindServiceInChildrenDebug(typeid(T)));
  }
  Tracked* TryFindServiceInChildrenDebug(const std::type_info& type) const;

  /// The first of that name among this context and its descendants, depth first.
  Ref<Context> TryFindContext(std::string_view wanted);
  /// The first content store in the same order; null when there is none.
  std::shared_ptr<Content> FindContent() const;

  /// Raises `T` on the subtree (children before their parents) with `fallDown`, then here, then on
  /// the ancestors with `bubbleUp`. Siblings are never reached.
  template <BusEvent T>
  void InvokeEvent(bool bubbleUp, bool fallDown) {
    InvokeEvent([](GlobalEventsController& bus) { bus.Invoke<T>(); }, bubbleUp, fallDown);
  }
  template <BusEvent T>
  void InvokeEventInChildren() {
    InvokeEvent<T>(false, true);
  }
  template <BusEvent T>
  void InvokeEventInParents() {
    InvokeEvent<T>(true, false);
  }

  /// Raises `ContextDisposed`; disposes the children, the disposables, the services and the bus, in
  /// that order; and leaves the parent. It may be called from one of the context's own handlers.
  void Dispose() override;

  /// "Context Permanent child of Eternal".
  std::string ToString() const;

  Shared shared{*this};
  GlobalEventsController events;
  /// The type registry; never null.
  std::shared_ptr<IAssemblyScanner> assemblyScanner;
  std::string name;
  /// Inherited by children; turns the strict checks off.
  bool editor = false;
  /// Set at the very end of disposal.
  bool disposed = false;
  /// May be null.
  std::shared_ptr<Content> content;

 private:
  Tracked* FindUpwards(const std::type_info& type) const;
  void InvokeEvent(void (*raise)(GlobalEventsController&), bool bubbleUp, bool fallDown);
  /// A copy, for walks during which handlers may add or dispose children.
  std::vector<Ref<Context>> Children() const;
  void DisposeOwnDisposables();
  void Disown(const Context& child);

  std::vector<std::unique_ptr<Context>> children_;
  Ref<Context> parent_;
  bool disposing_ = false;
};

}  // namespace zavudu
