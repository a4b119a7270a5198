#pragma once

#include "core/context/disposable.h"
#include "core/context/disposable_owner.h"

namespace zavudu {

/// Base of objects that release their subscriptions and resources all at once; it serves as a plain
/// member too. There is no latch: each `Dispose` releases what was added since the last one.
class DisposableList : public DisposableOwner, public virtual IDisposable {
 public:
  /// The entries in order, then `OnDispose`. An exception from an entry reaches the caller.
  void Dispose() override;

  /// True once `Dispose` has run.
  bool Disposed() const { return disposed_; }

 protected:
  virtual void OnDispose() {}
  void SetDisposed(bool disposed) { disposed_ = disposed; }

 private:
  bool disposed_ = false;
};

/// A callback with the face of a disposable: every `Dispose` calls it.
class DisposableAction : public virtual Tracked, public virtual IDisposable {
 public:
  /// Throws `std::invalid_argument` for an empty callback.
  explicit DisposableAction(Action onDispose);

  void Dispose() override { onDispose_(); }

 private:
  Action onDispose_;
};

}  // namespace zavudu
