#pragma once

#include <string>

#include "content/rows/content_links.h"
#include "content/settings/settings_item.h"

namespace zavudu {

struct SoundGroupsSoundsEntry;

/// One clip, in a bundle of its own.
struct SoundEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
};

/// The clips among which one is chosen when the group is played.
struct SoundGroupsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  Flag AvoidOverlay;
  Flag SameSourceAvoidance;
  std::string TechTitle;
  ContentLinks<SoundEntry, SoundGroupsSoundsEntry> Sounds{*this};
};

struct SoundGroupsSoundsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<SoundEntry> Sound;
  ContentLink<SoundGroupsEntry> SoundGroup;
};

/// A looping clip, for music or ambience.
struct MusicEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<SoundEntry> Sound;
  std::string TechTitle;
};

/// The sounds of the hero screens. Only row 1 is read.
struct ZavuduAudioSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<SoundGroupsEntry> Audio;
  ContentLink<SoundGroupsEntry> BuyHero;
  ContentLink<SoundGroupsEntry> ChapterLose;
  ContentLink<SoundGroupsEntry> ChapterStart;
  ContentLink<SoundGroupsEntry> ChapterWin;
  ContentLink<SoundGroupsEntry> NextChapter;
  ContentLink<SoundGroupsEntry> PlayerDeath;
  ContentLink<SoundGroupsEntry> RewardReceive;
  ContentLink<SoundGroupsEntry> SelectionHero;
  ContentLink<SoundGroupsEntry> StartTimer;
  ContentLink<SoundGroupsEntry> UpgradeHero;
  ContentLink<SoundGroupsEntry> WaveLose;
};

/// Carried by the content file; the game plays none of these.
struct TycoonAudioSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<MusicEntry> Ambient;
  ContentLink<SoundGroupsEntry> BuildingHiring;
  ContentLink<SoundGroupsEntry> CleaningFinished;
  ContentLink<SoundGroupsEntry> EmployeeSpawn;
  ContentLink<SoundGroupsEntry> LevelUp;
  ContentLink<SoundGroupsEntry> MoneyBuildSpend;
  ContentLink<SoundGroupsEntry> MoneyCollision;
  ContentLink<SoundGroupsEntry> MoneyRelease;
  ContentLink<SoundGroupsEntry> ObjectsInteraction;
  ContentLink<SoundGroupsEntry> PlayerStartCleaning;
  ContentLink<SoundGroupsEntry> PopupOpen;
  ContentLink<SoundGroupsEntry> ReceptionProgressBar;
  ContentLink<SoundGroupsEntry> StarGet;
  ContentLink<SoundGroupsEntry> VipFirstSpawn;
  ContentLink<SoundGroupsEntry> VipSoonLeaving;
};

struct AudioSettingsEntry : SettingsItem {
  void Deserialize() override { ButtonSound = TryGetInt("ButtonSound", kButtonSound); }

  static constexpr int32_t kButtonSound = 11;
  /// The id of a sound group.
  int32_t ButtonSound = kButtonSound;
};

}  // namespace zavudu
