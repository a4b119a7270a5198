#include "assets/tables/audio_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& SoundEntry::Schema() {
  using Row = SoundEntry;
  static const Table<Row> schema(
      "sound", {{"admin_title", &Row::AdminTitle}, {"bundle", &Row::Bundle, ColumnRole::File}});
  return schema;
}

const TableSchema& SoundGroupsEntry::Schema() {
  using Row = SoundGroupsEntry;
  static const Table<Row> schema("sound_groups",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"avoid_overlay", &Row::AvoidOverlay},
                                  {"same_source_avoidance", &Row::SameSourceAvoidance},
                                  {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& SoundGroupsSoundsEntry::Schema() {
  using Row = SoundGroupsSoundsEntry;
  static const Table<Row> schema("sound_groups_sounds",
                                 {{"sound", &Row::Sound, ColumnRole::Target},
                                  {"sound_group", &Row::SoundGroup, ColumnRole::Master}});
  return schema;
}

const TableSchema& MusicEntry::Schema() {
  using Row = MusicEntry;
  static const Table<Row> schema(
      "music",
      {{"admin_title", &Row::AdminTitle}, {"sound", &Row::Sound}, {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& ZavuduAudioSettingsEntry::Schema() {
  using Row = ZavuduAudioSettingsEntry;
  static const Table<Row> schema("zavudu_audio_settings", {{"audio", &Row::Audio},
                                                           {"buy_hero", &Row::BuyHero},
                                                           {"chapter_lose", &Row::ChapterLose},
                                                           {"chapter_start", &Row::ChapterStart},
                                                           {"chapter_win", &Row::ChapterWin},
                                                           {"next_chapter", &Row::NextChapter},
                                                           {"player_death", &Row::PlayerDeath},
                                                           {"reward_receive", &Row::RewardReceive},
                                                           {"selection_hero", &Row::SelectionHero},
                                                           {"start_timer", &Row::StartTimer},
                                                           {"upgrade_hero", &Row::UpgradeHero},
                                                           {"wave_lose", &Row::WaveLose}});
  return schema;
}

const TableSchema& TycoonAudioSettingsEntry::Schema() {
  using Row = TycoonAudioSettingsEntry;
  static const Table<Row> schema("tycoon_audio_settings",
                                 {{"ambient", &Row::Ambient},
                                  {"building_hiring", &Row::BuildingHiring},
                                  {"cleaning_finished", &Row::CleaningFinished},
                                  {"employee_spawn", &Row::EmployeeSpawn},
                                  {"level_up", &Row::LevelUp},
                                  {"money_build_spend", &Row::MoneyBuildSpend},
                                  {"money_collision", &Row::MoneyCollision},
                                  {"money_release", &Row::MoneyRelease},
                                  {"objects_interaction", &Row::ObjectsInteraction},
                                  {"player_start_cleaning", &Row::PlayerStartCleaning},
                                  {"popup_open", &Row::PopupOpen},
                                  {"reception_progress_bar", &Row::ReceptionProgressBar},
                                  {"star_get", &Row::StarGet},
                                  {"vip_first_spawn", &Row::VipFirstSpawn},
                                  {"vip_soon_leaving", &Row::VipSoonLeaving}});
  return schema;
}

}  // namespace zavudu
