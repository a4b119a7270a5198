/*
 * Describes the tables that decide which effect plays, when, and for which hit. A collision row
 * joins a projectile type, a surface type and a moment to an effect, and the settings row supplies
 * the first two when a hit lacks them. Each `Schema()` returns a static object, so the reference
 * stays valid after the call.
 */
#include "tables/battle/effect_tables.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& EffectsEntry::Schema() {
  using Row = EffectsEntry;
  // `Bundle` is inherited from `BundleEntry`. `debugSkip` has no column, so it starts as false
  // whatever the content holds; being mutable, it can be changed on a const row.
  static const Table<Row> schema("effects", {{"admin_title", &Row::AdminTitle},
                                             {"anchor", &Row::Anchor},
                                             {"bundle", &Row::Bundle, ColumnRole::File},
                                             {"inheritor", &Row::Inheritor},
                                             {"moment", &Row::Moment},
                                             {"scale", &Row::Scale},
                                             {"sound_group", &Row::SoundGroup}});
  return schema;
}

const TableSchema& MomentsEntry::Schema() {
  using Row = MomentsEntry;
  // The tech title leads the labels, ahead of the admin title and the id.
  static const Table<Row> schema(
      "moments", {{"admin_title", &Row::AdminTitle}, {"tech_title", &Row::TechTitle}},
      {.labels = {"tech_title", "admin_title", "id"}});
  return schema;
}

const TableSchema& CollisionFxEntry::Schema() {
  using Row = CollisionFxEntry;
  // `boss` maps to an integer and not to a `Flag` because it has three outcomes: a row with 0 fits
  // a boss and an ordinary mob alike, which a flag could not express beside the two exclusive
  // cases.
  static const Table<Row> schema("collision_fx", {{"boss", &Row::Boss},
                                                  {"fx", &Row::Fx},
                                                  {"moment", &Row::Moment},
                                                  {"projectile", &Row::Projectile},
                                                  {"surface", &Row::Surface}});
  return schema;
}

const TableSchema& CollisionFxSettingsEntry::Schema() {
  using Row = CollisionFxSettingsEntry;
  static const Table<Row> schema(
      "collision_fx_settings",
      {{"default_projectile", &Row::DefaultProjectile}, {"default_surface", &Row::DefaultSurface}});
  return schema;
}

const TableSchema& ProjectileTypeEntry::Schema() {
  using Row = ProjectileTypeEntry;
  static const Table<Row> schema("projectile_type",
                                 {{"tech_title", &Row::TechTitle}, {"title", &Row::Title}});
  return schema;
}

const TableSchema& SurfaceTypeEntry::Schema() {
  using Row = SurfaceTypeEntry;
  static const Table<Row> schema(
      "surface_type", {{"admin_title", &Row::AdminTitle}, {"tech_title", &Row::TechTitle}});
  return schema;
}

}  // namespace zavudu
