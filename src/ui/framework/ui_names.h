/*
 * Collects the names by which code refers to interface content: text titles for elements, and
 * numbers for HUD states and windows. The enums are unscoped within their structs, so their values
 * turn into `int32_t` without a cast, and the compiler will not notice a state passed where an
 * `int32_t` window is meant. Titles and numbers have to agree with the content rows, so change
 * them only together.
 */
#pragma once

#include <cstdint>

// Element ids are tech titles of "ui_element"; HUD states and windows are row ids.

namespace zavudu {

struct UiUiElement {
  static constexpr const char* FlyingIcons = "FLYING_ICONS";
  static constexpr const char* GameOptionsWindow = "GAME_OPTIONS_WINDOW";
  // Also the beginning of the crystal and hummer titles in the next struct, so compare whole
  // titles, not prefixes.
  static constexpr const char* HeaderMoney = "HEADER_MONEY";
  static constexpr const char* SettingsButton = "SETTINGS_BUTTON";
};

// These are `const char*`: compare them as strings, since `==` between two pointers compares
// addresses.
struct ZavuduUiUiElement {
  static constexpr const char* AimButton = "AIM_BUTTON";
  static constexpr const char* AimCloseButton = "AIM_CLOSE_BUTTON";
  static constexpr const char* AimCross = "AIM_CROSS";
  static constexpr const char* AimCrossFps = "AIM_CROSS_FPS";
  static constexpr const char* AimView = "AIM_VIEW";
  static constexpr const char* BackButton = "BACK_BUTTON";
  static constexpr const char* BackButtonAb2 = "BACK_BUTTON_AB2";
  static constexpr const char* Bullets = "BULLETS";
  static constexpr const char* CityBuilderOffer = "CITY_BUILDER_OFFER";
  static constexpr const char* ContractObjective = "CONTRACT_OBJECTIVE";
  static constexpr const char* Contracts = "CONTRACTS";
  static constexpr const char* ContractsInvite = "CONTRACTS_INVITE";
  static constexpr const char* DamageIndicator = "DAMAGE_INDICATOR";
  static constexpr const char* EnemyCompas = "ENEMY_COMPAS";
  static constexpr const char* EnemyList = "ENEMY_LIST";
  static constexpr const char* FullMainMenu = "FULL_MAIN_MENU";
  static constexpr const char* HeaderMoneyCrystals = "HEADER_MONEY_CRYSTALS";
  static constexpr const char* HeaderMoneyHummers = "HEADER_MONEY_HUMMERS";
  static constexpr const char* Health = "HEALTH";
  static constexpr const char* Inventory = "INVENTORY";
  static constexpr const char* ItemBuyForAdsWindow = "ITEM_BUY_FOR_ADS_WINDOW";
  static constexpr const char* ItemPurchaseWindow = "ITEM_PURCHASE_WINDOW";
  static constexpr const char* LevelFailed = "LEVEL_FAILED";
  static constexpr const char* LevelMenu = "LEVEL_MENU";
  static constexpr const char* LevelObjective = "LEVEL_OBJECTIVE";
  static constexpr const char* LevelsProgress = "LEVELS_PROGRESS";
  static constexpr const char* LevelStart = "LEVEL_START";
  static constexpr const char* OfferButtons = "OFFER_BUTTONS";
  static constexpr const char* Reloading = "RELOADING";
  static constexpr const char* RestartLevelButton = "RESTART_LEVEL_BUTTON";
  static constexpr const char* RestartLevelWindow = "RESTART_LEVEL_WINDOW";
  static constexpr const char* Reward = "REWARD";
  static constexpr const char* ScreenEdges = "SCREEN_EDGES";
  static constexpr const char* Shooting = "SHOOTING";
  static constexpr const char* SubscriptionRewardsWindow = "SUBSCRIPTION_REWARDS_WINDOW";
  static constexpr const char* TryWeapon = "TRY_WEAPON";
  // The spelling is part of the id; the HUD state of this name is the number 2.
  static constexpr const char* Upgraid = "UPGRAID";
};

// Three of these also exist as a HUD state and as a window: hero selection is "HERO_SELECTION"
// here, 24 as a state and 1 as a window.
struct MarloZavuduUiUiElement {
  static constexpr const char* ChapterStart = "CHAPTER_START";
  static constexpr const char* ChapterStartButton = "CHAPTER_START_BUTTON";
  static constexpr const char* CommonButtonSilent = "COMMON_BUTTON_SILENT";
  static constexpr const char* HeroSelection = "HERO_SELECTION";
  static constexpr const char* HeroSelectionButton = "HERO_SELECTION_BUTTON";
  static constexpr const char* WaveCountdown = "WAVE_COUNTDOWN";
};

struct ZavuduOffersUiElement {
  // Distinct from "OFFER_BUTTONS", and from the window `Offer`, whose id is 1.
  static constexpr const char* Offer = "OFFER";
};

struct ZavuduCityBuilderUiElement {
  static constexpr const char* CityBuilderHeader = "CITY_BUILDER_HEADER";
};

struct SocialNetworksUiElement {
  static constexpr const char* SocialNetworkLink = "SOCIAL_NETWORK_LINK";
};

struct ShopConstructorUiElement {
  static constexpr const char* InappButton = "INAPP_BUTTON";
  static constexpr const char* PurchaseComplete = "PURCHASE_COMPLETE";
  // The element; the window `Shop` is number 2.
  static constexpr const char* Shop = "SHOP";
};

// The numbers have gaps, and 24 to 26 belong to MarloZavuduUiHudState, so a new state needs a
// number free in both enums.
struct ZavuduUiHudState {
  enum : int32_t {
    LevelComplete = 1,
    Upgraid = 2,
    Shooting = 3,
    ShootingAim = 4,
    WeaponReloading = 5,
    PistolsShootingAim = 6,
    LastEnemyKill = 7,
    LevelStart = 8,
    LevelFailed = 9,
    ContractStart = 13,
    PlayerDeath = 16,
    ShootingFps = 17,
    ShootingAimFps = 18,
    CityBuilder = 22,
    CityBuilderAim = 23,
    // Separate from `LevelStart`, 8, as `ShootingEvent`, 31, is from `Shooting`, 3; a check for
    // one does not match the other.
    LevelStartEvent = 28,
    ShootingEvent = 31,
    SubscriptionRewardsWindow = 32
  };
};

struct MarloZavuduUiHudState {
  enum : int32_t { HeroSelection = 24, ChapterStart = 25, WaveCountdown = 26 };
};

struct ZavuduGameMainWindows {
  enum : int32_t {
    Offer = 1,
    Shop = 2,
    Inventory = 3,
    ContractList = 4,
    ChooseWeapon = 5,
    ContractsInvite = 6,
    ItemPurchase = 7,
    CityAlbum = 8
  };
};

struct ZavuduUiWindows {
  // 12 lies clear of the main windows' 1 to 8; the same name is 32 among the HUD states.
  enum : int32_t { SubscriptionRewardsWindow = 12 };
};

/// These overlap the main windows, so they serve only content that has no row of that tech title.
struct MarloZavuduUiWindows {
  // For instance 1 is also `Offer`, 2 `Shop` and 3 `Inventory`.
  enum : int32_t { HeroSelection = 1, ChapterStart = 2, WaveCountdown = 3 };
};

}  // namespace zavudu
