#pragma once

#include <memory>
#include <string>

#include "model/money/money_batch.h"
#include "model/schema/money_models.h"

namespace zavudu {

class ISharedModelManager;

/// Questions about the player's money.
namespace MoneyUtils {

/// Null when the player has no entry for the currency.
std::shared_ptr<MoneySharedModel> TryGetMoney(const ISharedModelManager& manager, int32_t id);
/// 0 without an entry.
int32_t GetValue(const ISharedModelManager& manager, int32_t moneyType);

/// Without an entry for the currency not even 0 of it is there.
bool IsEnoughMoney(const ISharedModelManager& manager, int32_t moneyType, int32_t moneyAmount);
bool IsEnoughMoney(const ISharedModelManager& manager, const MoneyValue& moneyValue);
bool IsEnoughMoney(const ISharedModelManager& manager, const MoneyBatch& price);

/// What the player lacks to pay; 0 or an empty batch when he has enough.
int32_t GetMoneyRequired(const ISharedModelManager& manager, const MoneyValue& price);
MoneyBatch GetMoneyRequired(const ISharedModelManager& manager, const MoneyBatch& price);

/// For labels: "999", "1.1K", "123.4M", "-1,500". It never rounds up.
std::string FormatNumber(int64_t num);

}  // namespace MoneyUtils

}  // namespace zavudu
