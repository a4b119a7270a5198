#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/config/compile_constants.h"
#include "engine/loop/time.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/item_stat_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "meta/social/ui_social_links_views.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_window.h"
#include "small_texts.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "ui/battle/failed/ui_marlo_level_failed.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/system/ui_client_version.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/widgets/landscape_layout.h"
#include "ui/framework/windows/ui_game_options_window.h"

// The labels of the screens' buttons, tabs and badges, and the texts on a wave's panels, in each
// language and window: each is drawn, outline and all, inside what holds it, and no letter is too
// small to read.

namespace zavudu::testing {
namespace {

/// The dark rim of the theme's buttons, cards and badges, in layout units: a label drawn over it
/// seems to spill out of its button.
constexpr float kRim = 10;
/// The least room between two tabs' names, and between an outer one and the screen's side, in
/// layout units: less, and the names run into one another.
constexpr float kNamesApart = 6;
/// The least room between a panel's rim and a text on it, in layout units: less, and the text
/// seems to touch the panel's edge.
constexpr float kPanelMargin = 16;
/// The least gap, in layout units, between two parts of a card set one under the other.
constexpr float kPartsGap = 20;

std::string Describe(const engine::Rect& box) {
  return Format("[{0}, {1}] to [{2}, {3}]", box.x, box.y, box.x + box.width, box.y + box.height);
}

engine::Rect Inset(const engine::Rect& box, float by) {
  return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

/// Whether `inner` lies within `outer`, edges included.
bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kRounding = 0.5f;
  return glm::all(glm::greaterThanEqual(inner.Min() + kRounding, outer.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max() - kRounding, outer.Max()));
}

/// A layout unit of the object's in pixels.
float Unit(const engine::SceneObject& object) { return object.WorldScale().x; }

/// Grows `box`, none at first, to hold `point`.
void Extend(std::optional<engine::Rect>& box, engine::Vec2 point) {
  const engine::Vec2 min = box ? glm::min(box->Min(), point) : point;
  const engine::Vec2 max = box ? glm::max(box->Max(), point) : point;
  box = engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The box of one letter as the font draws it, grown by `grow`, in ems from its origin; none for a
/// blank.
std::optional<engine::Rect> LetterInk(char32_t code, float grow) {
  std::optional<engine::Rect> ink;
  for (const engine::OutlineEdge& edge : engine::Get<engine::Font>().Outline(code)) {
    Extend(ink, edge.from);
    Extend(ink, edge.to);
  }
  return ink ? std::optional(Inset(*ink, -grow)) : std::nullopt;
}

/// Where the text's letters are drawn, with their boldness and outline, on the screen; none for a
/// text without letters.
std::optional<engine::Rect> InkOf(const engine::Text& text) {
  std::optional<engine::Rect> ink;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (glyph.character->sprite) continue;
    const float grow = text.OutlineWidth() + (glyph.character->bold ? engine::kBoldGrowth : 0);
    const std::optional<engine::Rect> letter = LetterInk(glyph.character->code, grow);
    if (!letter) continue;
    for (const engine::Vec2& corner : {letter->Min(), letter->Max()}) {
      const engine::Vec2 local = glyph.origin + corner * glyph.size;
      Extend(ink, engine::Vec2(text.Object().TransformPoint(engine::Vec3(local, 0))));
    }
  }
  return ink;
}

engine::Rect WorldRect(engine::SceneObject& object) {
  return engine::RectTransform::Of(object).WorldRect();
}

bool Shown(const engine::Text& text) {
  return text.Object().ActiveInHierarchy() && text.Enabled() && !text.GetText().empty();
}

/// `holder` shows over the rim of `frame`, a text of it past its own rim, or within `margin`
/// layout units of it.
::testing::AssertionResult InsideTheRim(engine::SceneObject& holder, engine::SceneObject& frame,
                                        float margin = 0) {
  const engine::Rect inside = Inset(WorldRect(frame), (kRim + margin) * Unit(frame));
  for (const engine::Text* text : holder.GetComponentsInChildren<engine::Text>()) {
    if (!Shown(*text)) continue;
    const std::optional<engine::Rect> ink = InkOf(*text);
    if (ink && !Within(*ink, inside)) {
      return ::testing::AssertionFailure()
             << "\"" << text->GetText() << "\" drawn at " << Describe(*ink) << " over "
             << frame.Path() << "'s rim, inside " << Describe(inside);
    }
  }
  return ::testing::AssertionSuccess();
}

/// The text's lines as laid out, each without the blanks at its ends.
std::vector<std::u32string> LinesOf(const engine::Text& text) {
  std::vector<std::u32string> lines;
  std::optional<float> baseline;
  for (const engine::PlacedGlyph& glyph : text.Layout().glyphs) {
    if (!baseline || glyph.origin.y != *baseline) lines.emplace_back();
    baseline = glyph.origin.y;
    lines.back() += glyph.character->code;
  }
  for (std::u32string& line : lines) {
    line.erase(0, line.find_first_not_of(U' '));
    line.erase(line.find_last_not_of(U' ') + 1);
  }
  return lines;
}

/// A player who has won the first stage, in one window, with a phone set to one language.
class ButtonLabelsLayoutTest
    : public GameTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, const char*>> {
 protected:
  ButtonLabelsLayoutTest() {
    options_.screen = Window();
    engine_->SetScreen(Window());
    engine_->Get<engine::Device>().SetLocale(Language());
  }

  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string Language() { return std::get<1>(GetParam()); }

  void OpenTheMenus() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
    RelaunchGame();
    engine_->SetScreen(Window());
    StepSeconds(3);
    PassTheScreensBefore();  // the offer that a relaunch brings
    StepSeconds(1);
  }

