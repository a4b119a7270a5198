/*
 * Describes how a mob moves and looks: its navigation agent, the clips its items add, the way
 * models hang on a rig, and the framing of its portrait. Row 1 of the graphics settings and row 1
 * of the portrait angles fill in where a mob has no link of its own. The schemas hold no row
 * values, only the pairing of column names with members.
 */
#include "tables/battle/mob_view_tables.h"

#include "assets/tables/graphics_tables.h"
#include "content/rows/table_schema.h"
#include "tables/economy/item_tables.h"

namespace zavudu {

const TableSchema& NavMeshAgentEntry::Schema() {
  using Row = NavMeshAgentEntry;
  static const Table<Row> schema("nav_mesh_agent",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"agent_controls_rotation", &Row::AgentControlsRotation},
                                  {"angular_speed", &Row::AngularSpeed},
                                  {"auto_braking", &Row::AutoBraking},
                                  {"height", &Row::Height},
                                  {"radius", &Row::Radius},
                                  {"speed", &Row::Speed},
                                  {"stopping_distance", &Row::StoppingDistance}});
  return schema;
}

const TableSchema& AnimationsEntry::Schema() {
  using Row = AnimationsEntry;
  // The file role sets `bundle` apart from the plain values; the member comes from the base
  // `BundleEntry`.
  static const Table<Row> schema("animations", {{"admin_title", &Row::AdminTitle},
                                                {"bundle", &Row::Bundle, ColumnRole::File},
                                                {"for_item", &Row::ForItem},
                                                {"root_motion", &Row::RootMotion}});
  return schema;
}

const TableSchema& AnchorModeEntry::Schema() {
  using Row = AnchorModeEntry;
  static const Table<Row> schema("anchor_mode", {{"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& MobGraphicsSettingsEntry::Schema() {
  using Row = MobGraphicsSettingsEntry;
  // The agent linked here is the last resort: a mob's own `nav_mesh_agent` wins, so a change to
  // this link reaches only the mobs without one.
  static const Table<Row> schema("mob_graphics_settings",
                                 {{"anchor_mode_default", &Row::AnchorModeDefault},
                                  {"nav_mesh_agent", &Row::NavMeshAgent},
                                  {"shadow_item", &Row::ShadowItem}});
  return schema;
}

const TableSchema& AvatarAnglesEntry::Schema() {
  using Row = AvatarAnglesEntry;
  // `angle` is an integer, so only whole degrees can be stored, while the distance and the offsets
  // are floats. A larger distance shows the mob smaller, since it sets how much the camera takes
  // in and not where it stands.
  static const Table<Row> schema("avatar_angles", {{"admin_title", &Row::AdminTitle},
                                                   {"anchor", &Row::Anchor},
                                                   {"angle", &Row::Angle},
                                                   {"distance", &Row::Distance},
                                                   {"offset_x", &Row::OffsetX},
                                                   {"offset_y", &Row::OffsetY}});
  return schema;
}

}  // namespace zavudu
