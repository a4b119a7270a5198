/*
 * Turns a balance change into a "resource" event that names the event which caused it. Changes
 * without a continued id are sent at once, and the others go to continued_, which the frame update
 * drives.
 */
#include "services/statistics/senders/money_change_sender.h"

#include "engine/math/scalar.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/hub/statistics_controller.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

void MoneyContinuedEventArgs::UpdateEvent(const MoneyContinuedEventArgs& newer) {
  // Just the amount grows: 10 and then 15 give 25, while the initial balance and the causing event
  // stay those of the first change.
  Args.amount = engine::TruncateToInt(static_cast<double>(Args.amount) + newer.Args.amount);
}

void MoneyChangeSender::HandleMoneyChanged() {
  const MoneyChangedEventArgs change = MoneyChangedGlobalEvent::args;
  const double balance = MoneyUtils::GetValue(*sharedModelManager_, change.Type);
  const ContentLink<MoneyEntry> currency = change.Type;
  const MoneyContinuedEventArgs event{
      {.Id = change.ContinuedEventId},
      {change.Value, engine::TruncateToInt(balance - change.Value),
       currency ? EventText(currency->TechTitle) : std::nullopt,
       std::to_string(statisticsController_->LastResourceCommandId)},
      {GetSharedObject<UniversalGameStatistics>(), &UniversalGameStatistics::SendResource}};
  change.ContinuedEventId == 0 ? event.SendEvent() : continued_.AddEvent(event);
}

}  // namespace zavudu
