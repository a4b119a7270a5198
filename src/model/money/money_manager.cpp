/*
 * Subscribes to the value change of each money entry, present or added later, and passes them all
 * on through one event.
 */
#include "model/money/money_manager.h"

#include "model/store/shared_model_manager.h"

namespace zavudu {

void MoneyManager::Initialize() {
  auto& moneyMap = GetSharedObject<ISharedModelManager>()->GetNodes<MoneySharedModel>();
  AddDisposable(moneyMap.ManageNowAndNew(this, &Self::HandleMoneyMapModified));
}

void MoneyManager::HandleMoneyMapModified(const std::shared_ptr<MoneySharedModel>& value,
                                          bool removed) {
  // A removal is ignored here: it adds no subscription.
  if (!removed)
    AddDisposable(value->ValueChangedEvent().Subscribe(this, &Self::HandleValueChanged));
}

}  // namespace zavudu
