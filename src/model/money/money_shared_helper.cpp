/*
 * Changes balances in the player's model and announces each change. The overloads for a value and
 * a batch unpack into the one for a single currency, which checks the amount and hands a signed
 * change to `Change`. That function updates the entry first and raises the global event last, so
 * listeners find the new balance.
 */
#include "model/money/money_shared_helper.h"

#include "foundation/numbers/saturating.h"
#include "foundation/text/format.h"
#include "model/store/shared_model_manager.h"

namespace zavudu::MoneySharedHelper {
namespace {

bool Validate(ContentLink<MoneyEntry> id, int32_t value) {
  if (value > 0) return true;
  Exc::Report(ExcMap::SHARED_OBJECT_ERROR,
              Format("Money value can't be zero or negative: {0} {1}", id, value));
  return false;
}

std::shared_ptr<MoneySharedModel> CreateMoneyModel(const std::string& key, int32_t entryId) {
  auto money = std::make_shared<MoneySharedModel>(key);
  money->SetEntryId(entryId);
  money->SetVirgin(true);
  return money;
}

void Change(ISharedModelManager& manager, MoneyChangedEventArgs change) {
  const auto money = GetOrAddMoneyModel(manager, change.Type);
  // The entry is made on demand, so spending 30 of a currency never held stores -30.
  money->SetValue(SaturatingAdd(money->Value(), change.Value));
  // Only a gain ends the virgin state; spending leaves the flag as it was.
  if (change.Value > 0) money->SetVirgin(false);
  // The arguments are static and shared by all listeners, so they must be filled before the event
  // is raised. The next change overwrites them: a listener that needs them later must copy them.
  MoneyChangedGlobalEvent::args = std::move(change);
  Context::root->InvokeEventInChildren<MoneyChangedGlobalEvent>();
}

}  // namespace

void AddMoney(ISharedModelManager& manager, ContentLink<MoneyEntry> id, int32_t value,
              int32_t continuedEventId, int32_t pointId, const std::string& pointType) {
  if (Validate(id, value)) Change(manager, {value, id.Id(), continuedEventId, pointId, pointType});
}

void AddMoney(ISharedModelManager& manager, const MoneyValue& value, int32_t pointId,
              const std::string& pointType) {
  AddMoney(manager, value.Type(), value.Value, 0, pointId, pointType);
}

void AddMoney(ISharedModelManager& manager, const MoneyBatch& moneyBatch, int32_t pointId,
              const std::string& pointType) {
  // Each currency is a change of its own, with its own event; a batch of three raises three.
  for (const auto& [type, value] : moneyBatch.Values) AddMoney(manager, value, pointId, pointType);
}

void SpendMoney(ISharedModelManager& manager, ContentLink<MoneyEntry> id, int32_t value,
                int32_t continuedEventId, int32_t pointId, const std::string& pointType) {
  // The check comes first, so `value` is at least 1 and its negation can't overflow.
  if (Validate(id, value)) Change(manager, {-value, id.Id(), continuedEventId, pointId, pointType});
}

void SpendMoney(ISharedModelManager& manager, const MoneyValue& value, int32_t pointId,
                const std::string& pointType) {
  SpendMoney(manager, value.Type(), value.Value, 0, pointId, pointType);
}

void SpendMoney(ISharedModelManager& manager, const MoneyBatch& moneyBatch, int32_t pointId,
                const std::string& pointType) {
  for (const auto& [type, value] : moneyBatch.Values)
    SpendMoney(manager, value, pointId, pointType);
}

std::shared_ptr<MoneySharedModel> GetOrAddMoneyModel(ISharedModelManager& manager, int32_t id) {
  // Entries are keyed by the id as decimal text, so currency 5 is found under "5".
  return manager.GetNodes<MoneySharedModel>().GetOrAddNew(
      std::to_string(id), [id](const std::string& key) { return CreateMoneyModel(key, id); });
}

}  // namespace zavudu::MoneySharedHelper
