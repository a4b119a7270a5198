#pragma once

#include <map>
#include <memory>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "gameplay/mobs/mob_spawn_data.h"
#include "tables/row_types.h"

namespace zavudu {

class InventoryItemModel;
class InventoryManager;
class LevelSceneController;
class PlayerMobController;

/// Raised in the level context when the player's weapon (or hero) has changed on the living mob.
struct WeaponChangedEvent : GlobalEvent {};

/// Holds the player's mob for the level and decides what it wears: the weapon of the scene's tab,
/// the body for that weapon, the skin and the mask; equips during play and re-dresses for another
/// hero. A service of the level context.
class PlayerMobHolder final : public SharedObjectWithDisposeFlagCheck {
 public:
  PlayerMobHolder();
  ~PlayerMobHolder() override;

  using ItemsBySlot = std::map<int32_t, RowRef<ItemEntry>>;

  /// The hero selected on the campaign node; 0 for none.
  int32_t GetSelectedHero() const;
  /// Without mask and skin when `visualOnly` in a first-person scene.
  ItemsBySlot GetInitialItems(bool visualOnly) const;
  ItemsBySlot GetInitialItemsWithParams(bool maskAndSkin, int32_t weaponTab) const;
  /// Puts the initial items on the mob's items and stats, `weapon` and its body in place of the
  /// initial weapon when given, and returns those of them that its view shows (as
  /// `GetInitialItems(true)`). Harmless without a mob.
  ItemsBySlot DressMob(const RowRef<ItemEntry>& weapon = nullptr);
  /// The tab of the scene's weapon type; 2 without one.
  int32_t GetCurrentSceneWeaponInventoryTab() const;
  /// The body for the weapon's item type (1 without a weapon); none when no body fits.
  RowRef<ItemEntry> TryGetBodyForWeapon(const RowRef<ItemEntry>& weapon) const;

  void EquipOnMob(const RowRef<ItemEntry>& item, bool cosmetic, Action action = nullptr);
  void AddItem(const RowRef<ItemEntry>& item, bool cosmetic, Action action);
  void UpdateBodyForWeapon(const RowRef<ItemEntry>& item, Action action);
  /// A weapon of another tab is not put on; the action runs in every case.
  void TryEquipOnMob(InventoryItemModel* item, Action action = nullptr);
  /// Re-dresses the mob as another hero, who carries what the player carries: the initial items,
  /// and a weapon put in the hands during the level (one tried) in place of the equipped one.
  void UpdateHero(int32_t heroId, Action action = nullptr);
  /// A developer method.
  void EquipOnMobDebug(int32_t itemId);
  /// `UpdateHero` as the developer console calls it, with no action.
  void UpdateHeroDebug(int32_t heroId) { UpdateHero(heroId); }

  /// Whether the scene's weapon type is "pistols" or "pistols_selective".
  bool FirstPersonScene() const;

  /// Disposes the mob held before, if any, and keeps this one.
  void SetMob(std::unique_ptr<PlayerMobController> mob);

  /// Disposes the player's mob and lets it go; harmless without one.
  void DisposeMob();

  /// The player's mob; the holder owns it.
  Ref<PlayerMobController> Mob;
  /// The record of the scene's Player map point.
  MobSpawnData SpawnData;
  Ref<LevelSceneController> Scene;

 private:
  void Initialize() override;
  void OnDispose() override { DisposeMob(); }
  void EquipEventHandler(InventoryItemModel& item) { TryEquipOnMob(&item); }
  /// The item equipped in that slot, within the tab or in any tab (0); none when nothing is.
  RowRef<ItemEntry> GetEquippedSlotItem(int32_t slot, int32_t tab) const;
  /// The weapon in the mob's hands when it is not one of the mob's own row; none otherwise.
  RowRef<ItemEntry> WeaponPutInHands() const;
  /// Whether the level is a city visit, whose weapon and its skin come from the city's settings.
  bool CityBuilderLevel() const;

  Ref<InventoryManager> inventoryManager_;
  std::unique_ptr<PlayerMobController> mob_;
};

}  // namespace zavudu
