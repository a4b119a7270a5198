#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "content/localisation/localisation.h"
#include "core/context/context.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/images/image.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/shooting/physics_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/city/city_builder_controller.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "model/money/money_utils.h"
#include "model/store/shared_model_manager.h"
#include "services/ads/ad_placeholder_view.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_window.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/ids/economy_ids.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/hud_state_changed.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/system/notice_places.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace zavudu::testing {
namespace {

/// The real game's tab bar, as a fresh player meets it on a small phone's screen or another.
class MainMenuTabsTest : public GameTest {
 protected:
  /// The window keeps its size across a relaunch; the phone is set to `language`.
  explicit MainMenuTabsTest(engine::ScreenSize size = {360, 640}, const char* language = "en")
      : size_(size) {
    options_.screen = size;
    engine_->SetScreen(size);
    engine_->Get<engine::Device>().SetLocale(language);
  }

  /// The shown bar's button of `tab`, when a finger reaches it.
  static UIMainMenuButtonHierarchy* Button(MainUiModel::Tab tab) {
    for (UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>())
      for (const auto& each : bar->buttons)
        if (each->tab == tab && each->button && engine::TouchPointOf(*each->button))
          return each.Get();
    return nullptr;
  }

  /// A new game played into its first wave, then relaunched with the first stage won: the next
  /// stage's map, with the tabs that the first stage opens. False when the armory's tab never
  /// shows.
  bool StartWithTheFirstStageWon() {
    StartGame();
    if (!GiveConsent() || !PlayUntil([&] { return Playing(); })) return false;
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
    RelaunchGame();
    return StepUntil([&] { return Button(MainUiModel::Tab::Inventory) != nullptr; }, 1200);
  }

  /// A new game with `coins` given to it, on the shop's tab. False when the shop does not open.
  [[nodiscard]] bool OpenTheShopWithCoins(int32_t coins) {
    StartGame();
    if (!GiveConsent()) return false;
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = coins});
    TapTab(MainUiModel::Tab::Shop);
    return CurrentTab() == MainUiModel::Tab::Shop;
  }

  /// Any tab of a shown bar that a finger reaches.
  static bool AnyTab() {
    for (const MainUiModel::Tab tab :
         {MainUiModel::Tab::Shop, MainUiModel::Tab::Inventory, MainUiModel::Tab::Contracts,
          MainUiModel::Tab::CityBuilder, MainUiModel::Tab::Nothing})
      if (Button(tab)) return true;
    return false;
  }

  MainUiModel::Tab CurrentTab() {
    return Permanent()->GetSharedObject<MainUiModel>()->currentTab.Get();
  }

  /// Plays the level to its end screen with the console's kill of every enemy.
  [[nodiscard]] bool WinTheLevel() {
    const auto states = Permanent()->GetSharedObject<GameStateManager>();
    int frame = 0;
    return PlayUntil([&] {
      if (Playing() && ++frame % 30 == 0)
        Root().TryFindServiceDebug<PhysicsController>()->MonsterKill();
      return states->GetProgress() == LevelProgress::EndScreen;
    });
  }

  /// Scrolls `list` down from its top until the whole of `card` shows; false when it never does.
  bool ScrollIntoSight(engine::ScrollView& list, engine::SceneObject& card) {
    for (float position = 1; position >= 0; position -= 0.05f) {
      list.SetVerticalPosition(position);
      StepSeconds(0.1);
      const engine::Rect shown = engine::RectTransform::Of(card).WorldRect();
      const engine::Rect viewport = list.Viewport().WorldRect();
      if (viewport.Contains(shown.Min()) && viewport.Contains(shown.Max())) {
        list.StopMovement();
        StepSeconds(1);
        return true;
      }
    }
    return false;
  }

  /// With ZAVUDU_SHOTS naming a folder, draws the screen there as NAME.png.
  void Shot(std::string_view name) {
    const char* folder = std::getenv("ZAVUDU_SHOTS");
    if (!folder) return;
    engine::OffscreenDisplay display(size_);
    engine::WriteFileAtomically(Format("{0}/{1}.png", folder, name), display.Capture().ToPng());
  }

  engine::ScreenSize size_;
};

