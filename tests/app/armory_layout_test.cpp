#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/store/content.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/item_stat_views.h"
#include "meta/items/item_window_views.h"
#include "meta/menu/main_ui_model.h"
#include "small_texts.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/widgets/landscape_layout.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu::testing {
namespace {

/// The smallest rectangle that holds both.
engine::Rect Enclosing(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 min = glm::min(a.Min(), b.Min());
  const engine::Vec2 size = glm::max(a.Max(), b.Max()) - min;
  return {min.x, min.y, size.x, size.y};
}

/// Grows `box`, none at first, to hold `point`.
void Extend(std::optional<engine::Rect>& box, engine::Vec2 point) {
  const engine::Vec2 min = box ? glm::min(box->Min(), point) : point;
  const engine::Vec2 max = box ? glm::max(box->Max(), point) : point;
  box = engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Where the text's letters are drawn on the screen, with their boldness, outline and the shadow
/// under them; none for a text without letters.
std::optional<engine::Rect> InkOf(const engine::Text& text) {
  std::optional<engine::Rect> ink;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (glyph.character->sprite) continue;
    std::optional<engine::Rect> letter;
    for (const engine::OutlineEdge& edge :
         engine::Get<engine::Font>().Outline(glyph.character->code)) {
      Extend(letter, edge.from);
      Extend(letter, edge.to);
    }
    if (!letter) continue;
    const float grow = text.OutlineWidth() + (glyph.character->bold ? engine::kBoldGrowth : 0);
    const engine::Vec2 low = letter->Min() - engine::Vec2(grow, grow + text.ShadowOffset());
    const engine::Vec2 high = letter->Max() + engine::Vec2(grow);
    for (const engine::Vec2& corner : {low, high}) {
      const engine::Vec2 local = glyph.origin + corner * glyph.size;
      Extend(ink, engine::Vec2(text.Object().TransformPoint(engine::Vec3(local, 0))));
    }
  }
  return ink;
}

/// Whether `inner` lies within `outer`, edges included.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return glm::all(glm::greaterThanEqual(inner.Min() + kRounding, outer.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max() - kRounding, outer.Max()));
}

/// The least room between a stat's name or value and a bar, in layout units.
constexpr float kNameClearOfBar = 3;

