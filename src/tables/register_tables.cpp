/*
 * Puts the row types of the game's tables, and two settings blocks, into a TypeRegistry.
 * RegisterTables is the way in: it runs five helpers, one per subject, and then adds what belongs
 * to none of them. The helpers sit in an unnamed namespace and keep no state, so all they share is
 * the registry passed by reference. A new table needs its header included above and its type named
 * in one of these lists, since nothing here discovers types by itself.
 */
#include "tables/register_tables.h"

#include "content/store/content_map_fabric.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/base_mob_tables.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/mob_view_tables.h"
#include "tables/battle/stat_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/ad_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/condition_tables.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/exceptions_entry.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/city_tables.h"
#include "tables/levels/contract_tables.h"
#include "tables/levels/game_state_tables.h"
#include "tables/levels/reward_tables.h"
#include "tables/settings/game_settings_tables.h"
#include "tables/settings/notification_tables.h"
#include "tables/settings/statistics_tables.h"
#include "tables/settings/tuning_tables.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {
namespace {

void AddBattleTables(TypeRegistry& registry) {
  AddTables<ZavuduMobsEntry, ZavuduMobLevelsEntry, ZavuduMobRanksEntry, ZavuduMobEffectsEntry,
            ZavuduMobItemsEntry, MobsSetsEntry, MobsSetMobsEntry, MobsAdditionsEntry,
            MobTypesEntry>(registry);
  AddTables<NavMeshAgentEntry, AnimationsEntry, AnchorModeEntry, MobGraphicsSettingsEntry,
            AvatarAnglesEntry>(registry);
  // MobsEntry and its effects and items are types apart from ZavuduMobsEntry and its own. The
  // alias IMobEntry stands for ZavuduMobsEntry, so the two families must not be mixed up when a
  // list is edited.
  AddTables<MobsEntry, MobEffectsEntry, MobItemsEntry>(registry);
  AddTables<WeaponTypesEntry, WeaponTryEntry, SpecificWeaponStatsEntry, PlayerBodiesEntry>(
      registry);
  AddTables<AimSightEntry, AmmoWidgetEntry, InteractiveSpriteEntry, SpriteReactionEntry>(registry);
  AddTables<GameStatsEntry>(registry);
  AddTables<EffectsEntry, MomentsEntry, CollisionFxEntry, CollisionFxSettingsEntry,
            ProjectileTypeEntry, SurfaceTypeEntry>(registry);
}

void AddLevelTables(TypeRegistry& registry) {
  AddTables<BiomsEntry, LevelSceneEntry, ChaptersEntry, ChapterLevelsEntry>(registry);
  AddTables<ContractSlotsEntry, SlotContractTypesEntry, ContractTypesEntry,
            ContractRequirementsEntry, ContractLevelsEntry>(registry);
  // Links cross the groups: ThreeChestsEntry points at BonusEntry, which AddEconomyTables adds
  // after this helper has run.
  AddTables<LevelRewardTypesEntry, ChestWithTimerEntry, ThreeChestsEntry>(registry);
  AddTables<GameStateEntry, GameStateHudStateEntry>(registry);
  AddTables<CityEntry, BuildingPriceEntry, ZavuduBuildingSettingsEntry>(registry);
}

void AddEconomyTables(TypeRegistry& registry) {
  AddTables<BonusEntry, BonusElementsEntry, BonusElementTypeEntry, RarityEntry>(registry);
  AddTables<MoneyEntry, MoneyBatchEntry, MoneyBatchElementEntry, PlayerEnergySettingsEntry>(
      registry);
  AddTables<ItemEntry, ItemFxEntry, ItemStatsEntry, ItemTypesEntry, SlotsEntry, ItemsSetsEntry,
            ItemsSetItemsEntry>(registry);
  AddTables<InventoryItemEntry, InventoryTabEntry, ItemPresenceTypeEntry>(registry);
  AddTables<ShopItemsEntry, ShopItemBonusesEntry, ShopItemPriceEntry, ShopItemTimerEntry,
            ShopItemLabelEntry, ShopItemLabelTypesEntry, ShopItemInappsEntry>(registry);
  AddTables<ShopEntry, ShopInnerItemsEntry, ShopTitlesEntry, ShopSettingsEntry, OffersEntry,
            InappsEntry, SandboxProductsEntry>(registry);
  AddTables<AdBoostersEntry, AdBoosterCellsEntry, CommonAdsSettingsEntry>(registry);
  AddTables<ConditionalObjectsEntry, ConditionsEntry, ConditionTypesEntry>(registry);
}

void AddUiTables(TypeRegistry& registry) {
  // HudStateElementEntry joins HudStateEntry to UiElementEntry, so the three belong together;
  // WindowsEntry in turn links to a HUD state and a header resources state.
  AddTables<WindowsEntry, HudStateEntry, HudStateElementEntry, UiElementEntry,
            HeaderResourcesStateEntry, HeaderResourcesElementEntry, SpriteTransformEntry,
            ZavuduUiSettingsEntry, SocialNetworksEntry>(registry);
}

void AddSettingsTables(TypeRegistry& registry) {
  // Despite their names, the first two are ordinary tables with a Schema, not settings blocks like
  // the ones RegisterTables adds at its end.
  AddTables<ZavuduShootingSettingsEntry, ZavuduSharedSettingsEntry, StartingCharactersEntry,
            AbTestEntry>(registry);
  AddTables<GameSettingsEntry, GameSettingsTypesEntry>(registry);
  AddTables<NotificationsEntry>(registry);
  AddTables<StatEventsEntry, StatParamsEntry, GeneratedEventsEntry,
            UniversalStatisticsSettingsEntry>(registry);
}

}  // namespace

// A helper left out here would drop its whole group, because no code outside this source file can
// call it.
void RegisterTables(TypeRegistry& registry) {
  AddBattleTables(registry);
  AddLevelTables(registry);
  AddEconomyTables(registry);
  AddUiTables(registry);
  AddSettingsTables(registry);
  AddTables<ExceptionsEntry>(registry);
  // The two settings blocks derive from SettingsItem and read named values in Deserialize instead
  // of describing columns in a Schema, so they are added under that base and not through
  // AddTables.
  registry.Add<SettingsItem, ZavuduContentSettingsEntry>();
  registry.Add<SettingsItem, NotificationsSettingsEntry>();
}

}  // namespace zavudu
