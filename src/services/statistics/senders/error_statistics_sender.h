#pragma once

#include "services/errors/exception_global_event.h"
#include "services/statistics/senders/universal_statistics.h"

namespace zavudu {

/// Turns each error report into an "error" event, except one that such an event causes.
class ErrorStatisticsSender final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override {
    AddDisposable(
        context->events.Subscribe<ExceptionGlobalEvent>(this, &ErrorStatisticsSender::Send));
  }

 private:
  void Send() {
    if (std::exchange(sending_, true)) return;
    SafeInvoke(Action(this, [this] {
      GetSharedObject<UniversalStatistics>()->SendError({ExceptionGlobalEvent::args.title});
    }));
    sending_ = false;
  }

  bool sending_ = false;
};

}  // namespace zavudu