// A locked tab shows a grey copy of its icon with a padlock, and in grey the stage that opens it;
// a tap only says so. Once that stage is won the tab is drawn open with its name, and opens.
TEST_F(MainMenuTabsTest, ALockedTabShowsTheStageThatOpensIt) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  UIMainMenuButtonHierarchy* armory = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (armory = Button(MainUiModel::Tab::Inventory)); }, 1200))
      << "the chapters map has the tab bar";
  ASSERT_TRUE(armory->lockIcon->Object().ActiveSelf()) << "a fresh player's armory is locked";
  EXPECT_FALSE(armory->icon->Enabled());
  EXPECT_TRUE(armory->lockIcon->Object().Find("Padlock")->ActiveInHierarchy());
  EXPECT_EQ(armory->label->GetText(), "Stage 1-1");
  EXPECT_EQ(armory->label->GetColor(), armory->lockedColor);
  engine::testing::Tap(*armory->button);
  StepSeconds(0.15);
  Shot("tabs-locked");
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Nothing) << "a locked tab does not open";

  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  ASSERT_TRUE(StepUntil(
      [&] {
        armory = Button(MainUiModel::Tab::Inventory);
        return armory && !armory->lockIcon->Object().ActiveSelf();
      },
      1200))
      << "the next stage's map shows the armory open";
  EXPECT_EQ(armory->label->GetText(), "Armory");
  engine::testing::Tap(*armory->button);
  StepSeconds(0.5);
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
  Shot("tabs-armory");
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The armory and the contracts show the same purse over the town as over the map: the town's
// coins and bricks stay with the town, whose level still lies under the screen that a tab opens.
TEST_F(MainMenuTabsTest, ATabLeftForFromTheTownShowsItsOwnPurse) {
  ASSERT_TRUE(StartWithTheFirstStageWon());
  const auto headerState = [this] {
    const auto manager = Root().TryFindServiceDebug<UIManager>();
    const auto header = manager ? manager->TryGetElement<UIHeaderResourcesController>() : nullptr;
    return header && header->CurrentState() ? header->CurrentState()->Id : 0;
  };
  for (const MainUiModel::Tab tab : {MainUiModel::Tab::Inventory, MainUiModel::Tab::Contracts}) {
    SCOPED_TRACE(static_cast<int>(tab));
    TapTab(MainUiModel::Tab::CityBuilder);
    ASSERT_TRUE(StepUntil(
        [&] {
          return Root().TryFindServiceDebug<CityBuilderController>() && headerState() != 0 &&
                 headerState() != HeaderResourcesStateEnum::Common;
        },
        1200))
        << "the town shows its own purse";
    TapTab(tab);
    ASSERT_EQ(CurrentTab(), tab);
    ASSERT_TRUE(Root().TryFindServiceDebug<CityBuilderController>()) << "over the town";
    Shot(Format("tabs-from-town-{0}", static_cast<int>(tab)));
    EXPECT_EQ(headerState(), HeaderResourcesStateEnum::Common);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The chapters map has the bar and the offer buttons; a wave never does, from the moment it loads,
// while its bandits already walk: neither the stage's first wave before its first aim, nor the
// next wave after its countdown, nor a wave's fight.
TEST_F(MainMenuTabsTest, NoTabBarNorOfferButtonShowsInAWaveFromItsLoad) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(StepUntil([&] { return AnyTab(); }, 1200)) << "the chapters map has the bar";
  // Each level has a UI of its own.
  const auto offerButtons = [&] {
    const auto element = Root().TryFindServiceDebug<UIManager>()->TryGetElement("OFFER_BUTTONS");
    return element && element->IsActive();
  };
  EXPECT_TRUE(offerButtons()) << "the chapters map has the offer buttons";
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  // The map's bar slides away with it, in a fifth of a second.
  StepSeconds(0.25);
  const auto noTabFor = [&](double seconds) {
    const int frames = static_cast<int>(seconds * 60);
    for (int frame = 0; frame < frames; ++frame, Step())
      if (AnyTab() || offerButtons()) {
        Shot("tabs-in-a-wave");
        ADD_FAILURE() << (AnyTab() ? "a tab" : "the offer buttons") << " at frame " << frame
                      << " in HUD state " << HudStateChanged::current;
        return false;
      }
    return true;
  };
  EXPECT_TRUE(noTabFor(3)) << "no tab before the first wave's first aim";
  Shot("tabs-wave-start");
  AimOnce();
  EXPECT_TRUE(noTabFor(0.5)) << "nor between shots";

  ASSERT_TRUE(WinTheLevel());
  engine::Control* claim = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (claim = ResultClaim()); }, 600));
  engine::testing::Tap(*claim);
  ASSERT_TRUE(PlayUntil([&] { return Playing() || AnyTab(); }));
  EXPECT_FALSE(AnyTab()) << "the next wave comes without the bar";
  EXPECT_TRUE(noTabFor(3)) << "nor does it show before that wave's first aim";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// `text` with its line breaks as spaces: a notice may break to fit its card.
