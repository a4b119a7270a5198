/*
 * Carries out the commands that change a city's progress and income. Units paid in live in
 * CityProgressSharedModel nodes, one per building key, while CitySharedModel holds the banked
 * income and the moment from which new income accrues. Investing and changing city both end in
 * Interact, which writes those two fields together; collecting empties the bank and restarts the
 * moment itself.
 */
#include "meta/city/city_commands.h"

#include <algorithm>

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "meta/city/building_model.h"
#include "meta/city/city_income_controller.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/city_models.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

// The price found here is kept in price_ for Execute, so paying into a single building relies on
// this having run first. Without a building id nothing is spent, so there is no price to check.
bool InvestInBuildingCommandController::Validate(ExceptionArgs& exception) {
  if (command.BuildingId.empty()) return true;
  const RowRef<ZavuduBuildingSettingsEntry> settings =
      GetContent().GetSettings<ZavuduBuildingSettingsEntry>();
  if (!settings || settings->MoneyType.Id() == 0) {
    return Refuse(exception, "Money type for building is not set in ZavuduBuildingSettings",
                  "CONTENT_MISSING_DATA");
  }
  price_ = MoneyValue(settings->MoneyType.Id(), 1);
  if (MoneyUtils::IsEnoughMoney(Manager(), price_)) return true;
  return Refuse(exception,
                Format("Not enough money to buy item building: {0}",
                       MoneyUtils::GetMoneyRequired(Manager(), price_)),
                "CONTENT_MISSING_DATA");
}

void InvestInBuildingCommandController::Execute() {
  auto& map = Manager().GetNodes<CityProgressSharedModel>();
  if (!command.BuildingId.empty()) {
    const auto entry = Manager().GetOrAddNode<CityProgressSharedModel>(command.BuildingId);
    entry->SetInvest(entry->Invest() + 1);
    MoneySharedHelper::SpendMoney(Manager(), price_);
  } else {
    // Starting from an empty map lets SetInvest below write whole amounts. With 10 units and
    // buildings that have 4, 3 and 5 left to pay, they receive 4, 3 and 3.
    map.Clear();
    int32_t left = command.value;
    for (BuildingModel* building : command.buildings) {
      const int32_t units = std::min(left, building->GetTotalPriceLeft(nullptr));
      left -= units;
      if (units <= 0) continue;
      // The key is the building's index in decimal; CityIncomeController parses it back to find
      // the price group.
      Manager()
          .GetOrAddNode<CityProgressSharedModel>(std::to_string(building->index))
          ->SetInvest(units);
    }
  }
  SharedCityUtils::Interact(*this);
}

void CollectCityIncomeCommandController::Execute() {
  const auto city = Manager().GetNode<CitySharedModel>();
  if (city->InteractMoment() == 0) {
    city->SetInteractMoment(TimeManager().CurrentTimestamp());
    return;
  }
  const Ref<CityIncomeController> income = GetContext().TryGetSharedObject<CityIncomeController>();
  const int32_t collectable = income ? income->GetCurrentIncomeCapped() : 0;
  // Leaving before the writes keeps the clock running. With an empty bank and a rate of 10 an
  // hour, 60 seconds accrue 0.17, which rounds to 0, yet that time still counts towards the next
  // attempt.
  if (collectable <= 0) return;
  city->SetIncome(0);
  city->SetInteractMoment(TimeManager().CurrentTimestamp());
  const RowRef<ZavuduBuildingSettingsEntry> settings =
      GetContent().GetSettings<ZavuduBuildingSettingsEntry>();
  if (settings) MoneySharedHelper::AddMoney(Manager(), settings->IncomeType, collectable);
}

void GoToCityCommandCommandController::Execute() {
  const auto city = Manager().GetNode<CitySharedModel>();
  city->SetFirstEntry(1);
  city->SetCityIndex(command.cityIndex);
  Manager().GetNodes<CityProgressSharedModel>().Clear();
  SharedCityUtils::Interact(*this);
  // Has to follow Interact, which sets the moment to now. A moment of 1 makes the elapsed time so
  // long that income runs up to the cap, and being non-zero it also counts as a started clock.
  if (command.cityIndex == 0) city->SetInteractMoment(1);
}

void GlazeUponCommandCommandController::Execute() {
  const auto city = Manager().GetNode<CitySharedModel>();
  if (city->FirstEntry() == 1 && city->CityIndex() == 0) {
    const RowRef<ZavuduBuildingSettingsEntry> settings =
        GetContent().GetSettings<ZavuduBuildingSettingsEntry>();
    if (settings && settings->FirstTimeReward) {
      MoneySharedHelper::AddMoney(Manager(), MoneyBatch(settings->FirstTimeReward.Entry()));
    }
  }
  // Cleared after the check above, so repeating the command grants no second reward until
  // GoToCityCommand sets the flag again.
  city->SetFirstEntry(0);
}

namespace SharedCityUtils {

void Interact(ISharedCommandController& controller) {
  const auto city = controller.Manager().GetNode<CitySharedModel>();
  const Ref<CityIncomeController> income =
      controller.GetContext().TryGetSharedObject<CityIncomeController>();
  // The amount depends on the time since the old moment, so it is read before the moment moves.
  if (income) city->SetIncome(income->GetCurrentIncomeCapped());
  city->SetInteractMoment(controller.TimeManager().CurrentTimestamp());
}

std::pair<int32_t, int32_t> GetCityProgress(Context& context, const CityEntry& city) {
  int32_t price = 0;
  for (const RowRef<BuildingPriceEntry>& row : city.BuildingPrice) price += row->PriceHummer;
  int32_t invested = 0;
  const auto manager = context.GetSharedObject<ISharedModelManager>();
  for (const auto& [key, entry] : manager->GetNodes<CityProgressSharedModel>()) {
    invested += entry->Invest();
  }
  return {price, invested};
}

}  // namespace SharedCityUtils
}  // namespace zavudu
