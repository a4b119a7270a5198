/*
 * Describes how scene bundles, scenes, chapters and chapter levels map to their tables. A chapter
 * level links to its chapter and to its scene, and the scene links to its bundle. Each schema is a
 * function-local static, built on first use, so it does not depend on the order in which source
 * files are initialized.
 */
#include "tables/levels/chapter_tables.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/economy/ad_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

const TableSchema& BiomsEntry::Schema() {
  using Row = BiomsEntry;
  // `Bundle` is inherited, not declared in `BiomsEntry`. `json` is kept as one string; nothing
  // here checks its structure.
  static const Table<Row> schema("bioms", {{"admin_title", &Row::AdminTitle},
                                           {"bundle", &Row::Bundle, ColumnRole::File},
                                           {"json", &Row::Json}});
  return schema;
}

const TableSchema& LevelSceneEntry::Schema() {
  using Row = LevelSceneEntry;
  // `index` is an ordinary column, without the sort role that `sort` has in the table "city".
  static const Table<Row> schema("level_scene",
                                 {{"ambient_sound", &Row::AmbientSound},
                                  {"biom", &Row::Biom},
                                  {"common_mobs_icon", &Row::CommonMobsIcon},
                                  {"index", &Row::Index},
                                  {"safe_time", &Row::SafeTime},
                                  {"safe_time_enemy_team", &Row::SafeTimeEnemyTeam},
                                  {"safe_time_player_team", &Row::SafeTimePlayerTeam},
                                  {"scene_name", &Row::SceneName},
                                  {"shadow_distance", &Row::ShadowDistance},
                                  {"tech_description", &Row::TechDescription},
                                  {"weapon_type", &Row::WeaponType}});
  return schema;
}

const TableSchema& ChaptersEntry::Schema() {
  using Row = ChaptersEntry;
  // `Levels` and `index` have no column: the link between the two tables is stored on the level's
  // side, in `chapter`, and the index is filled in at run time.
  static const Table<Row> schema("chapters",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"art_image", &Row::ArtImage},
                                  {"heroes", &Row::Heroes},
                                  {"icon", &Row::Icon}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& ChapterLevelsEntry::Schema() {
  using Row = ChapterLevelsEntry;
  // `show_after_level` is one integer of added bits. A value of 17 is `ContractsInvite` (1) plus
  // `CityInvite` (16): `ShouldShowAfter` is true for 16, but false for 20, because bit 4 is
  // missing. `index` and `globalIndex` are not read from the table.
  static const Table<Row> schema("chapter_levels",
                                 {{"ad_booster", &Row::AdBooster},
                                  {"chapter", &Row::Chapter, ColumnRole::Master},
                                  {"fixed_reward_modifier", &Row::FixedRewardModifier},
                                  {"has_boss", &Row::HasBoss},
                                  {"level_scene", &Row::LevelScene},
                                  {"show_after_level", &Row::ShowAfterLevel},
                                  {"show_offer", &Row::ShowOffer},
                                  {"try_weapon", &Row::TryWeapon}},
                                 {.texts = {"title"}});
  return schema;
}

}  // namespace zavudu
