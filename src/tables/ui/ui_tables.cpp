/*
 * Describes the UI tables: windows, the HUD and header states they switch to, placed sprites,
 * result backgrounds and social links. A WindowsEntry links to one HUD state and one header state,
 * and those states gather their elements through link rows with a Master column. Each Schema
 * returns a static description that is built on the first call. Columns are paired with fields by
 * hand, so a new field stays unbound until it is listed here.
 */
#include "tables/ui/ui_tables.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

const TableSchema& WindowsEntry::Schema() {
  using Row = WindowsEntry;
  // "title" is an ordinary string field here, unlike in tables such as social_networks, where it
  // is listed under texts.
  static const Table<Row> schema("windows", {{"add_to_queue", &Row::AddToQueue},
                                             {"full_screen", &Row::FullScreen},
                                             {"hud_state", &Row::HudState},
                                             {"resources_state", &Row::ResourcesState},
                                             {"tech_title", &Row::TechTitle},
                                             {"title", &Row::Title}});
  return schema;
}

const TableSchema& HudStateEntry::Schema() {
  using Row = HudStateEntry;
  // HudStateEntry::Element is filled through the hud_state_element rows, so it has no column of
  // its own.
  static const Table<Row> schema("hud_state",
                                 {{"admin_title", &Row::AdminTitle},
                                  {"stat_title", &Row::StatTitle},
                                  {"tech_title", &Row::TechTitle}},
                                 {.labels = {"admin_title", "tech_title", "stat_title", "id"}});
  return schema;
}

const TableSchema& HudStateElementEntry::Schema() {
  using Row = HudStateElementEntry;
  // The row is a pure join. Master names the state that owns it and Target the element it leads
  // to, which lets HudStateEntry::Element yield UiElementEntry rows directly.
  static const Table<Row> schema("hud_state_element",
                                 {{"hud_state", &Row::HudState, ColumnRole::Master},
                                  {"ui_element", &Row::UiElement, ColumnRole::Target}});
  return schema;
}

const TableSchema& UiElementEntry::Schema() {
  using Row = UiElementEntry;
  static const Table<Row> schema("ui_element",
                                 {{"sound", &Row::Sound}, {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& HeaderResourcesStateEntry::Schema() {
  using Row = HeaderResourcesStateEntry;
  static const Table<Row> schema("header_resources_state", {{"auto_update", &Row::AutoUpdate},
                                                            {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& HeaderResourcesElementEntry::Schema() {
  using Row = HeaderResourcesElementEntry;
  // There is a Master but no Target: HeaderResourcesStateEntry lists these rows themselves,
  // because add_button belongs to the pairing of state and currency and would be lost if the list
  // led straight to MoneyEntry.
  static const Table<Row> schema(
      "header_resources_element",
      {{"add_button", &Row::AddButton},
       {"header_resources_state", &Row::HeaderResourcesState, ColumnRole::Master},
       {"money", &Row::Money}});
  return schema;
}

const TableSchema& SpriteTransformEntry::Schema() {
  using Row = SpriteTransformEntry;
  // The fields are declared in ISpriteRectEntry, so &Row::Color is really a pointer to a member of
  // that base. It converts to one of SpriteTransformEntry because the base is neither virtual nor
  // ambiguous.
  static const Table<Row> schema("sprite_transform", {{"admin_title", &Row::AdminTitle},
                                                      {"color", &Row::Color},
                                                      {"pivot", &Row::Pivot},
                                                      {"position", &Row::Position},
                                                      {"rotation", &Row::Rotation},
                                                      {"scale", &Row::Scale},
                                                      {"size", &Row::Size},
                                                      {"slice", &Row::Slice},
                                                      {"sort", &Row::Sort, ColumnRole::Sort},
                                                      {"sprite", &Row::Sprite}});
  return schema;
}

const TableSchema& ZavuduUiSettingsEntry::Schema() {
  using Row = ZavuduUiSettingsEntry;
  // The four backgrounds are links to sprites, while the two damage colours are bound as raw text
  // and not checked as colours here.
  static const Table<Row> schema("zavudu_ui_settings",
                                 {{"campaign_defeat_background", &Row::CampaignDefeatBackground},
                                  {"campaign_win_background", &Row::CampaignWinBackground},
                                  {"contract_defeat_background", &Row::ContractDefeatBackground},
                                  {"contract_win_background", &Row::ContractWinBackground},
                                  {"damage_color_critical", &Row::DamageColorCritical},
                                  {"damage_color_normal", &Row::DamageColorNormal}});
  return schema;
}

const TableSchema& SocialNetworksEntry::Schema() {
  using Row = SocialNetworksEntry;
  // Link() and TryGetLink() find "link" by this string, so the name must stay the same in both
  // places.
  static const Table<Row> schema("social_networks",
                                 {{"icon", &Row::Icon}, {"sort", &Row::Sort, ColumnRole::Sort}},
                                 {.texts = {"title", "link"}});
  return schema;
}

}  // namespace zavudu
