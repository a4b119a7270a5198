/*
 * Gathers the names of templates and of their holders as compile-time strings, so a misspelt
 * constant fails to compile where a misspelt literal would not. Each value repeats its identifier
 * letter for letter, so renaming one means deciding about the other too. The constants are plain C
 * strings: `==` between two of them compares addresses, so compare them through
 * `std::string_view`.
 */
#pragma once

namespace zavudu {

struct TemplateHolders {
  /// The holder that the system canvas loads first.
  static constexpr const char* _SystemUITemplatesHolder = "_SystemUITemplatesHolder";
  static constexpr const char* _MarloZavuduUITemplatesHolder = "_MarloZavuduUITemplatesHolder";
  // The only holder without a leading underscore, and with "Template" in the singular.
  static constexpr const char* ZavuduCityBuilderTemplateHolder = "ZavuduCityBuilderTemplateHolder";
  static constexpr const char* _ZavuduGameMainTemplatesHolder = "_ZavuduGameMainTemplatesHolder";
  static constexpr const char* _ZavuduInventoryTemplatesHolder = "_ZavuduInventoryTemplatesHolder";
  static constexpr const char* _UIModileTemplatesHolder = "_UIModileTemplatesHolder";
};

// The system canvas and the game's screens share this one scope, so a name can be declared only
// once across both groups.
struct TemplateNames {
  // The system canvas.
  static constexpr const char* SystemCanvas = "SystemCanvas";
  static constexpr const char* FrameRateCounter = "FrameRateCounter";
  static constexpr const char* ExceptionDialog = "ExceptionDialog";
  static constexpr const char* UIBroadcastPanel = "UIBroadcastPanel";
  static constexpr const char* UIClientVersion = "UIClientVersion";

  // The game's screens.
  static constexpr const char* ChaptersMapScrollCell = "ChaptersMapScrollCell";
  static constexpr const char* CityAlbum = "CityAlbum";
  // Begins with the whole of `CityAlbum`, so the two are told apart only by comparing full names,
  // not prefixes.
  static constexpr const char* CityAlbumButton = "CityAlbumButton";
  static constexpr const char* CityBuidlerOffer = "CityBuidlerOffer";
  static constexpr const char* CityBuilderHeader = "CityBuilderHeader";
  static constexpr const char* TargetPanel = "TargetPanel";
  static constexpr const char* WantedExitVirtualCamera = "WantedExitVirtualCamera";
  static constexpr const char* InventorySnapshotCamera = "InventorySnapshotCamera";
  static constexpr const char* MaskStatsPreview = "MaskStatsPreview";
  static constexpr const char* NewGunWidget = "NewGunWidget";
  static constexpr const char* NewSkinWidget = "NewSkinWidget";
  static constexpr const char* RifleStatsPreview = "RifleStatsPreview";
  static constexpr const char* SkinScrollItem = "SkinScrollItem";
  static constexpr const char* SkinStatsPreview = "SkinStatsPreview";
  static constexpr const char* WeaponScrollItem = "WeaponScrollItem";
  static constexpr const char* FlyingIcon = "FlyingIcon";
};

}  // namespace zavudu
