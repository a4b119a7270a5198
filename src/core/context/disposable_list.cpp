#include "core/context/disposable_list.h"

#include <stdexcept>

namespace zavudu {

void DisposableList::Dispose() {
  DisposeEntries();
  OnDispose();
  disposed_ = true;
  RetireDisposed();
}

DisposableAction::DisposableAction(Action onDispose) : onDispose_(std::move(onDispose)) {
  if (!onDispose_) throw std::invalid_argument("onDispose");
}

}  // namespace zavudu