std::string OneLine(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

/// Whether the notice's plate holds the whole of its words, centred in their line, at their size on
/// the screen, and they are drawn no smaller than 12 pixels once grown in.
bool HoldsItsWords(const UIBroadcastHierarchy& notice) {
  const auto& line = engine::RectTransform::Of(notice.EventText->Object());
  const engine::Rect box = line.WorldRect();
  const float scale = box.width / line.Size().x;
  const engine::Vec2 size =
      engine::Vec2(notice.EventText->PreferredWidth(), notice.EventText->PreferredHeight()) * scale;
  const engine::Rect plate =
      engine::RectTransform::Of(*notice.Background->Object().Find("Plate")).WorldRect();
  const engine::Vec2 low = box.Center() - size / 2.0f;
  const engine::Vec2 high = box.Center() + size / 2.0f;
  const bool held =
      plate.x <= low.x && plate.y <= low.y && plate.Max().x >= high.x && plate.Max().y >= high.y;
  const float letters =
      notice.EventText->FontSize() * scale / notice.EventRect->Object().LocalScale().x;
  const bool large = letters >= 12;
  if (!held) ADD_FAILURE() << "words of " << size.x << "x" << size.y << " past their plate";
  if (!large) ADD_FAILURE() << "letters of " << letters << " px";
  return held && large;
}

/// What of `rect`, on the shop's list, shows inside it; none when the list has scrolled it out of
/// sight.
std::optional<engine::Rect> InTheList(const engine::Rect& rect) {
  const auto* window = engine::FindComponent<UIShopHierarchy>();
  if (!window || !window->scroll) return rect;
  const engine::Rect list = window->scroll->Viewport().WorldRect();
  const engine::Vec2 min = glm::max(rect.Min(), list.Min());
  const engine::Vec2 max = glm::min(rect.Max(), list.Max());
  if (max.x <= min.x || max.y <= min.y) return std::nullopt;
  return engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

/// What the shop's notice must leave in sight of the shop's titles: its own, and what shows of its
/// sections' headings.
std::vector<engine::Rect> ShopTitles() {
  std::vector<engine::Rect> titles;
  const auto* window = engine::FindComponent<UIShopHierarchy>();
  engine::SceneObject* ribbon = window ? window->Object().Find("Ribbon") : nullptr;
  if (ribbon && ribbon->ActiveInHierarchy())
    titles.push_back(engine::RectTransform::Of(*ribbon).WorldRect());
  for (const char* path :
       {"List/Content/Free/Title", "List/Content/ForCoins/Title", "List/Content/Pass/Title"}) {
    engine::SceneObject* title = window ? window->Object().Find(path) : nullptr;
    if (!title || !title->ActiveInHierarchy()) continue;
    if (const auto shown = InTheList(engine::RectTransform::Of(*title).WorldRect()))
      titles.push_back(*shown);
  }
  return titles;
}

/// What shows of the shop's cards' "NEW" badges.
std::vector<engine::Rect> ShopBadges() {
  std::vector<engine::Rect> badges;
  for (ShopWidgetHierarchy* card : engine::FindComponents<ShopWidgetHierarchy>()) {
    if (!card->notification || !card->notification->ActiveInHierarchy()) continue;
    if (const auto shown = InTheList(engine::RectTransform::Of(*card->notification).WorldRect()))
      badges.push_back(*shown);
  }
  return badges;
}

/// The shop's card in the slot `index`, whatever the language of its title: 3 the ticket bundle,
/// 4 the energy refill, 7 the ticket chest.
ShopWidgetHierarchy* ShopSlot(int32_t index) {
  for (ShopWidgetHierarchy* card : engine::FindComponents<ShopWidgetHierarchy>())
    if (card->index == index && card->Object().GetComponentInParent<UIShopHierarchy>()) return card;
  return nullptr;
}

/// Where the shop's cards draw what they grant and the time they wait: each shown icon's picture
/// and each shown amount's letters, from their capitals' tops to their baselines.
std::vector<engine::Rect> CardsGrantsAndTimers() {
  std::vector<engine::SceneObject*> blocks;
  for (ShopConstructorBonus* bonus : engine::FindComponents<ShopConstructorBonus>())
    blocks.push_back(&bonus->Object());
  for (ShopConstructorTimerHierarchy* timer :
       engine::FindComponents<ShopConstructorTimerHierarchy>())
    blocks.push_back(&timer->Object());
  std::vector<engine::Rect> drawn;
  for (engine::SceneObject* block : blocks) {
    for (engine::UiImage* icon : block->GetComponentsInChildren<engine::UiImage>())
      if (icon->Alpha() > 0) drawn.push_back(engine::RectTransform::Of(icon->Object()).WorldRect());
    for (engine::Text* label : block->GetComponentsInChildren<engine::Text>()) {
      const engine::Mat4 world = label->Object().WorldMatrix();
      for (const engine::PlacedGlyph& glyph : label->Layout().glyphs) {
        const engine::Rect box = glyph.Box();
        const engine::Vec2 low(world * engine::Vec4(box.Min(), 0, 1));
        const engine::Vec2 high(world * engine::Vec4(box.Max(), 0, 1));
        drawn.push_back({low.x, low.y, high.x - low.x, high.y - low.y});
      }
    }
  }
  return drawn;
}

/// A notice in one window, on a phone set to one language.
class NoticeTest
    : public MainMenuTabsTest,
      public ::testing::WithParamInterface<std::tuple<engine::ScreenSize, const char*>> {
 protected:
  NoticeTest() : MainMenuTabsTest(Window(), std::get<1>(GetParam())) {}

  static engine::ScreenSize Window() { return std::get<0>(GetParam()); }
  static std::string ShotName(std::string_view what) {
    return Format("{0}-{1}-{2}x{3}", what, std::get<1>(GetParam()), Window().width,
                  Window().height);
  }

  /// A card that reads on a tap: a notice may lie on it, clear of its own buttons.
  static bool HoldsButtons(engine::Button& button) {
    return button.Object().GetComponentsInChildren<engine::Button>().size() > 1;
  }

  /// Shows a notice as a tap on a locked tab or a purchase short of money does, and follows it
  /// until it has gone: its plate, wherever it is drawn, never lies over a button that a finger
  /// can reach, nor over a screen's title or the map's stage card, even as `then`, done once it
  /// shows, changes the screen.
  /// False when the notice shows for less than half a second, on the next screen with `then`.
  [[nodiscard]] bool NoticeHidesNoButton(const std::string& where,
                                         const std::function<void()>& then = {}) {
    MessageBroadcaster::ReportInfo("Win Stage 1-3, then find the town here");
    return ShownNoticeHidesNoButton(where, then);
  }

  /// The same for a notice that the game was just made to show; it may stand over `own`, the
  /// button of what it tells of, which has just been used.
  [[nodiscard]] bool ShownNoticeHidesNoButton(const std::string& where,
                                              const std::function<void()>& then = {},
                                              const engine::Button* own = nullptr) {
    const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
    if (!broadcast) return false;
    int shownFor = 0;
    for (int frame = 0; frame < 200; ++frame) {
      Step();
      if (!broadcast->EventRect->Object().ActiveInHierarchy()) continue;
      if (++shownFor == 2 && then) {
        then();
        continue;
      }
      // Once it has grown to its size.
      if (shownFor == 20) Shot(ShotName("notice-" + where));
      const engine::Rect plate =
          engine::RectTransform::Of(*broadcast->Background->Object().Find("Plate")).WorldRect();
      for (engine::Button* button : engine::FindComponents<engine::Button>()) {
        const engine::Rect box = engine::RectTransform::Of(button->Object()).WorldRect();
        if (button != own && plate.Overlaps(box) && engine::TouchPointOf(*button) &&
            !HoldsButtons(*button)) {
          ADD_FAILURE() << "on the " << where << ", the notice lies over "
                        << button->Object().Path();
          return true;
        }
      }
      const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
      if (map && map->Object().ActiveInHierarchy() &&
          plate.Overlaps(map->headerRect->WorldRect())) {
        ADD_FAILURE() << "on the " << where << ", the notice lies over the map's stage title";
        return true;
      }
      if (map && map->Object().ActiveInHierarchy() && plate.Overlaps(map->infoRect->WorldRect())) {
        ADD_FAILURE() << "on the " << where << ", the notice lies over the stage's card";
        return true;
      }
      for (const engine::Rect& title : ShopTitles())
        if (plate.Overlaps(title)) {
          ADD_FAILURE() << "on the " << where << ", the notice lies over the shop's title or a "
                        << "section's heading";
          return true;
        }
      for (const engine::Rect& badge : ShopBadges())
        if (plate.Overlaps(badge)) {
          ADD_FAILURE() << "on the " << where << ", the notice lies over a card's badge";
          return true;
        }
      for (const engine::Rect& grant : CardsGrantsAndTimers())
        if (plate.Overlaps(grant)) {
          ADD_FAILURE() << "on the " << where << ", the notice lies over a card's grant or timer";
          return true;
        }
      for (UIKeptClearOfNotices* title : engine::FindComponents<UIKeptClearOfNotices>()) {
        if (title->drawn) continue;
        const engine::Rect box = engine::RectTransform::Of(title->Object()).WorldRect();
        if (title->Object().ActiveInHierarchy() && plate.Overlaps(box)) {
          ADD_FAILURE() << "on the " << where << ", the notice lies over the title "
                        << title->Object().Path();
          return true;
        }
      }
    }
    // Long enough to be read, on the next screen too.
    return shownFor > 30;
  }
};

// On the chapters map, the armory and the shop, whose buttons stand in different places, the notice
// finds room where it hides none of them, nor the map's stage card, nor the shop's headings and
// badges, in a small phone's window, a larger one and a wide one, in English and in French.
TEST_P(NoticeTest, ANoticeHidesNoButtonOnTheMapTheArmoryOrTheShop) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto map = [] { return engine::FindComponent<UIChaptersMapHierarchy>(); };
  ASSERT_TRUE(StepUntil([&] { return map() && map()->Object().ActiveInHierarchy(); }, 1200));
  StepSeconds(2);
  EXPECT_TRUE(NoticeHidesNoButton("map"));
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  // The armory, opened by the first stage, is reached from the next stage's map.
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), 4);
  RelaunchGame();
  UIMainMenuButtonHierarchy* armory = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        armory = Button(MainUiModel::Tab::Inventory);
        return armory && !armory->lockIcon->Object().ActiveSelf();
      },
      1200));
  engine::testing::Tap(*armory->button);
  StepSeconds(1);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
  EXPECT_TRUE(NoticeHidesNoButton("armory"));
  engine::testing::Tap(*Button(MainUiModel::Tab::Shop)->button);
  StepSeconds(1);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  EXPECT_TRUE(NoticeHidesNoButton("shop"));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A notice belongs to the screen that it was shown on: when the player leaves for another screen,