  void Shot(const std::string& name) {
    SaveShot(Format("{0}-{1}-{2}x{3}", name, Language(), Window().width, Window().height));
  }

  /// A new player in the first wave of the game.
  void PlayTheFirstWave() {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  }

  /// Every shown label of a button with a face stays off the button's rim, and no text
  /// on screen is too small to read.
  void ExpectLabelsFit(int atLeast) {
    int labels = 0;
    for (engine::Button* button : engine::FindComponents<engine::Button>()) {
      // A button without a face of its own, such as a tab, has no rim to keep off.
      if (!button->Object().ActiveInHierarchy() ||
          !button->Object().GetComponent<engine::UiImage>())
        continue;
      for (const engine::Text* text : button->Object().GetComponentsInChildren<engine::Text>()) {
        if (!Shown(*text) || text->Object().GetComponentInParent<engine::Button>() != button)
          continue;
        ++labels;
        EXPECT_TRUE(InsideTheRim(text->Object(), button->Object()));
      }
    }
    EXPECT_GE(labels, atLeast);
    ExpectReadable();
  }

  /// The links' names keep a gap under their buttons and over the line of the build's versions,
  /// and that line one over the card's foot: the card's own line in a release build, the window's
  /// in a developer's, which stays off the card.
  void ExpectTheOptionsFootApart(const UIGameOptionsWindowHierarchy& options) {
    engine::SceneObject& frame = *options.Object().Find("Window/Frame");
    const float gap = kPartsGap * Unit(frame);
    const Ref<engine::Text> devLine = Root().GetSharedObject<UIClientVersion>()->Label();
    const engine::Text* line = CompileConstants::RELEASE ? options.version.Get() : devLine.Get();
    const std::optional<engine::Rect> lineInk = line && Shown(*line) ? InkOf(*line) : std::nullopt;
    int names = 0;
    for (auto* link : frame.GetComponentsInChildren<UISocialNetworkLinkHierarchy>()) {
      if (!link->Object().ActiveInHierarchy() || !Shown(*link->title)) continue;
      ++names;
      const std::optional<engine::Rect> name = InkOf(*link->title);
      ASSERT_TRUE(name);
      const engine::Rect button = WorldRect(link->button->Object());
      EXPECT_GE(button.y - name->Max().y, gap)
          << "\"" << link->title->GetText() << "\" " << Describe(*name) << " under its button "
          << Describe(button);
      if (lineInk) {
        EXPECT_GE(name->y - lineInk->Max().y, gap)
            << "\"" << link->title->GetText() << "\" " << Describe(*name) << " over the versions "
            << Describe(*lineInk);
      }
    }
    EXPECT_EQ(names, 3);
    ASSERT_TRUE(lineInk) << "no line of the versions";
    const engine::Rect card = WorldRect(frame);
    if (CompileConstants::RELEASE) {
      EXPECT_GE(lineInk->y - card.y, (kRim + kPartsGap) * Unit(frame))
          << "the versions " << Describe(*lineInk) << " on the card's foot " << Describe(card);
    } else {
      EXPECT_FALSE(lineInk->Overlaps(card))
          << "the window's versions " << Describe(*lineInk) << " over the card " << Describe(card);
    }
  }

