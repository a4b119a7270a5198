/*
 * Lets table headers refer to each other's rows without including each other. StatEventsEntry and
 * StatParamsEntry, for example, each hold a link to the other, which works because both names are
 * known before either struct is defined. The include of content_links.h also matters to those
 * headers: several of them include nothing else that could supply ContentItem, ContentLink or
 * Flag.
 */
#pragma once

#include <cstdint>

#include "content/rows/content_links.h"

// Every row class by name, which is enough to hold a link to it. To read a row, include the header
// of its table.

namespace zavudu {

// The list is in byte order, capitals before small letters, so BonusElementTypeEntry precedes
// BonusElementsEntry. The keyword should match the definition, as MSVC encodes struct and class
// differently in symbol names.
struct AbTestEntry;
struct AdBoosterCellsEntry;
struct AdBoostersEntry;
struct AimSightEntry;
struct AmmoWidgetEntry;
struct AnchorModeEntry;
// A name in this list does not mean that RegisterTables adds the table: AnchorsEntry,
// ItemModelEntry, MobBehaviorEntry, MusicEntry, ScaleTableEntry, SoundGroupsEntry and SpritesEntry
// are in none of its lists.
struct AnchorsEntry;
struct AnimationsEntry;
struct AvatarAnglesEntry;
struct BiomsEntry;
struct BonusElementTypeEntry;
struct BonusElementsEntry;
struct BonusEntry;
struct BuildingPriceEntry;
struct ChapterLevelsEntry;
struct ChaptersEntry;
struct ChestWithTimerEntry;
struct CityEntry;
struct CollisionFxEntry;
struct CollisionFxSettingsEntry;
struct CommonAdsSettingsEntry;
struct ConditionTypesEntry;
struct ConditionalObjectsEntry;
struct ConditionsEntry;
struct ContractLevelsEntry;
struct ContractRequirementsEntry;
struct ContractSlotsEntry;
struct ContractTypesEntry;
struct EffectsEntry;
struct GameSettingsEntry;
struct GameSettingsTypesEntry;
struct GameStateEntry;
struct GameStateHudStateEntry;
struct GameStatsEntry;
struct GeneratedEventsEntry;
struct HeaderResourcesElementEntry;
struct HeaderResourcesStateEntry;
struct HudStateElementEntry;
struct HudStateEntry;
struct InappsEntry;
struct InteractiveSpriteEntry;
struct InventoryItemEntry;
struct InventoryTabEntry;
struct ItemEntry;
struct ItemFxEntry;
struct ItemModelEntry;
struct ItemPresenceTypeEntry;
struct ItemStatsEntry;
struct ItemTypesEntry;
struct ItemsSetItemsEntry;
struct ItemsSetsEntry;
struct LevelRewardTypesEntry;
struct LevelSceneEntry;
struct MobBehaviorEntry;
struct MobEffectsEntry;
struct MobGraphicsSettingsEntry;
struct MobItemsEntry;
struct MobTypesEntry;
struct MobsAdditionsEntry;
struct MobsEntry;
struct MobsSetMobsEntry;
struct MobsSetsEntry;
struct MomentsEntry;
struct MoneyBatchElementEntry;
struct MoneyBatchEntry;
struct MoneyEntry;
struct MusicEntry;
struct NavMeshAgentEntry;
struct NotificationsEntry;
struct OffersEntry;
struct PlayerBodiesEntry;
struct PlayerEnergySettingsEntry;
struct ProjectileTypeEntry;
struct RarityEntry;
struct ScaleTableEntry;
struct ShopEntry;
struct ShopInnerItemsEntry;
struct ShopItemBonusesEntry;
struct ShopItemInappsEntry;
struct ShopItemLabelEntry;
struct ShopItemLabelTypesEntry;
struct ShopItemPriceEntry;
struct ShopItemTimerEntry;
struct ShopItemsEntry;
struct ShopSettingsEntry;
struct ShopTitlesEntry;
struct SlotContractTypesEntry;
struct SlotsEntry;
struct SocialNetworksEntry;
struct SoundGroupsEntry;
struct SpecificWeaponStatsEntry;
struct SpriteReactionEntry;
// Its base ISpriteRectEntry is not visible from a forward declaration, so code that passes this
// row as its base needs ui_tables.h.
struct SpriteTransformEntry;
struct SpritesEntry;
struct StartingCharactersEntry;
struct StatEventsEntry;
struct StatParamsEntry;
struct SurfaceTypeEntry;
struct ThreeChestsEntry;
struct UiElementEntry;
struct UniversalStatisticsSettingsEntry;
struct WeaponTryEntry;
struct WeaponTypesEntry;
struct WindowsEntry;
struct ZavuduBuildingSettingsEntry;
struct ZavuduMobEffectsEntry;
struct ZavuduMobItemsEntry;
struct ZavuduMobLevelsEntry;
struct ZavuduMobRanksEntry;
struct ZavuduMobsEntry;
struct ZavuduSharedSettingsEntry;
struct ZavuduShootingSettingsEntry;
struct ZavuduUiSettingsEntry;

/// Views and rules know mobs and items by these names; each has one table.
using IItemEntry = ItemEntry;
using IMobEntry = ZavuduMobsEntry;

}  // namespace zavudu
