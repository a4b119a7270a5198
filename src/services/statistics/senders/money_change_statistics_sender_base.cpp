/*
 * Wires a balance reporter to the money and frame events, leaving the handling to the derived
 * class.
 */
#include "services/statistics/senders/money_change_statistics_sender_base.h"

#include "core/time/engine_events.h"
#include "model/money/money_shared_helper.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/hub/statistics_controller.h"

namespace zavudu {

void MoneyChangeStatisticsSenderBase::Initialize() {
  // Both references are set before subscribing, because the derived handlers use them.
  sharedModelManager_ = GetSharedObject<ISharedModelManager>(false);
  statisticsController_ = GetSharedObject<StatisticsController>(false);
  AddDisposables(
      context->events.Subscribe<MoneyChangedGlobalEvent>(this, [this] { HandleMoneyChanged(); }),
      context->events.Subscribe<EngineUpdateEvent>(this, [this] { HandleUpdate(); }));
  OnInitialized();
}

}  // namespace zavudu