// as a purchase short of money does for the shop, it keeps off that screen's title and buttons.
TEST_P(NoticeTest, ANoticeKeepsOffTheNextScreensTitleAndButtons) {
  ASSERT_TRUE(StartWithTheFirstStageWon());
  for (const MainUiModel::Tab next : {MainUiModel::Tab::Shop, MainUiModel::Tab::Nothing}) {
    SCOPED_TRACE(next == MainUiModel::Tab::Shop ? "the shop" : "the map");
    engine::testing::Tap(*Button(MainUiModel::Tab::Inventory)->button);
    StepSeconds(1);
    ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
    EXPECT_TRUE(
        NoticeHidesNoButton(next == MainUiModel::Tab::Shop ? "armory-then-shop" : "armory-then-map",
                            [&] { engine::testing::Tap(*Button(next)->button); }));
    EXPECT_EQ(CurrentTab(), next);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The armory's purchase short of coins says so and opens the shop, where the notice is read.
TEST_P(NoticeTest, APurchaseShortOfCoinsSaysSoOverTheShopItOpens) {
  ASSERT_TRUE(StartWithTheFirstStageWon());
  engine::testing::Tap(*Button(MainUiModel::Tab::Inventory)->button);
  StepSeconds(1);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Inventory);
  const auto priced = [](UIInventoryScrollItemHierarchy* cell) {
    return cell->price && cell->price->Object().ActiveInHierarchy() &&
           engine::TouchPointOf(*cell->button);
  };
  const auto cells = engine::FindComponents<UIInventoryScrollItemHierarchy>();
  const auto cell = std::ranges::find_if(cells, priced);
  ASSERT_NE(cell, cells.end()) << "an item sold for coins";
  engine::testing::Tap(*(*cell)->button);
  StepSeconds(0.2);
  const auto* preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
  ASSERT_TRUE(preview && preview->button && preview->button->Button);
  engine::testing::Tap(*preview->button->Button);
  EXPECT_TRUE(ShownNoticeHidesNoButton("armory-purchase"));
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

struct NoticeCaseName {
  std::string operator()(const ::testing::TestParamInfo<NoticeTest::ParamType>& info) {
    const engine::ScreenSize& window = std::get<0>(info.param);
    return Format("{0}_{1}x{2}", std::get<1>(info.param), window.width, window.height);
  }
};

class ShopLayoutTest : public MainMenuTabsTest,
                       public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  ShopLayoutTest() : MainMenuTabsTest(GetParam()) {}
};

// The shop's cards hold their titles unshrunk with room on both sides, and its list is cut off at
// the top of the tab bar, with no strip between them where a badge shows cut from its card, and
// below the title's ribbon.
TEST_P(ShopLayoutTest, TheShopsCardsHoldTheirTitlesAndItsListEndsAtTheTabBar) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  Shot(Format("shop-{0}x{1}", GetParam().width, GetParam().height));
  int titles = 0;
  for (ShopWidgetHierarchy* card : engine::FindComponents<ShopWidgetHierarchy>()) {
    engine::SceneObject* title = card->Object().Find("Title");
    const auto* text = title ? title->GetComponent<engine::Text>() : nullptr;
    if (!text || !title->ActiveInHierarchy() || text->GetText().empty()) continue;
    ++titles;
    const float width = engine::RectTransform::Of(card->Object()).LocalRect().width;
    EXPECT_LT(text->PreferredWidth(), width * 0.88f) << text->GetText();
  }
  EXPECT_GE(titles, 4) << "the free cards' and the coins' cards' titles";
  const auto* shop = engine::FindComponent<UIShopHierarchy>();
  const auto* menu = engine::FindComponent<UIMainMenuHierarchy>();
  ASSERT_TRUE(shop && menu);
  const engine::Rect list = engine::RectTransform::Of(shop->scroll->Object()).WorldRect();
  const engine::Rect bar = engine::RectTransform::Of(menu->Object()).WorldRect();
  EXPECT_NEAR(list.y, bar.y + bar.height, 0.5f) << "the list ends at the bar's top";
  engine::SceneObject* ribbon = shop->Object().Find("Ribbon");
  ASSERT_TRUE(ribbon);
  const engine::Rect banner = engine::RectTransform::Of(*ribbon).WorldRect();
  EXPECT_LE(list.y + list.height, banner.y - banner.height * 0.15f)
      << "the list starts a little below the title's ribbon, whose ends would show cards beside "
         "them and under which a heading that scrolls up would seem to slide";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// The shop's card titled `title`, when it is shown.
ShopWidgetHierarchy* ShopCard(std::string_view title) {
  for (ShopWidgetHierarchy* card : engine::FindComponents<ShopWidgetHierarchy>()) {
    const engine::SceneObject* label = card->Object().Find("Title");
    const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    if (text && text->GetText() == title && card->Object().ActiveInHierarchy()) return card;
  }
  return nullptr;
}

// The free cards stand beside the cards for coins in a landscape window, each inside the screen,
// where the shop's sections stood one under the other in the screen's middle; on an upright phone
// the free ones stand above.
TEST_P(ShopLayoutTest, TheFreeCardsStandBesideTheCardsForCoinsInALandscapeWindow) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  StepSeconds(1);
  const float screen = static_cast<float>(GetParam().width);
  std::vector<engine::Rect> cards;
  for (const char* title : {"Daily gift", "Coins for an ad", "Ticket bundle", "Ticket chest"}) {
    const ShopWidgetHierarchy* card = ShopCard(title);
    ASSERT_TRUE(card) << title;
    const engine::Rect& rect =
        cards.emplace_back(engine::RectTransform::Of(card->Object()).WorldRect());
    EXPECT_TRUE(rect.x >= 0 && rect.x + rect.width <= screen) << title << " cut by a side";
  }
  const engine::Rect &coins = cards[1], &tickets = cards[2];
  if (GetParam().width > GetParam().height) {
    EXPECT_NEAR(coins.y, tickets.y, 0.5f) << "on one row";
    EXPECT_LT(coins.x + coins.width, tickets.x) << "the free ones on the left";
  } else {
    EXPECT_GT(coins.y, tickets.y + tickets.height) << "the free ones above";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The shop's first view shows the cards of its first two rows whole, the free ones and the first
// ones for coins, with their prices above the tab bar, where the second row's prices stood cut in
// half under the bar until the list was scrolled.
TEST_P(ShopLayoutTest, TheFirstViewShowsTwoRowsOfCardsWithTheirPricesAboveTheTabBar) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  StepSeconds(1);
  const auto* shop = engine::FindComponent<UIShopHierarchy>();
  const auto* menu = engine::FindComponent<UIMainMenuHierarchy>();
  ASSERT_TRUE(shop && menu);
  const engine::Rect viewport = shop->scroll->Viewport().WorldRect();
  const engine::Rect bar = engine::RectTransform::Of(menu->Object()).WorldRect();
  for (const char* title : {"Daily gift", "Coins for an ad", "Ticket bundle", "Energy refill"}) {
    const ShopWidgetHierarchy* card = ShopCard(title);
    ASSERT_TRUE(card) << title;
    const engine::Rect rect = engine::RectTransform::Of(card->Object()).WorldRect();
    EXPECT_TRUE(viewport.Contains(rect.Min()) && viewport.Contains(rect.Max()))
        << title << " shows whole";
    int prices = 0;
    for (engine::Button* price : card->Object().GetComponentsInChildren<engine::Button>()) {
      if (&price->Object() == &card->Object() || !engine::TouchPointOf(*price)) continue;
      ++prices;
      EXPECT_GE(engine::RectTransform::Of(price->Object()).WorldRect().y, bar.y + bar.height)
          << title << "'s " << price->Object().Path() << " above the tab bar";
    }
    EXPECT_GE(prices, 1) << title << "'s price, in reach";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A free card's "NEW" goes as the player claims it, where it stayed on the claimed card until the
// shop was shown again; the cards not claimed keep theirs.
TEST_F(MainMenuTabsTest, AClaimedCardLosesItsNewBadgeAtOnce) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ShopWidgetHierarchy* card = ShopCard("Coins for an ad");
  ShopWidgetHierarchy* other = ShopCard("Daily gift");
  ASSERT_TRUE(card && card->notification && other && other->notification);
  EXPECT_TRUE(card->notification->ActiveInHierarchy()) << "a new player's card is new";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->adsButton && option->adsButton->Button);
  engine::testing::Tap(*option->adsButton->Button);
  const auto ad = [] { return engine::FindComponent<AdPlaceholderView>(); };
  ASSERT_TRUE(StepUntil([&] { return ad() != nullptr; }, 300)) << "the card's ad shows";
  ASSERT_TRUE(StepUntil([&] { return ad() == nullptr; }, 1800)) << "and plays to its end";
  const engine::SceneObject* claimed = card->Object().Find("Claimed");
  ASSERT_TRUE(StepUntil([&] { return claimed && claimed->ActiveInHierarchy(); }, 300));
  Shot("shop-claimed");
  EXPECT_FALSE(card->notification->ActiveInHierarchy()) << "the claimed card is still new";
  EXPECT_TRUE(other->notification->ActiveInHierarchy()) << "the card not claimed lost its badge";
  EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  // Nor does it come back once the claim's coins have flown and the card is drawn anew, nor when
  // the shop is shown again.
  StepSeconds(3);
  EXPECT_FALSE(card->notification->ActiveInHierarchy()) << "new again once its coins flew";
  TapTab(MainUiModel::Tab::Nothing);
  StepSeconds(1);
  TapTab(MainUiModel::Tab::Shop);
  StepSeconds(1);
  card = ShopCard("Coins for an ad");
  ASSERT_TRUE(card && card->notification);
  EXPECT_FALSE(card->notification->ActiveInHierarchy()) << "new again in the shop shown anew";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A card that sells an armory item draws the item's square shot square, cut to the card's middle,
// where it was squeezed flat into a thin line.
TEST_P(ShopLayoutTest, AnItemCardsPictureKeepsItsShape) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ShopWidgetHierarchy* card = ShopCard("Crimson carbine");
  ASSERT_TRUE(card);
  engine::SceneObject* picture = card->Object().Find("Picture");
  if (!picture) picture = card->Object().Find("Frame/Picture");
  ASSERT_TRUE(picture && picture->GetComponent<engine::RawImage>());
  const engine::Rect rect = engine::RectTransform::Of(*picture).WorldRect();
  EXPECT_NEAR(rect.width, rect.height, 0.5f);
  EXPECT_GT(rect.width, engine::RectTransform::Of(card->Object()).WorldRect().width * 0.8f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A card bought with money that the player cannot pay says so, tapped on its button or anywhere
// else on it: the shop it would open at the missing money's card is the one already in sight. The
// notice shows off the card, whose price it covered, clear of the shop's title, its headings, the
// cards' badges and every button, in each window and language.
TEST_P(NoticeTest, AShopCardThatThePlayerCannotPaySaysWhatIsMissing) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  ShopWidgetHierarchy* card = ShopSlot(3);
  ASSERT_TRUE(card) << "the ticket bundle, for 1500 coins";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton && engine::TouchPointOf(*option->purchaseButton));
  const engine::Rect picture = engine::RectTransform::Of(*card->Object().Find("Bonus")).WorldRect();
  const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(broadcast);
  ASSERT_GE(ShopTitles().size(), 3u) << "the title and the headings in sight";
  const std::string notice = Localisation::TryGet("UI_NotEnough_coins").value_or("?");
  for (const bool onTheButton : {true, false}) {
    SCOPED_TRACE(onTheButton ? "its button" : "the card");
    StepSeconds(3);
    if (onTheButton)
      engine::testing::Tap(*option->purchaseButton);
    else
      engine::testing::Tap(picture.Center());
    ASSERT_TRUE(StepUntil(
        [&] {
          return broadcast->EventRect->Object().ActiveInHierarchy() &&
                 OneLine(broadcast->EventText->GetText()) == notice;
        },
        120));
    for (int frame = 0; broadcast->EventRect->Object().ActiveInHierarchy(); ++frame, Step()) {
      if (frame == 20)
        Shot(ShotName(onTheButton ? "shop-not-enough-coins-button" : "shop-not-enough-coins-card"));
      const engine::Rect plate =
          engine::RectTransform::Of(*broadcast->Background->Object().Find("Plate")).WorldRect();
      EXPECT_GE(plate.x, 0) << "cut by the screen's left side at frame " << frame;
      EXPECT_LE(plate.x + plate.width, static_cast<float>(Window().width))
          << "cut by the screen's right side at frame " << frame;
      for (const engine::Rect& title : ShopTitles())
        ASSERT_FALSE(plate.Overlaps(title)) << "over a title at frame " << frame;
      for (const engine::Rect& badge : ShopBadges())
        ASSERT_FALSE(plate.Overlaps(badge)) << "over a card's badge at frame " << frame;
      for (const engine::Rect& grant : CardsGrantsAndTimers())
        ASSERT_FALSE(plate.Overlaps(grant)) << "over a card's grant or timer at frame " << frame;
      ASSERT_FALSE(plate.Overlaps(engine::RectTransform::Of(card->Object()).WorldRect()))
          << "over its card at frame " << frame;
      ASSERT_TRUE(HoldsItsWords(*broadcast)) << "at frame " << frame;
      for (engine::Button* button : engine::FindComponents<engine::Button>())
        ASSERT_FALSE(plate.Overlaps(engine::RectTransform::Of(button->Object()).WorldRect()) &&
                     engine::TouchPointOf(*button) &&
                     button->Object().GetComponentsInChildren<engine::Button>().size() <= 1)
            << "over " << button->Object().Path() << " at frame " << frame;
    }
    EXPECT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A card's notice tells of the card, so it stands off it, on a plate that holds its words, where
// over the card it hid the price and what the card grants: the missing coins' and the missing
// gems', in each window and language, for as long as it shows. Nor does it lie over another card's
// grant, timer or badge, nor a section's heading, where in a small phone's shop, whose rows leave
// no gap but their headings', it lay over the free cards' "+100" and then over the heading between
// the rows; there it reads in the strip that the shop keeps under its title.
TEST_P(NoticeTest, ACardsNoticeStandsOffItsCard) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  const auto* shop = engine::FindComponent<UIShopHierarchy>();
  const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(shop && broadcast);
  for (const auto& [slot, title] : {std::pair{3, "ticket-bundle"}, {7, "ticket-chest"}}) {
    SCOPED_TRACE(title);
    StepSeconds(3);
    ShopWidgetHierarchy* card = ShopSlot(slot);
    ASSERT_TRUE(card);
    const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
    ASSERT_TRUE(option && option->purchaseButton);
    ASSERT_TRUE(ScrollIntoSight(*shop->scroll, card->Object()));
    engine::testing::Tap(*option->purchaseButton);
    ASSERT_TRUE(StepUntil([&] { return broadcast->EventRect->Object().ActiveInHierarchy(); }, 120));
    int frame = 0;
    for (; broadcast->EventRect->Object().ActiveInHierarchy(); ++frame, Step()) {
      const engine::Rect plate =
          engine::RectTransform::Of(*broadcast->Background->Object().Find("Plate")).WorldRect();
      ASSERT_FALSE(plate.Overlaps(engine::RectTransform::Of(card->Object()).WorldRect()))
          << "over its card at frame " << frame;
      for (const engine::Rect& grant : CardsGrantsAndTimers())
        ASSERT_FALSE(plate.Overlaps(grant)) << "over a card's grant or timer at frame " << frame;
      for (const engine::Rect& title : ShopTitles())
        ASSERT_FALSE(plate.Overlaps(title)) << "over a title at frame " << frame;
      for (const engine::Rect& badge : ShopBadges())
        ASSERT_FALSE(plate.Overlaps(badge)) << "over a card's badge at frame " << frame;
      ASSERT_TRUE(HoldsItsWords(*broadcast)) << "at frame " << frame;
      ASSERT_GE(plate.x, 0) << "at frame " << frame;
      ASSERT_LE(plate.Max().x, static_cast<float>(Window().width)) << "at frame " << frame;
      if (frame == 20) Shot(ShotName(Format("shop-card-notice-{0}", title)));
    }
    EXPECT_GT(frame, 120) << "its whole time";
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A tap to read a card that the player can pay buys nothing: only its price button pays.
TEST_F(MainMenuTabsTest, ATapOnACardThatThePlayerCanPayBuysNothing) {
  ASSERT_TRUE(OpenTheShopWithCoins(2000));
  ShopWidgetHierarchy* card = ShopCard("Ticket bundle");
  ASSERT_TRUE(card) << "the ticket bundle, for 1500 coins";
  const engine::Rect picture = engine::RectTransform::Of(*card->Object().Find("Bonus")).WorldRect();
  const auto coins = [this] {
    return MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(),
                                ZavuduRewardsContentMoney::Bucks);
  };
  const int32_t before = coins();
  StepSeconds(3);
  engine::testing::Tap(picture.Center());
  StepSeconds(2);
  EXPECT_EQ(coins(), before) << "a tap beside the price button paid";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton);
  engine::testing::Tap(*option->purchaseButton);
  ASSERT_TRUE(StepUntil([&] { return coins() == before - 1500; }, 120)) << "the button buys";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// An energy refill bought at full energy says in the shop that what goes over the top is kept,
// where the top bar's "15/10" alone reads as a wrong number. It says so off the refill's card,
// whose grant, wait and price it covered, on its plate, clear of every card's title and badge, of
// the shop's title and of its headings, where in French it lay over the "NEUF" of the card below
// the refill and over the heading "GRATUIT".
TEST_P(NoticeTest, AnEnergyRefillOverTheTopSaysSoInTheShop) {
  ASSERT_TRUE(OpenTheShopWithCoins(1000));
  StepSeconds(3);
  ShopWidgetHierarchy* card = ShopSlot(4);
  ASSERT_TRUE(card) << "the energy refill";
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton);
  engine::testing::Tap(*option->purchaseButton);
  const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(broadcast);
  const auto shows = [&](std::string_view text) {
    return broadcast->EventRect->Object().ActiveInHierarchy() &&
           OneLine(broadcast->EventText->GetText()).starts_with(text);
  };
  ASSERT_TRUE(StepUntil([&] { return shows("+5"); }, 120)) << "the header floats the change";
  const int64_t floated = engine::time::FrameCount();
  const std::string reserve =
      ReplaceAll(Localisation::TryGet("Player_Energy_OverMax").value_or("?"), "%status1%", "5");
  ASSERT_TRUE(StepUntil([&] { return shows(reserve); }, 120)) << "then the notice";
  EXPECT_GE(engine::time::FrameCount() - floated, 30)
      << "the header's \"+5\" shows its half second";
  StepSeconds(0.3);
  Shot(ShotName("energy-refill"));
  for (int frame = 0; frame < 30; ++frame, Step()) {
    const engine::Rect plate =
        engine::RectTransform::Of(*broadcast->Background->Object().Find("Plate")).WorldRect();
    ASSERT_FALSE(plate.Overlaps(engine::RectTransform::Of(card->Object()).WorldRect()))
        << "over its card at frame " << frame;
    ASSERT_TRUE(HoldsItsWords(*broadcast)) << "at frame " << frame;
    for (ShopWidgetHierarchy* each : engine::FindComponents<ShopWidgetHierarchy>()) {
      for (const char* path : {"Title"}) {
        engine::SceneObject* part = each->Object().Find(path);
        ASSERT_FALSE(part && part->ActiveInHierarchy() &&
                     plate.Overlaps(engine::RectTransform::Of(*part).WorldRect()))
            << "over " << part->Path() << " at frame " << frame;
      }
    }
  }
  EXPECT_TRUE(ShownNoticeHidesNoButton("energy-refill"));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, NoticeTest,
                         ::testing::Combine(engine::testing::ThreeWindows(),
                                            ::testing::Values("en", "fr")),
                         NoticeCaseName());

/// The mean colour of the button's face as `picture` draws it, beside its price at both ends,
/// clear of the coin and the amount. `button` is in screen points, from the bottom left.
engine::Color FaceColour(const engine::Image& picture, const engine::Rect& button) {
  engine::Color sum{0, 0, 0, 0};
  int pixels = 0;
  for (const float end : {0.08f, 0.86f}) {
    const int left = static_cast<int>(button.x + button.width * end);
    const int right = static_cast<int>(button.x + button.width * (end + 0.06f));
    const int bottom = static_cast<int>(button.Center().y - button.height * 0.1f);
    const int top = static_cast<int>(button.Center().y + button.height * 0.1f);
    for (int x = left; x <= right; ++x)
      for (int y = bottom; y <= top; ++y) {
        const engine::Color pixel = picture.At(x, picture.height - 1 - y).ToColor();
        sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 1};
        ++pixels;
      }
  }
  return {sum.r / pixels, sum.g / pixels, sum.b / pixels, 1};
}

/// From 0 for a grey to 1 for a pure colour.
float Saturation(const engine::Color& colour) {
  return std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b});
}

