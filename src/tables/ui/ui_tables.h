#pragma once

#include <optional>
#include <string>

#include "tables/row_types.h"
#include "tables/ui/sprite_rect_entry.h"

namespace zavudu {

struct WindowsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Reopens later when another window is forced over it.
  Flag AddToQueue;
  /// The 3D camera is off behind it.
  Flag FullScreen;
  ContentLink<HudStateEntry> HudState;
  ContentLink<HeaderResourcesStateEntry> ResourcesState;
  std::string TechTitle;
  std::string Title;
};

/// The UI elements that are visible together.
struct HudStateEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// The screen's name in statistics.
  std::string StatTitle;
  std::string TechTitle;
  ContentLinks<UiElementEntry, HudStateElementEntry> Element{*this};
};

struct HudStateElementEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<HudStateEntry> HudState;
  ContentLink<UiElementEntry> UiElement;
};

struct UiElementEntry : ContentItem {
  static const TableSchema& Schema();

  /// Played when the element is pressed.
  ContentLink<SoundGroupsEntry> Sound;
  /// The element's id, such as "COMMON_BUTTON".
  std::string TechTitle;
};

/// The currencies that the header shows.
struct HeaderResourcesStateEntry : ContentItem {
  static const TableSchema& Schema();

  /// The amounts follow every change, and do not wait for flying icons.
  Flag AutoUpdate;
  std::string TechTitle;
  ContentLinks<HeaderResourcesElementEntry> HeaderResourcesElement{*this};
};

struct HeaderResourcesElementEntry : ContentItemLink {
  static const TableSchema& Schema();

  Flag AddButton;
  ContentLink<HeaderResourcesStateEntry> HeaderResourcesState;
  ContentLink<MoneyEntry> Money;
};

/// A placed sprite of a widget.
struct SpriteTransformEntry : ISpriteRectEntry {
  static const TableSchema& Schema();
};

/// Only row 1 is read.
struct ZavuduUiSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<SpritesEntry> CampaignDefeatBackground;
  ContentLink<SpritesEntry> CampaignWinBackground;
  ContentLink<SpritesEntry> ContractDefeatBackground;
  ContentLink<SpritesEntry> ContractWinBackground;
  /// The hex colour of a head shot's damage number.
  std::string DamageColorCritical;
  std::string DamageColorNormal;
};

struct SocialNetworksEntry : ContentItem {
  static const TableSchema& Schema();

  std::string Link() const { return GetLocale("link"); }
  std::optional<std::string> TryGetLink() const { return TryGetLocale("link"); }

  ContentLink<SpritesEntry> Icon;
  int32_t Sort = 0;
};

}  // namespace zavudu
