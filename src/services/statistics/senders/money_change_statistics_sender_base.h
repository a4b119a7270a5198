#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

class ISharedModelManager;
class StatisticsController;

/// The base of the services that report changes of a balance. At initialisation it takes the model
/// store and the hub, subscribes `HandleMoneyChanged` to `MoneyChangedGlobalEvent` and then
/// `HandleUpdate` to the frame event, and calls `OnInitialized` last. All three do nothing here.
class MoneyChangeStatisticsSenderBase : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() final;

  virtual void OnInitialized() {}
  virtual void HandleMoneyChanged() {}
  virtual void HandleUpdate() {}

  /// Both looked up without creating them; empty when the context has none.
  Ref<ISharedModelManager> sharedModelManager_;
  Ref<StatisticsController> statisticsController_;
};

}  // namespace zavudu