// A refill bought waits before it can be bought again: while its card counts the wait down, its
// price button is drawn grey, as an unavailable one, and does nothing, where a darker green read
// as a live button. Once the wait ends the button is drawn green as before, and buys again.
TEST_P(ShopLayoutTest, ARefillsButtonReadsAsOffWhileItsWaitRuns) {
  ASSERT_TRUE(OpenTheShopWithCoins(1000));
  StepSeconds(3);
  ShopWidgetHierarchy* card = ShopCard("Energy refill");
  const auto* shop = engine::FindComponent<UIShopHierarchy>();
  ASSERT_TRUE(card && shop);
  ASSERT_TRUE(ScrollIntoSight(*shop->scroll, card->Object()));
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  const auto* timer = card->Object().GetComponentInChildren<ShopConstructorTimerHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton && timer && timer->timer);
  engine::Button& button = *option->purchaseButton;
  const auto coins = [this] {
    return MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(),
                                ZavuduRewardsContentMoney::Bucks);
  };
  const auto drawn = [&](const std::string& shot) {
    const engine::Rect box = engine::RectTransform::Of(button.Object()).WorldRect();
    return FaceColour(DrawShot(Format("{0}-{1}x{2}", shot, GetParam().width, GetParam().height)),
                      box);
  };
  const engine::Color before = drawn("shop-refill-open");
  EXPECT_GT(Saturation(before), 0.3f) << "the green button, before the purchase";
  engine::testing::Tap(button);
  ASSERT_TRUE(StepUntil([&] { return timer->timer->Object().ActiveInHierarchy(); }, 120))
      << "the wait's timer";
  StepSeconds(8);  // past the notice of the energy kept
  const engine::Color waiting = drawn("shop-refill-waiting");
  EXPECT_LT(Saturation(waiting), 0.06f)
      << "the button while \"" << timer->timer->GetText() << "\" runs";
  const int32_t paid = coins();
  engine::testing::Tap(button);
  StepSeconds(2);
  EXPECT_EQ(coins(), paid) << "a tap on it while the wait runs";
  clock_.SetUtcMilliseconds(engine::time::UtcMilliseconds() + 3601 * 1000);
  ASSERT_TRUE(StepUntil([&] { return !timer->timer->Object().ActiveInHierarchy(); }, 300))
      << "the wait's end";
  const engine::Color after = drawn("shop-refill-again");
  for (const auto& [channel, was, is] : {std::tuple{"red", before.r, after.r},
                                         {"green", before.g, after.g},
                                         {"blue", before.b, after.b}})
    EXPECT_NEAR(is, was, 0.02f) << channel << " of the button after the wait";
  engine::testing::Tap(button);
  EXPECT_TRUE(StepUntil([&] { return coins() < paid; }, 120)) << "a tap on it after the wait";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A price that the player cannot pay stands in red on a grey button, as one that is not available
