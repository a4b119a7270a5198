/*
 * Describes four tables to the content loader by pairing each column name with the row member that
 * holds its value. Each `Schema` builds its description at the first call and returns the same
 * object from then on. Two of the tables also give columns a role: `Master` and `Sort` set these
 * apart from plain values.
 */
#include "tables/battle/aim_sight_tables.h"

#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

const TableSchema& AimSightEntry::Schema() {
  using Row = AimSightEntry;
  // A function-local static is initialised once, even if several threads make the first call
  // together. The compiler checks the member half of each pair but not the column name: a mistyped
  // member fails to build, while a mistyped string compiles. A new field therefore needs both its
  // member in the row and a pair here.
  static const Table<Row> schema("aim_sight", {{"admin_title", &Row::AdminTitle},
                                               {"alternate_hands", &Row::AlternateHands},
                                               {"ammo_counter", &Row::AmmoCounter},
                                               {"ammo_icon", &Row::AmmoIcon},
                                               {"ammo_icon_empty", &Row::AmmoIconEmpty},
                                               {"ammo_inifinite", &Row::AmmoInifinite},
                                               {"ammo_widget", &Row::AmmoWidget},
                                               {"auto_aim_speed", &Row::AutoAimSpeed},
                                               {"auto_shoot", &Row::AutoShoot},
                                               {"auto_shoot_delay", &Row::AutoShootDelay},
                                               {"button_icon", &Row::ButtonIcon},
                                               {"continuous", &Row::Continuous},
                                               {"crosshair", &Row::Crosshair},
                                               {"crosshair_aim_scale", &Row::CrosshairAimScale},
                                               {"dark_background", &Row::DarkBackground},
                                               {"drum_rotate", &Row::DrumRotate},
                                               {"mask", &Row::Mask}});
  // The reference stays valid after the call because the object is static; callers need not copy
  // or free it.
  return schema;
}

const TableSchema& AmmoWidgetEntry::Schema() {
  using Row = AmmoWidgetEntry;
  // No column here has a role, so all of them are plain values of the row.
  static const Table<Row> schema("ammo_widget", {{"admin_title", &Row::AdminTitle},
                                                 {"ammo", &Row::Ammo},
                                                 {"background", &Row::Background},
                                                 {"counter_color", &Row::CounterColor},
                                                 {"digital_counter", &Row::DigitalCounter},
                                                 {"infinite", &Row::Infinite},
                                                 {"position", &Row::Position},
                                                 {"rotation", &Row::Rotation},
                                                 {"slot", &Row::Slot},
                                                 {"spacing", &Row::Spacing},
                                                 {"spacing_burst", &Row::SpacingBurst}});
  return schema;
}

const TableSchema& InteractiveSpriteEntry::Schema() {
  using Row = InteractiveSpriteEntry;
  // `aim_sights` is the master column and `sort` the sort column. The role is given as the third
  // part of a pair, not by position: the pairs simply run in alphabetical order, and moving one
  // does not change its role.
  static const Table<Row> schema("interactive_sprite",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"aim_sights", &Row::AimSights, ColumnRole::Master},
                                  {"color", &Row::Color},
                                  {"pivot", &Row::Pivot},
                                  {"position", &Row::Position},
                                  {"repeat_count", &Row::RepeatCount},
                                  {"repeat_rotation", &Row::RepeatRotation},
                                  {"rotation", &Row::Rotation},
                                  {"scale", &Row::Scale},
                                  {"size", &Row::Size},
                                  {"slice", &Row::Slice},
                                  {"sort", &Row::Sort, ColumnRole::Sort},
                                  {"sprite", &Row::Sprite}});
  return schema;
}

const TableSchema& SpriteReactionEntry::Schema() {
  using Row = SpriteReactionEntry;
  // Here `sprite` is the master column, while in `interactive_sprite` a column of the same name is
  // a plain value. Copying a pair from one table to the other would therefore lose or add a role.
  // Unlike the other three tables, this one has no `admin_title`.
  static const Table<Row> schema("sprite_reaction", {{"duration", &Row::Duration},
                                                     {"ease", &Row::Ease},
                                                     {"reaction", &Row::Reaction},
                                                     {"relative", &Row::Relative},
                                                     {"reverse", &Row::Reverse},
                                                     {"sort", &Row::Sort, ColumnRole::Sort},
                                                     {"sprite", &Row::Sprite, ColumnRole::Master},
                                                     {"trigger", &Row::Trigger},
                                                     {"value", &Row::Value}});
  return schema;
}

}  // namespace zavudu
