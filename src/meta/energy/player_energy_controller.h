#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/context/context_instance.h"
#include "engine/math/vector.h"
#include "gameplay/states/level_context.h"
#include "tables/row_types.h"

namespace zavudu {

class ISharedCommandsManager;
class ISharedModelManager;
class ITimeManager;
struct MoneySharedModel;
struct PlayerEnergySharedModel;

/// The energy that starting a chapter costs: restored by time up to the maximum, one unit at each
/// interval, also for the time the game was closed. Made in every level; inert without the
/// "player_energy_settings" row.
class PlayerEnergyController final : public SharedObjectWithDisposeFlagCheck,
                                     public ILevelContextObject {
 public:
  /// Seconds until the next unit; negative when overdue.
  int32_t TimeLeftNext() const;
  /// Restores when below the maximum and an interval has passed.
  void Tick();
  /// Spends a unit; false, spending nothing, without energy.
  bool TryPlay();
  /// True also when there is no energy entry.
  bool CanPlay() const;
  int32_t GetEnergyAmount() const;
  int32_t GetEnergyMax() const;
  /// What a start costs: `text`, a blank, the energy's inline icon and " 1"; the text alone
  /// without the settings row or its money.
  std::string GetPrice(const std::string& text) const;
  /// When the next unit and the full amount come; none at the maximum.
  std::optional<std::string> GetTooltip() const;
  /// Where to buy more energy: the shop item of the energy's money row. False, leaving `product`
  /// as it was, without the settings row, its money row or a shop item linked there.
  bool TryGetEnergyProduct(RowRef<ShopItemsEntry>& product) const;

 protected:
  void Initialize() override;

 private:
  /// The header's energy shows "amount/maximum" and floats the change.
  void UpdateWidget();
  /// Energy that rose above the maximum is kept until spent, and time restores none meanwhile:
  /// a toast says so, as the header then reads more than its maximum.
  void HandleEnergyChanged();
  /// The toast comes at the first second's tick after the header has floated the change itself,
  /// whose label, shown for `ResourceWidgetController::kDifLabelSeconds`, would otherwise take the
  /// notice's place.
  void ShowOverMaxNotice();
  /// On the shop's energy card while the shop shows it whole, between its title and its price
  /// button: the toast tells of what that card has just sold, and so takes a free place off it,
  /// where the card's grant and price stay in sight. None elsewhere, for any free place.
  std::optional<engine::Vec2> NoticeSpot() const;

  std::shared_ptr<PlayerEnergySharedModel> model_;
  Ref<ITimeManager> timeManager_;
  RowRef<PlayerEnergySettingsEntry> settingsEntry_;
  int32_t interval_ = 0;
  std::shared_ptr<MoneySharedModel> moneyNode_;
  int32_t lastAmount_ = 0;
  std::string overMaxNotice_;
  double overMaxAt_ = 0;
  Ref<ISharedCommandsManager> sharedCommandsManager_;
  Ref<ISharedModelManager> manager_;
};

}  // namespace zavudu