  /// No text on screen is too small to read, but the level's test description, a developer's line
  /// that a release build hides.
  void ExpectReadable() {
    const float scale = std::min(Window().width / 360.0f, Window().height / 640.0f);
    for (const std::string& line : drive::SmallTexts(scale)) {
      if (!CompileConstants::RELEASE && line.find("/LevelsProgress/Test ") != std::string::npos)
        continue;
      ADD_FAILURE() << line;
    }
  }
};

// The contracts' take button holds "Accepter", whose outline covered the button's ends on a small
// phone.
TEST_P(ButtonLabelsLayoutTest, TheContractsButtonsHoldTheirLabels) {
  OpenTheMenus();
  TapTab(MainUiModel::Tab::Contracts);
  ASSERT_TRUE(engine::FindComponent<UIContractsHierarchy>());
  StepSeconds(1);
  Shot("contracts");
  ExpectLabelsFit(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A locked contract's card names the stage that opens it in the card's dark ink, as it names its
// caption, inside the card, where white letters in a thin outline hardly showed on the white card.
TEST_P(ButtonLabelsLayoutTest, ALockedContractsStageReadsOnItsCard) {
  OpenTheMenus();
  TapTab(MainUiModel::Tab::Contracts);
  StepSeconds(1);
  int locked = 0;
  for (UIContractsItemHierarchy* card : engine::FindComponents<UIContractsItemHierarchy>()) {
    if (!card->Object().ActiveInHierarchy() || !card->lockContent->ActiveInHierarchy()) continue;
    ++locked;
    for (const engine::Text* text :
         {card->levelRequirementTitle.Get(), card->levelRequirement.Get()}) {
      ASSERT_TRUE(Shown(*text));
      const engine::Color ink = text->GetColor();
      EXPECT_LT(0.2126f * ink.r + 0.7152f * ink.g + 0.0722f * ink.b, 0.2f)
          << "\"" << text->GetText() << "\" is pale on the white card";
    }
    EXPECT_TRUE(InsideTheRim(*card->lockContent, card->Object(), kPanelMargin));
  }
  EXPECT_EQ(locked, 2) << "the contracts after stages 2-2 and 2-4";
  ExpectReadable();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The shop's "new" badges stand inside their cards' corners, off the cards' rims and off their
// titles' letters, each with its word inside its own rim, where "NEUF" covered the badge and the
// card's corner, and the top of "Coffre de tickets"; the cards' buttons hold their labels.
TEST_P(ButtonLabelsLayoutTest, TheShopsBadgesStayOnTheirCards) {
  OpenTheMenus();
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_TRUE(engine::FindComponent<UIShopHierarchy>());
  StepSeconds(1);
  Shot("shop");
  int badges = 0;
  for (ShopWidgetHierarchy* card : engine::FindComponents<ShopWidgetHierarchy>()) {
    engine::SceneObject* badge = card->notification.Get();
    if (!card->Object().ActiveInHierarchy() || !badge || !badge->ActiveInHierarchy()) continue;
    ++badges;
    const engine::Rect within = Inset(WorldRect(card->Object()), kRim * Unit(card->Object()));
    EXPECT_TRUE(Within(WorldRect(*badge), within))
        << "a badge at " << Describe(WorldRect(*badge)) << " over its card's rim, inside "
        << Describe(within);
    EXPECT_TRUE(InsideTheRim(*badge, *badge));
    const engine::SceneObject* title = card->Object().Find("Title");
    const engine::Text* words = title ? title->GetComponentInChildren<engine::Text>() : nullptr;
    ASSERT_TRUE(words) << "the card's title";
    const std::optional<engine::Rect> ink = InkOf(*words);
    EXPECT_FALSE(ink && ink->Overlaps(WorldRect(*badge)))
        << "\"" << words->GetText() << "\" under its card's badge at "
        << Describe(WorldRect(*badge));
  }
  EXPECT_GE(badges, 4);
  ExpectLabelsFit(4);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The notice that an energy refill bought at full energy is kept stands off the refill's card, on
// its plate, where over the card it hid what the card grants, its wait and its price: it hides no
// button, the card's own waiting one neither, in either language.
TEST_P(ButtonLabelsLayoutTest, TheEnergyRefillsNoticeStandsOffItsCard) {
  OpenTheMenus();
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = 1000});
  TapTab(MainUiModel::Tab::Shop);
  StepSeconds(3);
  ShopWidgetHierarchy* card = nullptr;
  for (ShopWidgetHierarchy* each : engine::FindComponents<ShopWidgetHierarchy>())
    if (each->Object().Name() == "Energy" && each->Object().ActiveInHierarchy()) card = each;
  ASSERT_TRUE(card) << "the energy refill";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton);
  engine::testing::Tap(*option->purchaseButton);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(notice && notice->EventText && notice->Background);
  // After the header's own "+5", which floats from the header.
  ASSERT_TRUE(StepUntil(
      [&] {
        return notice->EventRect->Object().ActiveInHierarchy() &&
               notice->EventText->GetText().size() > 4;
      },
      300));
  StepSeconds(0.3);
  Shot("energy-notice");
  engine::SceneObject& plate = *notice->Background->Object().Find("Plate");
  EXPECT_FALSE(WorldRect(plate).Overlaps(WorldRect(card->Object())))
      << "the plate at " << Describe(WorldRect(plate)) << " over its card";
  EXPECT_TRUE(InsideTheRim(notice->EventText->Object(), plate));
  for (engine::Button* button : engine::FindComponents<engine::Button>()) {
    // A card that reads on a tap counts by its own buttons.
    if (!button->Object().ActiveInHierarchy() || button->Object().IsInside(notice->Object()) ||
        button->Object().GetComponentsInChildren<engine::Button>().size() > 1)
      continue;
    EXPECT_FALSE(WorldRect(plate).Overlaps(WorldRect(button->Object())))
        << "\"" << notice->EventText->GetText() << "\" over " << button->Object().Path();
  }
  ExpectReadable();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A free card claimed for an ad says so inside the card, off its rim, where the French word stood
// for "recovered"; its letters are large enough to read.
TEST_P(ButtonLabelsLayoutTest, AClaimedCardSaysSoInsideIt) {
  OpenTheMenus();
  TapTab(MainUiModel::Tab::Shop);
  StepSeconds(1);
  ShopWidgetHierarchy* card = nullptr;
  for (ShopWidgetHierarchy* each : engine::FindComponents<ShopWidgetHierarchy>())
    if (each->Object().Name() == "Coins" && each->Object().ActiveInHierarchy()) card = each;
  ASSERT_TRUE(card) << "coins for an ad";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->adsButton && option->adsButton->Button);
  engine::testing::Tap(*option->adsButton->Button);
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  ASSERT_TRUE(StepUntil([&] { return ad() != nullptr; }, 300)) << "the card's ad shows";
  ASSERT_TRUE(StepUntil([&] { return ad() == nullptr; }, 1800)) << "and plays to its end";
  engine::SceneObject* claimed = card->Object().Find("Claimed");
  ASSERT_TRUE(StepUntil([&] { return claimed && claimed->ActiveInHierarchy(); }, 300));
  StepSeconds(1);
  Shot("shop-claimed");
  EXPECT_EQ(claimed->GetComponent<engine::Text>()->GetText(), UiText("UI_Shop_Claimed"));
  EXPECT_TRUE(InsideTheRim(*claimed, card->Object(), kPanelMargin));
  ExpectReadable();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The five open tabs' names keep apart from one another and from the screen's sides, where the
// French ones ran into each other and the edges.
TEST_P(ButtonLabelsLayoutTest, TheTabsNamesKeepApart) {
  OpenTheMenus();
  const auto* bar = engine::FindComponent<UIMainMenuHierarchy>();
  ASSERT_TRUE(bar && bar->Object().ActiveInHierarchy());
  Shot("tabs");
  std::vector<engine::Rect> names;
  for (const Ref<UIMainMenuButtonHierarchy>& tab : bar->buttons) {
    ASSERT_FALSE(tab->lockIcon->Object().ActiveInHierarchy()) << "every tab is open";
    const std::optional<engine::Rect> ink = InkOf(*tab->label);
    ASSERT_TRUE(ink) << tab->label->GetText();
    names.push_back(*ink);
  }
  std::ranges::sort(names, {}, [](const engine::Rect& name) { return name.x; });
  const float apart = kNamesApart * Unit(bar->Object());
  EXPECT_GE(names.front().x, apart) << Describe(names.front());
  EXPECT_LE(names.back().x + names.back().width, Window().width - apart) << Describe(names.back());
  for (size_t i = 1; i < names.size(); ++i) {
    EXPECT_GE(names[i].x - (names[i - 1].x + names[i - 1].width), apart)
        << Describe(names[i - 1]) << " and " << Describe(names[i]);
  }
  ExpectLabelsFit(1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Each weapon's card in the armory keeps its name clear of the card's sides and its grade under the
// name, where "Rare" touched the foot of the name and a long French name ran to the card's edges.
TEST_P(ButtonLabelsLayoutTest, TheArmorysCardsKeepTheirNamesClear) {
  OpenTheMenus();
  TapTab(MainUiModel::Tab::Inventory);
  const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
  ASSERT_TRUE(inventory);
  const auto* preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  engine::SceneObject& card = *preview->Object().Find("Card");
  int names = 0;
  for (size_t tab = 0; tab < 3 && tab < inventory->tabs->tabs.size(); ++tab) {
    engine::testing::Tap(*inventory->tabs->tabs[tab]->button);
    StepSeconds(0.3);
    for (UIInventoryScrollItemHierarchy* item :
         engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (!item->Object().ActiveInHierarchy() || item->lockIcon->ActiveSelf()) continue;
      engine::testing::Tap(*item->button);
      StepSeconds(0.3);
      ++names;
      const std::optional<engine::Rect> name = InkOf(*preview->title);
      const std::optional<engine::Rect> grade = InkOf(*preview->rarity->label);
      ASSERT_TRUE(name && grade) << preview->title->GetText();
      EXPECT_TRUE(InsideTheRim(preview->title->Object(), card));
      const engine::Rect sides = Inset(WorldRect(card), (kRim + kPanelMargin) * Unit(card));
      EXPECT_TRUE(name->x >= sides.x && name->Max().x <= sides.Max().x)
          << "\"" << preview->title->GetText() << "\" at " << Describe(*name) << " by the sides of "
          << Describe(sides);
      EXPECT_LT(grade->Max().y, name->Min().y)
          << "\"" << preview->rarity->label->GetText() << "\" at " << Describe(*grade) << " over \""
          << preview->title->GetText() << "\" at " << Describe(*name);
      for (const UIItemStatHierarchy* stat : engine::FindComponents<UIItemStatHierarchy>()) {
        if (!stat->Object().ActiveInHierarchy() || !stat->title) continue;
        const std::optional<engine::Rect> row = InkOf(*stat->title);
        if (!row || !stat->Object().IsInside(card)) continue;
        EXPECT_LT(row->Max().y, grade->Min().y - 1)
            << "\"" << stat->title->GetText() << "\" at " << Describe(*row) << " against \""
            << preview->rarity->label->GetText() << "\" at " << Describe(*grade);
      }
      ExpectReadable();
    }
  }
  Shot("armory");
  EXPECT_GE(names, 4);
  // The tabs' names, the French "Mitrailleuses" the longest, inside their faces.
  int tabs = 0;
  for (const UIInventoryTabState* state : engine::FindComponents<UIInventoryTabState>()) {
    if (!state->Object().ActiveInHierarchy()) continue;
    ++tabs;
    EXPECT_TRUE(InsideTheRim(state->Title->Object(), state->Object()));
  }
  EXPECT_EQ(tabs, 5);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The wave's note that helmets stop the first shot reads on a small phone, where the French line
// shrank to fit the event line: it breaks in two, with its letters on its plate, and stands at the
// foot of an upright screen, clear of the words that a hit raises in its middle.
TEST_P(ButtonLabelsLayoutTest, TheHelmetsNoteReadsOnItsPlate) {
  PlayTheFirstWave();
  StepSeconds(1);  // the tab bar slides away as the wave comes in
  MessageBroadcaster::ReportInfo(UiText("UI_Damage_BlockedHint"));
  StepSeconds(0.5);
  const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
  ASSERT_TRUE(notice && notice->EventText && notice->Background);
  ASSERT_TRUE(notice->EventText->Object().ActiveInHierarchy());
  Shot("helmets-note");
  engine::SceneObject& plate = *notice->Background->Object().Find("Plate");
  const engine::Rect screen{0, 0, static_cast<float>(Window().width),
                            static_cast<float>(Window().height)};
  EXPECT_TRUE(Within(WorldRect(plate), screen)) << "the plate at " << Describe(WorldRect(plate));
  // A landscape window has room for it high under the header.
  if (!LandscapeLayout::IsLandscape()) {
    EXPECT_LT(WorldRect(plate).Max().y, screen.height / 4)
        << "the plate at " << Describe(WorldRect(plate));
  }
  EXPECT_TRUE(InsideTheRim(notice->EventText->Object(), plate));
  ExpectReadable();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The options of a wave hold their labels, and the build's line at their foot reads inside the
// card, where it was hardly big enough on a small phone.
TEST_P(ButtonLabelsLayoutTest, TheOptionsHoldTheirTexts) {
  PlayTheFirstWave();
  PressBack();
  const auto* options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
  ASSERT_TRUE(options && options->version) << "the battle pauses";
  StepSeconds(1);
  Shot("options");
  ExpectLabelsFit(3);
  // A developer's build shows its own lines there instead.
  if (CompileConstants::RELEASE) {
    ASSERT_TRUE(Shown(*options->version)) << "a release build names its versions";
    EXPECT_TRUE(InsideTheRim(options->version->Object(), *options->Object().Find("Window/Frame"),
                             kPanelMargin));
    EXPECT_EQ(options->version->Layout().scale, 1) << "shrunk to fit";
  }
  ExpectTheOptionsFootApart(*options);
  // Their green button only closes them, and the wave goes on where it stood: it says so, where
  // "Back" ("Retour") read as leaving the stage.
  ASSERT_TRUE(options->backButton && options->backButton->Label && options->backButton->Button);
  EXPECT_EQ(options->backButton->Label->GetText(), Language() == "fr" ? "Reprendre" : "Resume");
  engine::testing::Tap(*options->backButton->Button);
  StepSeconds(0.5);
  EXPECT_FALSE(options->Object().ActiveInHierarchy());
  EXPECT_EQ(engine::time::Scale(), 1) << "the wave goes on";
  EXPECT_TRUE(Playing());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The fallen hero's card holds the line under him clear of its edges, where "Votre héros est à
// terre" ran from one edge of the card to the other.
TEST_P(ButtonLabelsLayoutTest, TheFallenHerosCardHoldsItsLine) {
  PlayTheFirstWave();
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  ASSERT_TRUE(LetAnEnemyKillThePlayer());
  ASSERT_TRUE(StepUntil([&] { return mobs->Player()->IsDead(); }, 300));
  UIMarloLevelFailedHierarchy* failed = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    failed = engine::FindComponent<UIMarloLevelFailedHierarchy>();
    return failed && failed->Object().ActiveInHierarchy() && failed->fadedButton &&
           engine::TouchPointOf(*failed->fadedButton->Button);
  }));
  StepSeconds(1);
  Shot("fallen-hero");
  ASSERT_FALSE(failed->heroes.empty());
  ASSERT_TRUE(Shown(*failed->selectionTitle));
  EXPECT_TRUE(InsideTheRim(failed->selectionTitle->Object(), failed->heroes.front()->Object(),
                           kPanelMargin));
  ExpectLabelsFit(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The trial of the gold pistols before the first wave fought with pistols gives its title two
// lines inside the window, clear of its edges and with no word left alone on a line, where the
// French one ran from edge to edge and left "D'OR" by itself.
TEST_P(ButtonLabelsLayoutTest, TheTrialsTitleStandsInItsWindow) {
  PlayTheFirstWave();
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 5);
  RelaunchGame();
  engine_->SetScreen(Window());
  UITryWeaponHierarchy* trial = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    trial = engine::FindComponent<UITryWeaponHierarchy>();
    return trial && trial->Object().ActiveInHierarchy() && trial->tryButton &&
           engine::TouchPointOf(*trial->tryButton->Button);
  }));
  StepSeconds(1);
  Shot("trial");
  ASSERT_TRUE(Shown(*trial->title));
  EXPECT_TRUE(InsideTheRim(trial->title->Object(), *trial->Object().Find("Window"), kPanelMargin));
  const std::vector<std::u32string> lines = LinesOf(*trial->title);
  EXPECT_LE(lines.size(), 2u) << trial->title->GetText();
  for (const std::u32string& line : lines)
    EXPECT_NE(line.find(U' '), std::u32string::npos)
        << "a word alone on a line of " << trial->title->GetText();
  ExpectLabelsFit(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Names each case by its language and window, as "fr_720x1280".
struct CaseName {
  std::string operator()(const ::testing::TestParamInfo<ButtonLabelsLayoutTest::ParamType>& info) {
    const engine::ScreenSize& window = std::get<0>(info.param);
    return Format("{0}_{1}x{2}", std::get<1>(info.param), window.width, window.height);
  }
};

INSTANTIATE_TEST_SUITE_P(Windows, ButtonLabelsLayoutTest,
                         ::testing::Combine(::testing::Values(engine::ScreenSize{360, 640},
                                                              engine::ScreenSize{540, 960},
                                                              engine::ScreenSize{720, 1280},
                                                              engine::ScreenSize{1000, 600},
                                                              engine::ScreenSize{1280, 720}),
                                            ::testing::Values("en", "fr")),
                         CaseName());

}  // namespace
}  // namespace zavudu::testing
