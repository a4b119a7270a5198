#pragma once

#include <memory>
#include <string>

#include "core/events/global_events_controller.h"
#include "model/money/money_batch.h"
#include "model/schema/money_models.h"

namespace zavudu {

class ISharedModelManager;

struct MoneyChangedEventArgs {
  /// Negative when spent.
  int32_t Value = 0;
  /// The currency's id.
  int32_t Type = 0;
  /// The open analytics event that the change joins; 0 for one of its own.
  int32_t ContinuedEventId = 0;
  int32_t PointId = 0;
  /// The source of the change, such as "TICKET"; mostly empty.
  std::string PointType;
};

/// Raised in every context from inside the command, as soon as the amount has changed.
struct MoneyChangedGlobalEvent : GlobalEvent {
  static inline MoneyChangedEventArgs args;
};

/// The only code that changes money; for commands and new-user hooks. An amount below 1 is reported
/// and changes nothing. Balances saturate.
namespace MoneySharedHelper {

void AddMoney(ISharedModelManager& manager, ContentLink<MoneyEntry> id, int32_t value,
              int32_t continuedEventId = 0, int32_t pointId = 0, const std::string& pointType = {});
void AddMoney(ISharedModelManager& manager, const MoneyValue& value, int32_t pointId = 0,
              const std::string& pointType = {});
void AddMoney(ISharedModelManager& manager, const MoneyBatch& moneyBatch, int32_t pointId = 0,
              const std::string& pointType = {});

/// The balance may go below zero: check `MoneyUtils::IsEnoughMoney` first.
void SpendMoney(ISharedModelManager& manager, ContentLink<MoneyEntry> id, int32_t value,
                int32_t continuedEventId = 0, int32_t pointId = 0,
                const std::string& pointType = {});
void SpendMoney(ISharedModelManager& manager, const MoneyValue& value, int32_t pointId = 0,
                const std::string& pointType = {});
void SpendMoney(ISharedModelManager& manager, const MoneyBatch& moneyBatch, int32_t pointId = 0,
                const std::string& pointType = {});

/// A new entry holds 0 and is `Virgin`.
std::shared_ptr<MoneySharedModel> GetOrAddMoneyModel(ISharedModelManager& manager, int32_t id);

}  // namespace MoneySharedHelper

}  // namespace zavudu
