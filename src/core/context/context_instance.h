#pragma once

#include "core/context/context.h"
#include "core/errors/exc.h"
#include "core/log/log.h"

namespace zavudu {

/// Something that is told its context: a service by its registry, a task by its queue. Inherit it
/// `virtual`.
class IContextInstance {
 public:
  virtual ~IContextInstance() = default;
  virtual void Init(Ref<Context> owner) = 0;
};

/// Remembers the context and looks services up in it: what services and tasks have in common.
class ContextBound : public virtual IContextInstance {
 public:
  void Init(Ref<Context> owner) override { context = std::move(owner); }

  /// See `Context`.
  template <class T>
  Ref<T> GetSharedObject(bool allowLazy = true) const {
    return context->GetSharedObject<T>(allowLazy);
  }
  /// Empty also when the context is gone.
  template <class T>
  Ref<T> TryGetSharedObject() const {
    return context ? context->TryGetSharedObject<T>() : nullptr;
  }

  /// Empty until `Init`.
  Ref<Context> context;
};

/// The base of services.
class ContextInstance : public virtual Tracked, public ContextBound, public virtual IDisposable {
 public:
  /// Stores the context and calls `OnInit`.
  void Init(Ref<Context> owner) override;
  /// Calls `DisposeSubscriptions`, `OnDispose` and, if `Init` has run, `DisposeIfInitialized`.
  void Dispose() override;

 protected:
  virtual void OnInit() {}
  virtual void DisposeIfInitialized() {}
  virtual void OnDispose() {}
  virtual void DisposeSubscriptions() {}

 private:
  bool initialized_ = false;
};

/// A `ContextInstance` with nothing added: the plain base of services.
class SharedObject : public ContextInstance {};

/// A service that owns its subscriptions through `AddDisposable`. It starts in `Initialize`.
class SharedObjectWithDisposeFlagCheck : public SharedObject, public DisposableOwner {
 public:
  void Dispose() override;
  /// True from the end of `DisposeSubscriptions`.
  bool Disposed() const { return disposed_; }

 protected:
  virtual void Initialize() {}
  void OnInit() override { Initialize(); }
  void DisposeSubscriptions() override;

 private:
  bool disposed_ = false;
};

}  // namespace zavudu