engine::Rect Grown(const engine::Rect& box, float by) {
  return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

/// A layout unit of the object's in pixels.
float Unit(const engine::SceneObject& object) { return object.WorldScale().x; }

/// The stat's bar of sections, or of rounds, drawn or not.
engine::Rect BarOf(UIItemStatHierarchy& stat) {
  return engine::RectTransform::Of(stat.sectionsProgress->Object()).WorldRect();
}

/// How far from its left end the stat's bar is drawn, in pixels: to the right of its last shown
/// section, or, with `lit`, of its last filled one; none for a stat without a shown bar.
std::optional<float> LengthOf(UIItemStatHierarchy& stat, bool lit) {
  if (!stat.sectionsProgress || !stat.sectionsProgress->Object().ActiveInHierarchy())
    return std::nullopt;
  const float left = BarOf(stat).x;
  float right = left;
  for (const auto& section : stat.sectionsProgress->sections) {
    if (!section->Object().ActiveInHierarchy()) continue;
    if (lit && !section->fill->ActiveInHierarchy()) continue;
    engine::SceneObject& drawn = lit ? *section->fill : section->Object();
    right = std::max(right, engine::RectTransform::Of(drawn).WorldRect().Max().x);
  }
  return right - left;
}

/// The armory of a player who has won the first stage, in one window, with a phone set to one
/// language.
class ArmoryLayoutTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, const char*>> {
 protected:
  ArmoryLayoutTest() {
    options_.screen = Window();
    engine_->SetScreen(Window());
    engine_->Get<engine::Device>().SetLocale(Language());
  }

  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string Language() { return std::get<1>(GetParam()); }

  void OpenTheArmory() {
    ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
    TapTab(MainUiModel::Tab::Inventory);
    ASSERT_TRUE(engine::FindComponent<UIInventoryHierarchy>());
  }

  /// The shown weapon tabs (the first three), each tapped in turn.
  static std::vector<UIInventoryTabHierarchy*> WeaponTabs() {
    std::vector<UIInventoryTabHierarchy*> tabs;
    const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
    for (size_t i = 0; i < 3 && i < inventory->tabs->tabs.size(); ++i)
      tabs.push_back(inventory->tabs->tabs[i].Get());
    return tabs;
  }

  /// The tab's cards that a finger can open.
  static std::vector<UIInventoryScrollItemHierarchy*> Cards() {
    std::vector<UIInventoryScrollItemHierarchy*> cards;
    for (UIInventoryScrollItemHierarchy* card :
         engine::FindComponents<UIInventoryScrollItemHierarchy>())
      if (card->Object().ActiveInHierarchy() && !card->lockIcon->ActiveSelf())
        cards.push_back(card);
    return cards;
  }

  /// The preview's shown stats panel.
  static UIItemStatsHierarchy* Panel() {
    for (UIItemStatsHierarchy* panel : engine::FindComponents<UIItemStatsHierarchy>())
      if (panel->Object().ActiveInHierarchy()) return panel;
    return nullptr;
  }

  /// Opens, in turn, each weapon of the weapon tabs that a finger can open, and hands its shown
  /// stats panel to `look`.
  void ForEachWeapon(const std::function<void(UIItemStatsHierarchy&)>& look) {
    for (UIInventoryTabHierarchy* tab : WeaponTabs()) {
      engine::testing::Tap(*tab->button);
      StepSeconds(0.3);
      for (UIInventoryScrollItemHierarchy* card : Cards()) {
        engine::testing::Tap(*card->button);
        StepSeconds(0.3);
        UIItemStatsHierarchy* panel = Panel();
        ASSERT_TRUE(panel) << Title();
        look(*panel);
      }
    }
  }

  static std::string Title() {
    return engine::FindComponent<UIInventoryItemPreviewHierarchy>()->title->GetText();
  }

  /// Plays into the first wave and opens the item window of that tech title on the item.
  void OpenItemWindow(std::string_view window, int32_t item) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
    Context& level = *Root().TryFindServiceDebug<UIManager>()->context;
    level.GetSharedObject<SelectedInventoryItemHolder>()->Select(
        level.GetSharedObject<InventoryManager>()->GetItemWithItemId(item));
    for (const auto& row : level.content->GetMap<WindowsEntry>())
      if (row->TechTitle == window) level.GetSharedObject<WindowsManager>()->OpenWindow(row);
    StepSeconds(0.5);
  }

  /// Fails on each text too small to read whose path holds `part`.
  void ExpectReadable(std::string_view part) {
    const float scale = std::min(Window().width / 360.0f, Window().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale))
      if (line.find(part) != std::string::npos) ADD_FAILURE() << line;
  }
};

/// The least room between a tab's name, outline and shadow included, and its button's sides, in
/// layout units: the button's rim and as much again; above and below, its rim.
constexpr engine::Vec2 kTabNameMargin{20, 8};

