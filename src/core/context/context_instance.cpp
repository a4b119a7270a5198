#include "core/context/context_instance.h"

namespace zavudu {

void ContextInstance::Init(Ref<Context> owner) {
  ContextBound::Init(std::move(owner));
  initialized_ = true;
  OnInit();
}

void ContextInstance::Dispose() {
  DisposeSubscriptions();
  OnDispose();
  if (initialized_) DisposeIfInitialized();
}

void SharedObjectWithDisposeFlagCheck::Dispose() {
  SharedObject::Dispose();
  RetireDisposed();
}

void SharedObjectWithDisposeFlagCheck::DisposeSubscriptions() {
  DisposeEntries();
  disposed_ = true;
}

}  // namespace zavudu
