/*
 * Answers what the player has, whether it covers a price and what is missing, and shortens numbers
 * for labels. The questions read the model without adding entries, and the batch versions ask the
 * single-currency ones for each currency.
 */
#include "model/money/money_utils.h"

#include <algorithm>

#include "foundation/numbers/saturating.h"
#include "foundation/text/format.h"
#include "model/store/shared_model_manager.h"

namespace zavudu::MoneyUtils {
namespace {

std::string Abbreviate(int64_t tenths, const char* unit) {
  // Drops a zero tenth: 20 tenths give "2K", 11 give "1.1K".
  if (tenths % 10 == 0) return Format("{0}{1}", tenths / 10, unit);
  return Format("{0}.{1}{2}", tenths / 10, tenths % 10, unit);
}

}  // namespace

std::shared_ptr<MoneySharedModel> TryGetMoney(const ISharedModelManager& manager, int32_t id) {
  return manager.GetNode<MoneySharedModel>(id);
}

int32_t GetValue(const ISharedModelManager& manager, int32_t moneyType) {
  const auto money = TryGetMoney(manager, moneyType);
  return money ? money->Value() : 0;
}

bool IsEnoughMoney(const ISharedModelManager& manager, int32_t moneyType, int32_t moneyAmount) {
  const auto money = TryGetMoney(manager, moneyType);
  return money && money->Value() >= moneyAmount;
}

bool IsEnoughMoney(const ISharedModelManager& manager, const MoneyValue& moneyValue) {
  return IsEnoughMoney(manager, moneyValue.Type(), moneyValue.Value);
}

bool IsEnoughMoney(const ISharedModelManager& manager, const MoneyBatch& price) {
  // An empty price has nothing to fail on, so it is always affordable.
  return std::ranges::all_of(
      price.Values, [&](const auto& entry) { return IsEnoughMoney(manager, entry.second); });
}

int32_t GetMoneyRequired(const ISharedModelManager& manager, const MoneyValue& price) {
  // A price of 100 against 30 lacks 70. A balance of -20 raises the need to 120, since the debt
  // counts too.
  return std::max(0, SaturatingSubtract(price.Value, GetValue(manager, price.Type())));
}

MoneyBatch GetMoneyRequired(const ISharedModelManager& manager, const MoneyBatch& price) {
  MoneyBatch required;
  // `Add` ignores 0, so currencies that are covered don't appear in the result.
  for (const auto& [type, money] : price.Values)
    required.Add(money.link, GetMoneyRequired(manager, money));
  return required;
}

std::string FormatNumber(int64_t num) {
  if (num >= 1'000'000) return Abbreviate(num / 100'000, "M");
  // Integer division cuts the rest off: 999,999 becomes 9,999 tenths and shows "999.9K", not
  // "1000K". Negative numbers miss both limits and are written in full.
  if (num >= 1'000) return Abbreviate(num / 100, "K");
  return Format("{0:N0}", num);
}

}  // namespace zavudu::MoneyUtils