// now, where on a green one it read as tappable; a tap on it still says what is missing. Once he
// can pay, the button is drawn green again, and buys.
TEST_P(ShopLayoutTest, APriceThatThePlayerCannotPayStandsOnAGreyButton) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  TapTab(MainUiModel::Tab::Shop);
  ASSERT_EQ(CurrentTab(), MainUiModel::Tab::Shop);
  ShopWidgetHierarchy* card = ShopCard("Ticket bundle");
  const auto* shop = engine::FindComponent<UIShopHierarchy>();
  ASSERT_TRUE(card && shop) << "the ticket bundle, for 1500 coins";
  ASSERT_TRUE(ScrollIntoSight(*shop->scroll, card->Object()));
  const auto* option = card->Object().GetComponentInChildren<UniversalPurchaseButtonHierarchy>();
  ASSERT_TRUE(option && option->purchaseButton && option->price && option->price->Label);
  engine::Button& button = *option->purchaseButton;
  const auto coins = [this] {
    return MoneyUtils::GetValue(*Permanent()->GetSharedObject<ISharedModelManager>(),
                                ZavuduRewardsContentMoney::Bucks);
  };
  ASSERT_LT(coins(), 1500);
  const auto drawn = [&](const std::string& shot) {
    const engine::Rect box = engine::RectTransform::Of(button.Object()).WorldRect();
    return FaceColour(DrawShot(Format("{0}-{1}x{2}", shot, GetParam().width, GetParam().height)),
                      box);
  };
  EXPECT_LT(Saturation(drawn("shop-price-short")), 0.06f) << "the button of a price out of reach";
  const engine::Color red = option->price->Label->GetColor();
  EXPECT_GT(red.r - red.g, 0.3f) << "its price";
  const auto* broadcast = engine::FindComponent<UIBroadcastHierarchy>(engine::Inactive::Include);
  ASSERT_TRUE(broadcast);
  engine::testing::Tap(button);
  EXPECT_TRUE(StepUntil([&] { return broadcast->EventRect->Object().ActiveInHierarchy(); }, 120))
      << "a tap on it says what is missing";
  StepSeconds(4);
  Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
      AddMoneyCommand{.Id = ZavuduRewardsContentMoney::Bucks, .Value = 2000});
  StepSeconds(1);
  // The shop, opened at the missing coins' card, may have scrolled.
  ASSERT_TRUE(ScrollIntoSight(*shop->scroll, card->Object()));
  EXPECT_GT(Saturation(drawn("shop-price-paid")), 0.3f) << "the button once the coins are there";
  const engine::Color own = option->price->Label->GetColor();
  EXPECT_LT(own.r - own.g, 0.1f) << "its price once the coins are there";
  const int32_t before = coins();
  engine::testing::Tap(button);
  EXPECT_TRUE(StepUntil([&] { return coins() == before - 1500; }, 120)) << "the button buys";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopLayoutTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

