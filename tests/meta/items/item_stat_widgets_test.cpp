/*
 * Checks how an item's stats and rarity are drawn, using small widget trees written as JSON and a
 * rule set of four items and four rarities. The fixture's constructor registers the components,
 * loads the rules and creates the user, so a test starts with an inventory it can query. A test
 * then builds its tree, binds a controller or widget to the hierarchy component in it, passes in
 * an item or rarity, and reads the result back from the scene objects. The expected numbers follow
 * from the rule rows, so changing a row can change what a test proves.
 */
#include "meta/items/item_stat_widgets.h"

#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "meta/menu/register_menu.h"
#include "support/rules/rules_test.h"
#include "tables/economy/bonus_tables.h"
#include "ui/framework/register_ui_framework.h"

namespace zavudu::testing {
namespace {

/// A stat widget of five sections for `stat`, with a title and a value label.
std::string StatWidget(const char* name, const char* stat, bool additional) {
  std::string sections;
  // The five sections S0 to S4 must agree with the "sections" list in the bar below and with the
  // loop in Count. The comma goes before every section but the first, which keeps the array valid
  // JSON.
  for (int i = 0; i < 5; ++i) {
    sections += std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) +
                R"(", "components": {"UIProgressSectionHierarchy": {"fill": "Fill"}},
                    "children": [{"name": "Fill"}]})";
  }
  // The object's name and its stat are separate: the name is what the tests use in paths such as
  // "Damage/Value", while the stat may differ, as "VisualDamage" does. The flag is written as a
  // bare true or false so that JSON reads it as a boolean.
  return R"({"name": ")" + std::string(name) + R"(", "components": {"UIItemStatHierarchy":
      {"stat": ")" +
         stat + R"(", "displayAsAdditional": )" + (additional ? "true" : "false") +
         R"(, "title": "Title", "valueLabel": "Value", "sectionsProgress": "Bar"}},
      "children": [{"name": "Title", "components": {"Text": {}}},
                   {"name": "Value", "components": {"Text": {}}},
                   {"name": "Bar", "components": {"UISectionsProgressWidgetHierarchy":
                     {"sections": ["S0", "S1", "S2", "S3", "S4"]}}, "children": [)" +
         sections + "]}]}";
}

// Rifle 101 has damage 2.7, an unlimited ammo stat of 30 and hp -1; rifle 102 of the same type has
// damage 4.9 and 12 rounds, both in the rifles' tab; item 103 of another type has damage 9 and 20
// rounds, alone in its tab, and item 104 of that type has 8 rounds and stands among the rifles.
class ItemStatWidgetsTest : public RulesTest {
 protected:
  ItemStatWidgetsTest() {
    // The tests' JSON refers to components by name, so they are registered here, before any test
    // calls Build.
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterMenuComponents(engine::Get<engine::ComponentCatalog>());
    RegisterInventory(Registry());
    // An item is linked to its tab in two steps: a bonus element names the item as its object, and
    // an inventory_item row gives that bonus a tab. Item 104, for example, gets tab 2 through
    // bonus 4.
    LoadRules(R"(
      "game_stats": [{"id": 3, "title": "Ammo"}, {"id": 8, "title": "Health"},
                     {"id": 19, "title": "Damage"}],
      "item_types": [{"id": 1}, {"id": 2}],
      "slots": [{"id": 2}],
      "item": [{"id": 101, "slot": 2, "item_type": 1}, {"id": 102, "slot": 2, "item_type": 1},
               {"id": 103, "slot": 2, "item_type": 2}, {"id": 104, "slot": 2, "item_type": 2}],
      "item_stats": [{"id": 1, "item": 101, "stat": 19, "value": 2.7},
                     {"id": 2, "item": 101, "stat": 3, "value": 30, "infinity": 1},
                     {"id": 3, "item": 101, "stat": 8, "value": -1},
                     {"id": 4, "item": 102, "stat": 19, "value": 4.9},
                     {"id": 5, "item": 103, "stat": 19, "value": 9},
                     {"id": 6, "item": 102, "stat": 3, "value": 12},
                     {"id": 7, "item": 103, "stat": 3, "value": 20},
                     {"id": 8, "item": 104, "stat": 3, "value": 8}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 101},
                         {"id": 2, "bonus": 2, "type": 2, "object": 102},
                         {"id": 3, "bonus": 3, "type": 2, "object": 103},
                         {"id": 4, "bonus": 4, "type": 2, "object": 104}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2},
                         {"id": 2, "bonus": 2, "inventory_tab": 2},
                         {"id": 3, "bonus": 3, "inventory_tab": 3},
                         {"id": 4, "bonus": 4, "inventory_tab": 2}],
      "rarity": [{"id": 1, "sort": 1, "color": "#FF0000", "title": "Common"},
                 {"id": 2, "sort": 3, "color": "#00FF00", "title": "Epic"},
                 {"id": 3, "sort": 2, "color": "#0000FF", "title": "Rare"},
                 {"id": 4, "sort": 4, "color": "#FFFFFF", "title": "Legend"}])");
    CreateUser();
  }

  engine::SceneObject& Build(const std::string& json) {
    // The JSON is first built into an object, and the tests work on the instance made from it. The
    // caller gets a plain reference and owns nothing through it.
    return engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(json, "test"), engine::Resources()));
  }
  std::string TextAt(engine::SceneObject& root, const char* path) {
    // The path must lead to an object with a Text, since both lookups are dereferenced.
    return root.Find(path)->GetComponent<engine::Text>()->GetText();
  }
  int Count(engine::SceneObject& root, const char* stat, bool filled) {
    int count = 0;
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject& section = *root.Find(Format("{0}/Bar/S{1}", stat, i));
      // ActiveSelf reads only the object's own flag, so a Fill left active inside a hidden section
      // would count as filled if the section were not tested first.
      if (section.ActiveSelf() && (!filled || section.Find("Fill")->ActiveSelf())) ++count;
    }
    return count;
  }
};

