#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "model/schema/money_models.h"

namespace zavudu {

/// One event for the balance of every currency, also of those that get their entry later.
class MoneyManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Raised after the command that made the change.
  Event<const MoneyValueChangedArgs&> OnMoneyModelChanged;

 private:
  using Self = MoneyManager;

  void Initialize() override;
  void HandleMoneyMapModified(const std::shared_ptr<MoneySharedModel>& value, bool removed);
  void HandleValueChanged(const MoneyValueChangedArgs& args) { OnMoneyModelChanged.Invoke(args); }
};

}  // namespace zavudu
