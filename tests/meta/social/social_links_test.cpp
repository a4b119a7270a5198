/*
 * Checks a row of social network links from rules data to what the player sees and clicks. The
 * fixture loads four rows through the rules and builds a small UI tree with a chosen number of
 * slots; each test then creates the widget over that tree, which fills the slots. What is asserted
 * is read back from the slots, from the widget's own list, from two events and from the engine's
 * journal. The components have to be registered before the tree is built from its JSON, so the
 * constructor does that.
 */
#include "content/localisation/localisation.h"
#include "engine/files/journal.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "meta/social/register_social.h"
#include "meta/social/ui_social_links.h"
#include "support/engine/touches.h"
#include "support/rules/rules_test.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/system/message_broadcaster.h"

namespace zavudu::testing {
namespace {

/// Rows by sort: 3 (sort 1), 1 (sort 2) and 2 (sort 5); row 4 has no link in this language.
constexpr const char* kNetworks = R"(
    "social_networks": [
      {"id": 1, "sort": 2, "title": "Clips", "link": "https://example.com/clips"},
      {"id": 2, "sort": 5, "title": "Chat", "link": "https://example.com/chat"},
      {"id": 3, "sort": 1, "title": "News", "link": "https://example.com/news"},
      {"id": 4, "sort": 0, "title": "Old", "link": ""}])";

class SocialLinksTest : public RulesTest {
 protected:
  SocialLinksTest() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterSocialViews(engine::Get<engine::ComponentCatalog>());
    LoadRules(kNetworks);
    // A language file with every text, so that the notice of an opened page has its words.
    Localisation::SetGetter({this, [](std::string_view key, std::string& text) {
                               // The key itself becomes the text and the lookup succeeds for
                               // whatever key is asked, so a test never depends on real
                               // translations.
                               text = key;
                               return true;
                             }});
  }

  /// A row of `count` link slots on a screen canvas, each a button with a title.
  UISocialNetworkLinksWidgetHierarchy& Build(int count) {
    std::string slots;
    std::string names;
    for (int i = 0; i < count; ++i) {
      const std::string name = "L" + std::to_string(i);
      // The comma goes in front of every slot but the first, which keeps the JSON valid for any
      // count, including 0. The button path "." means the slot's own object, while the title is
      // found in the child named "Title".
      slots += std::string(i ? "," : "") + R"({"name": ")" + name +
               R"(", "components": {"RectTransform": {"size": 100},
                   "UISocialNetworkLinkHierarchy": {"button": ".", "title": "Title"},
                   "Button": {}}, "children": [{"name": "Title", "components": {"Text": {}}}]})";
      // The same names are collected as quoted strings, since the hierarchy refers to its slots by
      // name: a count of 2 gives "L0","L1".
      names += std::string(i ? "," : "") + '"' + name + '"';
    }
    engine::SceneObject& root = engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(R"({"name": "Screen", "components": {"Canvas": {}},
            "children": [{"name": "Links", "components": {"HorizontalLayout": {},
              "UISocialNetworkLinksWidgetHierarchy": {"links": [)" +
                                    names + R"(]}}, "children": [)" + slots + "]}]}",
                                "test"),
        engine::Resources()));
    return *root.GetComponentInChildren<UISocialNetworkLinksWidgetHierarchy>();
  }

  static std::string Title(const UISocialNetworkLinkHierarchy& slot) {
    return slot.title->GetText();
  }
};

// Four slots meet three usable rows. Row 4 has the lowest sort, 0, and would come first if its
// empty link did not rule it out.
TEST_F(SocialLinksTest, SlotsShowTheLinkedRowsBySortAndHideTheRest) {
  UISocialNetworkLinksWidgetHierarchy& view = Build(4);
  UISocialNetworkLinksWidget widget(view, *permanent_);
  // The row without a link gets no slot; the others move up.
  EXPECT_EQ(Title(*view.links[0]), "News");
  EXPECT_EQ(Title(*view.links[1]), "Clips");
  EXPECT_EQ(Title(*view.links[2]), "Chat");
  EXPECT_TRUE(view.links[2]->Object().ActiveSelf());
  EXPECT_FALSE(view.links[3]->Object().ActiveSelf());
  EXPECT_EQ(widget.Links().size(), 3u);
}

// With two slots, the sorted rows 3 and 1 fit and row 2 (sort 5) is dropped, so the cut is made
// after sorting and not in the order of the ids.
TEST_F(SocialLinksTest, RowsBeyondTheLastSlotAreLeftOut) {
  UISocialNetworkLinksWidgetHierarchy& view = Build(2);
  UISocialNetworkLinksWidget widget(view, *permanent_);
  EXPECT_EQ(widget.Links().size(), 2u);
  EXPECT_EQ(Title(*view.links[1]), "Clips");
}

TEST_F(SocialLinksTest, AClickOpensTheLinkAndTellsTheBusWhichNetwork) {
  UISocialNetworkLinksWidgetHierarchy& view = Build(3);
  UISocialNetworkLinksWidget widget(view, *permanent_);
  std::vector<std::pair<std::string, int32_t>> invoked;
  const Ref<ActionsBusController> bus = permanent_->GetSharedObject<ActionsBusController>();
  // The subscription is kept in a local for the length of the test, as is the one below, so that
  // both lambdas are still listening when the tap arrives and end before the vectors they write
  // to.
  const Subscription listening = bus->ElementInvoked.Subscribe(
      this, [&](const std::string& id, int32_t inGameId) { invoked.emplace_back(id, inGameId); });
  std::vector<std::string> shown;
  const Subscription telling =
      permanent_->GetSharedObject<MessageBroadcaster>()->MessageAdded.Subscribe(
          this, [&](const MessageEventArguments& message) { shown.push_back(message.Message); });
  Step();
  // Slot 1 shows "Clips", the row with id 1, so the bus must report the row's id. Slot and id
  // happen to be equal here; the link in the journal tells the rows apart.
  engine::testing::Tap(*view.links[1]->button);
  EXPECT_EQ(invoked, (std::vector<std::pair<std::string, int32_t>>{{"SOCIAL_NETWORK_LINK", 1}}));
  EXPECT_EQ(shown.size(), 1u) << "the player is told where the page went";
  EXPECT_NE(engine::Get<engine::Journal>().Read().find("browser: https://example.com/clips"),
            std::string::npos);
}

}  // namespace
}  // namespace zavudu::testing