// Each tab's name, chosen or not, is drawn inside its button with room to each side, and with the
// badge of new items shown on every tab, clear of it, at a size that reads: a long name, as
// "Rifles, bows" or "Mitrailleuses", filled its button edge to edge with its last letters under the
// badge.
TEST_P(ArmoryLayoutTest, EveryTabsNameStandsInsideItsButtonClearOfItsBadge) {
  OpenTheArmory();
  const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
  for (const auto& chosen : inventory->tabs->tabs) {
    engine::testing::Tap(*chosen->button);
    StepSeconds(0.3);
    for (const auto& tab : inventory->tabs->tabs) tab->notif->SetActive(true);
    Step();
    for (const auto& tab : inventory->tabs->tabs) {
      const engine::Text& name = *(tab == chosen ? tab->activeState : tab->inactiveState)->Title;
      const std::optional<engine::Rect> ink = InkOf(name);
      ASSERT_TRUE(ink) << name.Object().Path();
      const engine::Rect button = engine::RectTransform::Of(tab->Object()).WorldRect();
      const engine::Rect badge = engine::RectTransform::Of(*tab->notif).WorldRect();
      const engine::Vec2 margin = kTabNameMargin * Unit(tab->Object());
      const engine::Rect room{button.x + margin.x, button.y + margin.y, button.width - 2 * margin.x,
                              button.height - 2 * margin.y};
      EXPECT_TRUE(Within(*ink, room)) << "\"" << name.GetText() << "\" drawn at " << Describe(*ink)
                                      << " in its button at " << Describe(button);
      EXPECT_FALSE(ink->Overlaps(badge))
          << "\"" << name.GetText() << "\" drawn at " << Describe(*ink) << " under its badge at "
          << Describe(badge);
    }
  }
  SaveShot(Format("armory-tabs-{0}-{1}x{2}", Language(), Window().width, Window().height));
  ExpectReadable("Tabs");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The preview card's cream face, inside its dark outline at the sides and the top and above the
/// lighter rim at its foot, in layout units from the card's edges: left, bottom, right and top.
constexpr engine::Vec4 kCardFace{11, 38, 11, 11};

/// The card that holds the preview's stats, less its outline and rim.
engine::Rect CardFace() {
  const auto* preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  engine::SceneObject& card = *preview->statsContainer->Parent();
  const engine::Rect rect = engine::RectTransform::Of(card).WorldRect();
  const engine::Vec4 face = kCardFace * Unit(card);
  return {rect.x + face.x, rect.y + face.y, rect.width - face.x - face.z,
          rect.height - face.y - face.w};
}

/// Where the slots of the stat's bar, or its rounds, are drawn, lit or not, left to right: one for
/// each place along the bar, however many pictures lie on it.
std::vector<engine::Rect> SlotsOf(UIItemStatHierarchy& stat) {
  std::vector<engine::Rect> slots;
  engine::SceneObject& bar = stat.sectionsProgress->Object();
  for (int i = 0; i < bar.ChildCount(); ++i) {
    engine::SceneObject& slot = bar.Child(i);
    if (!slot.ActiveInHierarchy()) continue;
    const engine::Rect rect = engine::RectTransform::Of(slot).WorldRect();
    const bool seen = std::ranges::any_of(slots, [&](const engine::Rect& other) {
      return std::abs(other.Center().x - rect.Center().x) < 0.5f;
    });
    if (!seen) slots.push_back(rect);
  }
  std::ranges::sort(slots, {}, &engine::Rect::x);
  return slots;
}

/// How wide a lit round must be drawn to be counted at a glance, in pixels, on a phone of 360 x
/// 640.
constexpr float kCountableRound = 8;

/// The most rounds that a magazine's row draws at their full width, a pistol's fourteen: a longer
/// belt narrows its rounds to fit the bar.
constexpr size_t kRoundsAtFullWidth = 14;

/// How wide the stat's first shown section, or round, is drawn, in pixels; 0 when none is shown.
float SectionWidthOf(UIItemStatHierarchy& stat) {
  for (const auto& section : stat.sectionsProgress->sections)
    if (section->Object().ActiveInHierarchy())
      return engine::RectTransform::Of(section->Object()).WorldRect().width;
  return 0;
}

// Every weapon's panel gives each of its stats a bar of sections, the magazine a row of its rounds,
// all on one scale: a section is as wide in every bar of every weapon, however many of them the
// best of its kind asks for, so that one point of damage is as long as one of aiming. A round is as
// wide on every card that draws up to a pistol's fourteen, the bow's one and the rifles' six too;
// a crank gun's belt of fifty narrows its rounds alike to end with the bar, and the pistols' rounds
// are whole again after it.
TEST_P(ArmoryLayoutTest, EveryWeaponsStatHasABarOnOneScale) {
  OpenTheArmory();
  float sectionWidth = 0, roundWidth = 0;
  int weapons = 0;
  ForEachWeapon([&](UIItemStatsHierarchy& panel) {
    SaveShot(
        Format("armory-{0}-{1}-{2}x{3}", Title(), Language(), Window().width, Window().height));
    ++weapons;
    for (const auto& stat : panel.stats) {
      if (!stat->Object().ActiveInHierarchy()) continue;
      ASSERT_TRUE(stat->sectionsProgress && stat->sectionsProgress->Object().ActiveInHierarchy())
          << Title() << ": " << stat->title->GetText() << " has no bar";
      const bool rounds = stat->stat == ItemStat::Ammo;
      if (rounds && SlotsOf(*stat).size() > kRoundsAtFullWidth) {
        EXPECT_LE(*LengthOf(*stat, /*lit=*/false), BarOf(*stat).width + 0.5f) << Title();
        continue;
      }
      float& width = rounds ? roundWidth : sectionWidth;
      for (const auto& section : stat->sectionsProgress->sections) {
        if (!section->Object().ActiveInHierarchy()) continue;
        const float drawn = engine::RectTransform::Of(section->Object()).WorldRect().width;
        if (width == 0) width = drawn;
        EXPECT_NEAR(drawn, width, 0.5f) << Title() << ": " << stat->title->GetText();
      }
    }
  });
  EXPECT_GE(weapons, 6) << "the pistols, the rifles, the bow and the crank guns";
  engine::testing::Tap(*WeaponTabs().front()->button);
  StepSeconds(0.3);
  for (const auto& stat : Panel()->stats) {
    if (stat->stat != ItemStat::Ammo) continue;
    EXPECT_NEAR(SectionWidthOf(*stat), roundWidth, 0.5f) << Title() << " after the belt";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// What the player compares on two weapons' cards: equal values of a stat light an equal length of
// its bar, in every tab, and a greater value a longer one; the magazine's rounds too, wherever they
// are as wide, so that a rifle's five rounds are shorter than a pistol's fourteen. A magazine's row
// is drawn no further than the largest magazine of its kind, so that a rifle's five of six reads
// nearly full where a long empty track read as no ammo. Each stat's name and value are drawn,
// outline and shadow included, clear of every bar by a small gap.
TEST_P(ArmoryLayoutTest, EqualStatsLightEqualBarsClearOfTheirNames) {
  OpenTheArmory();
  struct Lit {
    std::string weapon;
    /// `section` is the width of one section or round, in pixels.
    float value, length, section;
  };
  std::map<ItemStat, std::vector<Lit>> lit;
  ForEachWeapon([&](UIItemStatsHierarchy& panel) {
    std::vector<engine::Rect> bars;
    std::vector<const engine::Text*> names;
    for (const auto& stat : panel.stats) {
      if (!stat->Object().ActiveInHierarchy()) continue;
      const std::optional<float> length = LengthOf(*stat, /*lit=*/true);
      ASSERT_TRUE(length) << Title() << ": " << stat->title->GetText() << " has no bar";
      const float value = std::stof(stat->valueLabel->GetText());
      lit[stat->stat].push_back({Title(), value, *length, SectionWidthOf(*stat)});
      if (stat->stat == ItemStat::Ammo) {
        const float drawn = *LengthOf(*stat, /*lit=*/false);
        EXPECT_GE(*length, drawn * 0.75f)
            << Title() << "'s " << value << " rounds, lit in a drawn row of " << drawn << " px";
      }
      bars.push_back(BarOf(*stat));
      names.insert(names.end(), {stat->title.Get(), stat->valueLabel.Get()});
    }
    for (const engine::Text* name : names) {
      const std::optional<engine::Rect> ink = InkOf(*name);
      ASSERT_TRUE(ink) << Title() << ": " << name->Object().Path();
      const float gap = kNameClearOfBar * Unit(name->Object());
      for (const engine::Rect& bar : bars)
        EXPECT_FALSE(ink->Overlaps(Grown(bar, gap)))
            << Title() << ": \"" << name->GetText() << "\" drawn at " << Describe(*ink)
            << " within " << gap << " px of the bar at " << Describe(bar);
    }
  });
  constexpr float kRounding = 0.5f;
  for (const auto& [stat, cards] : lit) {
    for (const Lit& a : cards)
      for (const Lit& b : cards) {
        if (std::abs(a.section - b.section) > kRounding) continue;
        if (a.value == b.value) {
          EXPECT_NEAR(a.length, b.length, kRounding) << a.weapon << " and " << b.weapon;
        } else if (a.value > b.value) {
          EXPECT_GT(a.length, b.length + kRounding)
              << a.weapon << "'s " << a.value << " over " << b.weapon << "'s " << b.value;
        }
      }
  }
  EXPECT_EQ(lit.size(), 4u) << "damage, reload, aiming and the magazine";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Each weapon's stats stand on the cream face of the preview's card: each row, its name and value
// with their outline and shadow, clear of the rarity's letters above, and each slot of its bar or
// round of its magazine, where the magazine's rounds ran onto the card's rim at its foot and were
// cut at its edge. Every bar of
// every weapon draws as many slots, its value lit among them, so that a value reads against one
// scale: the Recurve bow, the only one of its kind, drew as many slots as it had points, none
// empty, where the Ranger rifle beside it showed the empty ones that the carbine fills. A magazine
// draws as many rounds as the largest of its kind, and, up to a pistol's fourteen, each wide enough
// to count, where fifty to a bar drew slivers.
TEST_P(ArmoryLayoutTest, EveryStatStandsOnTheCardsFaceOnOneScaleOfSlots) {
  OpenTheArmory();
  const float scale = std::min(Window().width / 360.0f, Window().height / 640.0f);
  std::map<ItemStat, std::map<std::string, size_t>> slotCounts;
  int magazines = 0;
  ForEachWeapon([&](UIItemStatsHierarchy& panel) {
    const engine::Rect face = CardFace();
    const engine::Text& rarityLabel =
        *engine::FindComponent<UIInventoryItemPreviewHierarchy>()->rarity->label;
    const std::optional<engine::Rect> rarity = InkOf(rarityLabel);
    ASSERT_TRUE(rarity) << Title();
    const float gap = kNameClearOfBar * Unit(rarityLabel.Object());
    for (const auto& stat : panel.stats) {
      if (!stat->Object().ActiveInHierarchy()) continue;
      const std::string name = Title() + ": " + stat->title->GetText();
      const engine::Rect row = engine::RectTransform::Of(stat->Object()).WorldRect();
      EXPECT_TRUE(Within(row, face))
          << name << "'s row at " << Describe(row) << " off the card's face at " << Describe(face);
      for (const engine::Text* text : {stat->title.Get(), stat->valueLabel.Get()}) {
        const std::optional<engine::Rect> ink = InkOf(*text);
        ASSERT_TRUE(ink) << name;
        EXPECT_TRUE(Within(*ink, face)) << name << ": \"" << text->GetText() << "\" drawn at "
                                        << Describe(*ink) << " off " << Describe(face);
        EXPECT_FALSE(ink->Overlaps(Grown(*rarity, gap)))
            << name << ": \"" << text->GetText() << "\" drawn at " << Describe(*ink) << " within "
            << gap << " px of \"" << rarityLabel.GetText() << "\" at " << Describe(*rarity);
      }
      const std::vector<engine::Rect> slots = SlotsOf(*stat);
      for (const engine::Rect& slot : slots)
        EXPECT_TRUE(Within(slot, face))
            << name << "'s slot at " << Describe(slot) << " off " << Describe(face);
      slotCounts[stat->stat][Title()] = slots.size();
      if (stat->stat != ItemStat::Ammo || slots.size() > kRoundsAtFullWidth) continue;
      ++magazines;
      for (const auto& round : stat->sectionsProgress->sections) {
        if (!round->fill->ActiveInHierarchy()) continue;
        const float width = engine::RectTransform::Of(*round->fill).WorldRect().width;
        EXPECT_GE(width, kCountableRound * scale) << name << "'s lit round, in px";
      }
    }
  });
  EXPECT_GE(magazines, 5) << "the pistols', the rifles' and the bow's";
  for (const auto& [stat, counts] : slotCounts) {
    if (stat == ItemStat::Ammo) continue;
    for (const auto& [weapon, count] : counts)
      EXPECT_EQ(count, counts.begin()->second)
          << weapon << " and " << counts.begin()->first << ", stat " << static_cast<int>(stat);
  }
  EXPECT_EQ(slotCounts.size(), 4u) << "damage, reload, aiming and the magazine";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// How tall the stat's first lit section, or round, is drawn, in pixels; none when none is lit.
std::optional<float> LitHeightOf(UIItemStatHierarchy& stat) {
  for (const auto& section : stat.sectionsProgress->sections)
    if (section->Object().ActiveInHierarchy() && section->fill->ActiveInHierarchy())
      return engine::RectTransform::Of(*section->fill).WorldRect().height;
  return std::nullopt;
}

// Each stat's bar on a weapon's panel is about half as thick as the stat's name is tall, so that
// the name does not crowd it, where the panel grows whole in a landscape window too. A magazine's
// lit rounds stand at least as tall as a section of the other bars, where rounds a tenth of a
// section wide and as thin as its lit part read as dots.
TEST_P(ArmoryLayoutTest, AStatsBarKeepsInProportionToItsName) {
  OpenTheArmory();
  int stats = 0;
  std::optional<float> tallestSection, shortestRound;
  for (UIInventoryTabHierarchy* tab : WeaponTabs()) {
    engine::testing::Tap(*tab->button);
    StepSeconds(0.3);
    const UIItemStatsHierarchy* panel = Panel();
    ASSERT_TRUE(panel) << Title();
    for (const auto& stat : panel->stats) {
      if (!stat->Object().ActiveInHierarchy()) continue;
      const float letters = stat->title->FontSize() * stat->title->Object().WorldScale().y;
      const float thickness = BarOf(*stat).height;
      EXPECT_GT(thickness, letters * 0.4f) << Title() << ": " << stat->title->GetText();
      ++stats;
      const std::optional<float> lit = LitHeightOf(*stat);
      ASSERT_TRUE(lit) << Title() << ": " << stat->title->GetText() << " lights nothing";
      if (stat->stat == ItemStat::Ammo) {
        shortestRound = std::min(shortestRound.value_or(*lit), *lit);
      } else {
        const float section =
            engine::RectTransform::Of(stat->sectionsProgress->sections.front()->Object())
                .WorldRect()
                .height;
        tallestSection = std::max(tallestSection.value_or(section), section);
      }
    }
  }
  EXPECT_GE(stats, 12) << "four for each of the three weapons shown";
  ASSERT_TRUE(tallestSection && shortestRound);
  EXPECT_GE(*shortestRound, *tallestSection) << "a lit round against a section's bar, in px";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A weapon's picture on the preview spans the room left of its stats, some two fifths of the card.
TEST_P(ArmoryLayoutTest, AWeaponsPictureFillsItsRoom) {
  OpenTheArmory();
  const UIItemStatsHierarchy* panel = Panel();
  ASSERT_TRUE(panel && panel->image);
  const engine::Rect card =
      engine::RectTransform::Of(
          *engine::FindComponent<UIInventoryItemPreviewHierarchy>()->statsContainer)
          .WorldRect();
  const engine::Rect picture = engine::RectTransform::Of(panel->image->Object()).WorldRect();
  EXPECT_GT(picture.width, card.width * 0.36f) << "the preview's picture";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The tab's items stand side by side in a landscape window, which holds a row of them, where two
// rows left half the screen empty; an upright one keeps its two rows.
TEST_P(ArmoryLayoutTest, ATabsItemsStandOnOneRowInALandscapeWindow) {
  OpenTheArmory();
  const bool landscape = LandscapeLayout::IsLandscape();
  for (UIInventoryTabHierarchy* tab : WeaponTabs()) {
    engine::testing::Tap(*tab->button);
    StepSeconds(0.3);
    std::set<int> rows;
    for (UIInventoryScrollItemHierarchy* card : Cards())
      rows.insert(static_cast<int>(engine::RectTransform::Of(card->Object()).WorldRect().y));
    const size_t cards = Cards().size();
    EXPECT_EQ(rows.size(), landscape || cards < 2 ? 1u : 2u) << cards << " items";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The preview, the tabs and the items stand apart inside the window: on an upright phone the items
// under the preview, in a landscape window beside it, where the preview stood in a phone's narrow
// column over the items and left most of the screen empty. The preview there is grown whole to
// take its half of the width.
TEST_P(ArmoryLayoutTest, ThePreviewAndTheItemsStandApartInsideTheWindow) {
  OpenTheArmory();
  const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
  const engine::Rect preview = engine::RectTransform::Of(inventory->preview->Object()).WorldRect();
  const engine::Rect tabs = engine::RectTransform::Of(inventory->tabs->Object()).WorldRect();
  engine::Rect items = engine::RectTransform::Of(Cards().front()->Object()).WorldRect();
  for (UIInventoryScrollItemHierarchy* card : Cards())
    items = Enclosing(items, engine::RectTransform::Of(card->Object()).WorldRect());
  const engine::Rect screen{0, 0, static_cast<float>(Window().width),
                            static_cast<float>(Window().height)};
  for (const auto& [name, rect] :
       {std::pair{"the preview", preview}, {"the tabs", tabs}, {"the items", items}})
    EXPECT_TRUE(Within(rect, screen)) << name;
  constexpr float kRounding = 0.5f;
  EXPECT_GT(tabs.Min().y + kRounding, items.Max().y) << "the tabs over the items";
  if (LandscapeLayout::IsLandscape()) {
    EXPECT_LT(preview.Max().x, items.Min().x) << "the items beside the preview";
    EXPECT_LT(preview.Max().x, tabs.Min().x) << "the tabs beside the preview";
    EXPECT_GT(preview.width, screen.width * 0.4f);
    EXPECT_GT(preview.height, screen.height * 0.5f);
  } else {
    EXPECT_GT(preview.Min().y + kRounding, items.Max().y) << "the items under the preview";
    EXPECT_GT(tabs.Min().y + kRounding, preview.Max().y) << "the tabs over the preview";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A mask's panel says what the mask gives: the health it adds to the hero's, with its "+", its name
// and value drawn inside the preview's card, large enough to read.
TEST_P(ArmoryLayoutTest, AMasksPanelSaysWhatItGives) {
  OpenTheArmory();
  const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
  engine::testing::Tap(*inventory->tabs->tabs.at(4)->button);
  StepSeconds(0.3);
  ASSERT_FALSE(Cards().empty()) << "the bandana";
  engine::testing::Tap(*Cards().front()->button);
  StepSeconds(0.3);
  SaveShot(Format("armory-mask-{0}-{1}x{2}", Language(), Window().width, Window().height));
  const UIItemStatsHierarchy* panel = Panel();
  ASSERT_TRUE(panel) << Title();
  const engine::Rect card =
      engine::RectTransform::Of(
          *engine::FindComponent<UIInventoryItemPreviewHierarchy>()->statsContainer)
          .WorldRect();
  int shown = 0;
  for (const auto& stat : panel->stats) {
    if (!stat->Object().ActiveInHierarchy()) continue;
    ++shown;
    EXPECT_EQ(stat->stat, ItemStat::Hp) << Title();
    EXPECT_EQ(stat->valueLabel->GetText(), "+30") << Title();
    for (const engine::Text* text : {stat->title.Get(), stat->valueLabel.Get()}) {
      const std::optional<engine::Rect> ink = InkOf(*text);
      ASSERT_TRUE(ink) << Title() << ": " << text->Object().Path();
      EXPECT_TRUE(Within(*ink, card)) << "\"" << text->GetText() << "\" at " << Describe(*ink)
                                      << " in the card at " << Describe(card);
    }
  }
  EXPECT_EQ(shown, 1) << Title() << "'s health";
  ExpectReadable("MaskStatsPreview");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The window of an item for sale shows its price beside its button, both inside its card, apart,
// with their letters on them.
TEST_P(ArmoryLayoutTest, TheNewItemsPriceStandsBesideItsButton) {
  OpenItemWindow("ItemPurchase", 2006);  // the carbine
  const auto* view = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
  ASSERT_TRUE(view && view->window->ActiveInHierarchy() && view->price);
  SaveShot(Format("now-for-sale-{0}-{1}x{2}", Language(), Window().width, Window().height));
  const auto rect = [](engine::SceneObject& object) {
    return engine::RectTransform::Of(object).WorldRect();
  };
  const engine::Rect frame = rect(*view->window->Find("Frame"));
  const engine::Rect button = rect(view->button->Object());
  const std::optional<engine::Rect> price = InkOf(*view->price->Label);
  const std::optional<engine::Rect> caption = InkOf(*view->button->Label);
  ASSERT_TRUE(price && caption);
  EXPECT_EQ(view->price->Label->GetText(), "300");
  const engine::Rect coin = rect(view->price->Icon->Object());
  for (const auto& [name, box] :
       {std::pair{"the price", *price}, {"the coin", coin}, {"the button", button}})
    EXPECT_TRUE(Within(box, frame)) << name << " at " << Describe(box);
  EXPECT_TRUE(Within(*caption, button)) << "\"" << view->button->Label->GetText() << "\"";
  EXPECT_LT(coin.Max().x, price->Min().x) << "the coin before the price";
  EXPECT_LT(price->Max().x, button.Min().x) << "the price left of the button";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The window of a mask for an ad, narrower than the armory's card, shows the health that the mask
// adds at a size that reads.
TEST_P(ArmoryLayoutTest, AFreeMasksWindowSaysWhatItGivesAtFullSize) {
  OpenItemWindow("ItemBuyForAds", 1402);  // the goggles
  const auto* view = engine::FindComponent<UIItemBuyForAdsWindowHierarchy>();
  ASSERT_TRUE(view && view->Object().ActiveInHierarchy());
  SaveShot(Format("free-mask-{0}-{1}x{2}", Language(), Window().width, Window().height));
  int shown = 0;
  for (const UIItemStatHierarchy* stat :
       view->container->GetComponentsInChildren<UIItemStatHierarchy>())
    if (stat->Object().ActiveInHierarchy()) ++shown;
  EXPECT_EQ(shown, 1) << "the goggles' health";
  ExpectReadable("ItemBuyForAds");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Names each case by its language and window, as "fr_540x960".
struct CaseName {
  std::string operator()(const ::testing::TestParamInfo<ArmoryLayoutTest::ParamType>& info) {
    const engine::ScreenSize& window = std::get<0>(info.param);
    return Format("{0}_{1}x{2}", std::get<1>(info.param), window.width, window.height);
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, ArmoryLayoutTest,
                         ::testing::Combine(engine::testing::ThreeWindows(),
                                            ::testing::Values("en", "fr")),
                         CaseName());
// A squarer desktop window keeps the phone's layout, which the wide one would overflow.
INSTANTIATE_TEST_SUITE_P(SquareWindow, ArmoryLayoutTest,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{1024, 768}),
                                            ::testing::Values("en", "fr")),
                         CaseName());

}  // namespace
}  // namespace zavudu::testing
