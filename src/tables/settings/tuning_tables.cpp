/*
 * Binds the columns of the tuning tables, from shooting and shared settings to starting characters
 * and A/B tests. Each Schema returns a static description built on its first call, so callers may
 * keep the reference. A column's type comes from the member pointer beside its name: changing a
 * field from int32_t to float changes the binding with no edit here. The compiler checks the field
 * but not the quoted column name, which has to match the data.
 */
#include "tables/settings/tuning_tables.h"

#include "content/rows/table_schema.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/stat_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

// Every column here is a plain value, so the row can be described without the headers of other
// tables.
const TableSchema& ZavuduShootingSettingsEntry::Schema() {
  using Row = ZavuduShootingSettingsEntry;
  static const Table<Row> schema("zavudu_shooting_settings",
                                 {{"bow_auto_aim_speed", &Row::BowAutoAimSpeed},
                                  {"compass_flickering_delay", &Row::CompassFlickeringDelay},
                                  {"through_hits", &Row::ThroughHits}});
  return schema;
}

const TableSchema& ZavuduSharedSettingsEntry::Schema() {
  using Row = ZavuduSharedSettingsEntry;
  // Four of these columns are links: chapter_stats_scale, default_hero, mob_upgrade_money and
  // tickets_offer. camera_player_anchor is bound as plain text, so splitting "x;y;z" into numbers
  // is left to the code that reads the field.
  static const Table<Row> schema(
      "zavudu_shared_settings",
      {{"aim_over_duration", &Row::AimOverDuration},
       {"camera_player_anchor", &Row::CameraPlayerAnchor},
       {"chapter_stats_scale", &Row::ChapterStatsScale},
       {"default_hero", &Row::DefaultHero},
       {"hide_player_while_aim", &Row::HidePlayerWhileAim},
       {"interstitial_ads_cooldown", &Row::InterstitialAdsCooldown},
       {"interstitial_ads_cooldown_ab", &Row::InterstitialAdsCooldownAb},
       {"interstitial_ads_cooldown_tickets", &Row::InterstitialAdsCooldownTickets},
       {"interstitial_ads_min_level", &Row::InterstitialAdsMinLevel},
       {"interstitial_cooldown_ab_more_ads", &Row::InterstitialCooldownAbMoreAds},
       {"looped_start_chapter", &Row::LoopedStartChapter},
       {"map_color_chapter_number", &Row::MapColorChapterNumber},
       {"map_future_chapters_count", &Row::MapFutureChaptersCount},
       {"max_enemy_per_scene", &Row::MaxEnemyPerScene},
       {"min_level_for_ad_button_on_defeat", &Row::MinLevelForAdButtonOnDefeat},
       {"mob_upgrade_money", &Row::MobUpgradeMoney},
       {"no_thanks_button_delay", &Row::NoThanksButtonDelay},
       {"render_boss_avatar", &Row::RenderBossAvatar},
       {"shop_unlock_level", &Row::ShopUnlockLevel},
       {"show_damage_numbers", &Row::ShowDamageNumbers},
       {"show_weapon_while_aim", &Row::ShowWeaponWhileAim},
       {"tickets_offer", &Row::TicketsOffer}});
  return schema;
}

const TableSchema& StartingCharactersEntry::Schema() {
  using Row = StartingCharactersEntry;
  // The row has a single column of its own; it holds no link to a character.
  static const Table<Row> schema("starting_characters", {{"admin_title", &Row::AdminTitle}});
  return schema;
}

const TableSchema& AbTestEntry::Schema() {
  using Row = AbTestEntry;
  // The tests are tried in row order, so sort carries the Sort role instead of being bound as just
  // another number. The start and end times stay plain integers.
  static const Table<Row> schema("ab_test", {{"admin_title", &Row::AdminTitle},
                                             {"chance", &Row::Chance},
                                             {"end_time", &Row::EndTime},
                                             {"sort", &Row::Sort, ColumnRole::Sort},
                                             {"start_time", &Row::StartTime},
                                             {"tech_title", &Row::TechTitle}});
  return schema;
}

}  // namespace zavudu
