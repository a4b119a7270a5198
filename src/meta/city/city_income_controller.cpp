/*
 * Works out how fast the current city earns, how much it can hold and how much is ready to
 * collect. Update caches the city's row and its price groups, and the getters combine these with
 * the units paid into each building, read afresh on every call. Income is not ticked: it is
 * derived from the banked amount and the time since the last interaction, so it also grows while
 * nothing runs.
 */
#include "meta/city/city_income_controller.h"

#include <algorithm>
#include <charconv>

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "engine/math/scalar.h"
#include "foundation/collections/list_utils.h"
#include "meta/city/city_commands.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/city_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

namespace {

constexpr float kSecondsPerHour = 3600;

// Accepts a key only when the whole of it is a number that fits: "12" gives 12, while "12a", "-1"
// and an empty key give none.
std::optional<size_t> GroupIndex(const ModelText& text) {
  if (!text) return std::nullopt;
  const std::string& key = *text;
  size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return index;
}

}  // namespace

void CityIncomeController::Initialize() {
  modelManager_ = GetSharedObject<ISharedModelManager>();
  timeManager_ = GetSharedObject<ITimeManager>();
  const auto commands = GetSharedObject<ISharedCommandsManager>();
  AddDisposable(commands->AddCommandHandler<GoToCityCommand>(this, [this] { Update(); }));
  Update();
  // A moment of 0 means that the income clock has never started. Going to city 0 sets it to a
  // non-zero value, so a later start does not send the player back there.
  if (modelManager_->GetNode<CitySharedModel>()->InteractMoment() == 0) {
    commands->Add(GoToCityCommand{.cityIndex = 0});
  }
}

void CityIncomeController::Update() {
  // Reset first, so that an early return leaves no row of a former city behind; the getters then
  // answer 0.
  entry_ = nullptr;
  prices_.clear();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  const std::vector<RowRef<CityEntry>>& cities = content->GetSorted<CityEntry>();
  if (cities.empty()) return;
  const int32_t index = modelManager_->GetNode<CitySharedModel>()->CityIndex();
  entry_ = GetSafe(cities, index, cities.front());
  prices_ = SplitPriceGroups(entry_->BuildingPrice.Items());
}

const PriceGroup* CityIncomeController::GroupOf(const CityProgressSharedModel& entry) const {
  const std::optional<size_t> index = GroupIndex(entry.Key());
  return index && *index < prices_.size() ? &prices_[*index] : nullptr;
}

RowRef<BuildingPriceEntry> CityIncomeController::GetCurrentEntryForIncome(
    const CityProgressSharedModel& entry) const {
  const PriceGroup* group = GroupOf(entry);
  if (!group) return nullptr;
  // Levels count from 1 and rows from 0: level 2 takes row 1, and level 0 earns nothing.
  const int32_t level = LevelFromUnits(*group, entry.Invest());
  return level > 0 ? (*group)[level - 1] : nullptr;
}

std::vector<RowRef<BuildingPriceEntry>> CityIncomeController::IncomeRows() const {
  std::vector<RowRef<BuildingPriceEntry>> rows;
  for (const auto& [key, entry] : modelManager_->GetNodes<CityProgressSharedModel>()) {
    if (RowRef<BuildingPriceEntry> row = GetCurrentEntryForIncome(*entry)) rows.push_back(row);
  }
  return rows;
}

int32_t CityIncomeController::GetIncomeSpeedPerHour() const {
  if (!entry_) return 0;
  // Each building adds just the row of its reached level, so a row's Income has to hold the total
  // for that level and not the step from the one before.
  int32_t rate = entry_->Income;
  for (const RowRef<BuildingPriceEntry>& row : IncomeRows()) rate += row->Income;
  return rate;
}

int32_t CityIncomeController::GetCurrentCap() const {
  if (!entry_) return 0;
  int32_t cap = entry_->Cap;
  for (const RowRef<BuildingPriceEntry>& row : IncomeRows()) cap += row->AddCap;
  return cap;
}

int32_t CityIncomeController::GetMaxCap() const {
  if (!entry_) return 0;
  int32_t cap = entry_->Cap;
  // Takes the last row alone, for the same reason: AddCap values of 10, 20 and 40 add 40, not 70.
  for (const PriceGroup& group : prices_) {
    if (!group.empty()) cap += group.back()->AddCap;
  }
  return cap;
}

int32_t CityIncomeController::GetCurrentIncomeCapped() const {
  if (!entry_) return 0;
  const auto city = modelManager_->GetNode<CitySharedModel>();
  // Widened before subtracting, and held at 0 when the clock stands earlier than the stored
  // moment.
  const int64_t elapsed = std::max<int64_t>(
      0, int64_t{timeManager_->CurrentTimestamp()} - int64_t{city->InteractMoment()});
  // At 120 an hour, 900 seconds accrue 30; with 50 in the bank and a cap of 70, the result is 70.
  const float accrued =
      static_cast<float>(elapsed) / kSecondsPerHour * static_cast<float>(GetIncomeSpeedPerHour());
  // Capped before the conversion, so that a long absence cannot overflow the integer.
  const double total = static_cast<double>(city->Income()) + engine::RoundHalfEven(accrued);
  return engine::RoundToInt(std::min(static_cast<double>(GetCurrentCap()), total));
}

float CityIncomeController::GetProgressCurrentCap() const {
  const int32_t cap = GetCurrentCap();
  return cap > 0 ? static_cast<float>(GetCurrentIncomeCapped()) / static_cast<float>(cap) : 0;
}

void CityIncomeController::CollectIncome() {
  GetSharedObject<ISharedCommandsManager>()->Add(CollectCityIncomeCommand{});
}

}  // namespace zavudu
