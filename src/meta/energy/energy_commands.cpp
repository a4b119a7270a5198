/*
 * Keeps energy as an amount of money plus one timestamp, the interact moment, from which restored
 * units are counted. A new user gets the full stock and a first moment. Spending from exactly the
 * maximum restarts that clock, and restoring pays out the whole intervals since the moment and
 * moves it forward.
 */
#include "meta/energy/energy_commands.h"

#include <algorithm>
#include <stdexcept>

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "engine/math/scalar.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/money_models.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

int32_t EnergyInterval(float unitsPerHour) {
  const float perSecond = unitsPerHour / 60.0f / 60.0f;
  const float seconds = 1.0f / perSecond;
  return static_cast<int32_t>(engine::RoundHalfEven(seconds));
}

void UpdateEnergyCommandController::Execute() {
  const RowRef<PlayerEnergySettingsEntry> settings =
      GetContent().GetSettings<PlayerEnergySettingsEntry>();
  if (!settings) return;
  command.gain ? Restore(*settings) : Spend(*settings);
}

void UpdateEnergyCommandController::Restore(const PlayerEnergySettingsEntry& settings) {
  const auto energy = MoneySharedHelper::GetOrAddMoneyModel(Manager(), settings.Money.Id());
  const auto node = Manager().GetNode<PlayerEnergySharedModel>();
  const int32_t now = TimeManager().CurrentTimestamp();
  const int32_t interval = EnergyInterval(settings.EnergyRestoreSpeed);
  const int32_t elapsed = now - node->InteractMoment();
  const int32_t periods = interval > 0 ? elapsed / interval : 0;
  const int32_t room = settings.EnergyMax - energy->Value();
  if (room < 1) throw std::logic_error("The energy is already full");
  // The upper bound keeps a long absence from passing the maximum: 10 periods with room for 3 add
  // 3.
  MoneySharedHelper::AddMoney(Manager(), settings.Money, std::clamp(periods, 1, room));
  // The unfinished part of an interval carries over: at 600 seconds an interval, 1500 elapsed
  // count as 2 periods and the moment becomes 300 seconds ago, so the next unit is due in 300.
  node->SetInteractMoment(now - (elapsed - periods * interval));
}

void UpdateEnergyCommandController::Spend(const PlayerEnergySettingsEntry& settings) {
  const auto energy = MoneySharedHelper::GetOrAddMoneyModel(Manager(), settings.Money.Id());
  // Energy above the maximum was bought or won, so a start spends it like any other unit; the
  // restore clock starts only when the stock drops below the maximum.
  if (energy->Value() == settings.EnergyMax) {
    Manager().GetNode<PlayerEnergySharedModel>()->SetInteractMoment(
        TimeManager().CurrentTimestamp());
  }
  MoneySharedHelper::SpendMoney(Manager(), settings.Money, 1);
}

void PlayerEnergyCreateUserController::Create(Context& context, ISharedModelManager& modelManager) {
  const auto node = modelManager.GetNode<PlayerEnergySharedModel>();
  const RowRef<PlayerEnergySettingsEntry> settings =
      context.content ? context.content->GetSettings<PlayerEnergySettingsEntry>() : nullptr;
  // A moment other than zero marks a user who already has the grant, so a second call adds
  // nothing.
  if (node->InteractMoment() != 0 || !settings) return;
  node->SetInteractMoment(context.GetSharedObject<ITimeManager>()->CurrentTimestamp());
  MoneySharedHelper::AddMoney(modelManager, settings->Money, settings->EnergyMax);
}

}  // namespace zavudu