// The map's Play takes the tab bar away with the map: the hero's screen that follows comes in with
// no bar left sliding out under it.
TEST_P(ShopLayoutTest, TheTabBarLeavesWithTheMapBeforeTheHerosScreen) {
  ASSERT_TRUE(StartWithTheFirstStageWon());
  const auto play = [] {
    const auto map = engine::FindComponent<UIChaptersMapHierarchy>();
    const bool shown = map && map->Object().ActiveInHierarchy() && map->playButton;
    return shown && engine::TouchPointOf(*map->playButton->Button) ? map->playButton->Button.Get()
                                                                   : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return play() != nullptr; }, 600)) << "the stage's map";
  StepSeconds(0.5);
  engine::testing::Tap(*play());
  const auto hero = [] {
    const auto screen = engine::FindComponent<UIHeroSelectionHierarchy>();
    return screen && screen->Object().ActiveInHierarchy();
  };
  ASSERT_TRUE(StepUntil(hero, 120)) << "the hero's screen";
  Shot(Format("tabs-hero-screen-{0}x{1}", size_.width, size_.height));
  for (const UIMainMenuHierarchy* bar : engine::FindComponents<UIMainMenuHierarchy>()) {
    if (!bar->Object().ActiveInHierarchy()) continue;
    const engine::Rect rect = engine::RectTransform::Of(bar->Object()).WorldRect();
    EXPECT_LE(rect.y + rect.height, 0) << "the bar still stands on the screen";
  }
  EXPECT_FALSE(AnyTab());
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