TEST_F(ItemStatWidgetsTest, ThePanelScalesEachStatAgainstTheBestOfItsTypeAndHidesUnlimitedOnes) {
  engine::SceneObject& panel = Build(
      R"({"name": "Panel", "components": {"UIItemStatsHierarchy": {"stats": ["Damage", "Ammo",
          "Hp"]}}, "children": [)" +
      StatWidget("Damage", "VisualDamage", false) + "," + StatWidget("Ammo", "Ammo", false) + "," +
      StatWidget("Hp", "Hp", true) + "]}");
  auto stats = std::make_unique<UIItemStatsController>(*panel.GetComponent<UIItemStatsHierarchy>(),
                                                       *permanent_);
  stats->Init(*permanent_->GetSharedObject<InventoryManager>()->GetItemWithItemId(101));
  EXPECT_EQ(TextAt(panel, "Damage/Title"), "Damage");
  EXPECT_EQ(TextAt(panel, "Damage/Value"), "2.7");
  // Only the whole part of a stat counts: 4.9 shows four sections and 2.7 fills two, where
  // rounding would give five and three. Item 103's damage of 9 would show all five if other types
  // were compared too.
  EXPECT_EQ(Count(panel, "Damage", false), 4) << "the best rifle has 4.9";
  EXPECT_EQ(Count(panel, "Damage", true), 2);
  EXPECT_FALSE(panel.Find("Ammo")->ActiveSelf()) << "unlimited";
  EXPECT_EQ(TextAt(panel, "Hp/Value"), "-1") << "no plus before a negative value";
  stats->Dispose();
}

// A gauge keeps its template's track for every item, whatever the best of its type or tab, so
// that equal values fill it alike on every card.
TEST_F(ItemStatWidgetsTest, AGaugeMeasuresEveryItemOnItsTemplatesTrack) {
  engine::SceneObject& panel = Build(
      R"({"name": "Panel", "components": {"UIItemStatsHierarchy": {"stats": ["Ammo"]}},
          "children": [{"name": "Ammo", "components": {"UIItemStatHierarchy":
            {"stat": "Ammo", "valueLabel": "Value", "progressbar": "Bar"}},
            "children": [{"name": "Value", "components": {"Text": {}}},
                         {"name": "Bar", "components": {"Slider": {"max": 50}}}]}]})");
  auto stats = std::make_unique<UIItemStatsController>(*panel.GetComponent<UIItemStatsHierarchy>(),
                                                       *permanent_);
  const auto* gauge = panel.Find("Ammo/Bar")->GetComponent<engine::Slider>();
  const struct {
    int32_t item;
    // The best finite ammo of the second type is 20, so a gauge scaled by type would be full for
    // item 103; on the template's track of 50 it stands at 20, two fifths.
    float value;
  } cases[] = {{102, 12}, {104, 8}, {103, 20}};
  for (const auto& [item, value] : cases) {
    // One controller is given the items in turn, so this also checks that nothing of the previous
    // item stays in the gauge or label.
    stats->Init(*permanent_->GetSharedObject<InventoryManager>()->GetItemWithItemId(item));
    EXPECT_EQ(gauge->MaxValue(), 50) << item;
    EXPECT_EQ(gauge->Value(), value) << item;
    EXPECT_EQ(TextAt(panel, "Ammo/Value"), ToText(value)) << item;
  }
  stats->Dispose();
}

// Four rarities are loaded, so five overrides are enough and three are not. Epic has id 2 but is
// third by sort, and takes the third colour, #333333. The short list has a third colour too, yet
// the rarity's own #00FF00 is expected, because the list is judged as a whole.
TEST_F(ItemStatWidgetsTest, ARarityTakesItsOverrideColourOnlyWhenEveryRarityHasOne) {
  const auto epic = Store().Get<RarityEntry>(2);
  const struct {
    const char* overrides;
    engine::Color expected;
  } cases[] = {
      {R"(["#111111", "#222222", "#333333", "#444444", "#555555"])",
       *engine::Color::FromHex("#333333")},
      {R"(["#111111", "#222222", "#333333"])", *engine::Color::FromHex("#00FF00")},
  };
  for (const auto& c : cases) {
    engine::SceneObject& widget = Build(
        R"({"name": "Rarity", "components": {"UIRarityWidgetHierarchy": {"label": "Label",
            "colorGraphics": ["Label"], "overrideColors": )" +
        std::string(c.overrides) + R"(}}, "children": [{"name": "Label",
            "components": {"Text": {}}}]})");
    UIRarityWidget rarity(*widget.GetComponent<UIRarityWidgetHierarchy>(), *permanent_);
    rarity.SetRarity(*epic);
    EXPECT_EQ(TextAt(widget, "Label"), "Epic");
    EXPECT_EQ(widget.Find("Label")->GetComponent<engine::Text>()->GetColor(), c.expected)
        << c.overrides;
  }
}

}  // namespace
}  // namespace zavudu::testing
