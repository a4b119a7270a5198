#include <cmath>

#include "content/store/content.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/items/item_stat_views.h"
#include "meta/items/item_window_views.h"
#include "meta/items/new_item_views.h"
#include "meta/items/ui_item_progress.h"
#include "meta/items/ui_item_window.h"
#include "meta/items/ui_new_item_widget.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "support/engine/touches.h"
#include "tables/economy/inventory_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/ui_client_version.h"
#include "ui/framework/windows/windows_manager.h"

// The card of an item just obtained and the bar of the item that the campaign is unlocking, in the
// real game.

namespace zavudu::testing {
namespace {

constexpr int32_t kCarbineItem = 2006;
constexpr int32_t kDesertOutfitItem = 1111;

class NewItemGameTest : public GameTest {
 protected:
  Context& Level() { return *Root().TryFindServiceDebug<UIManager>()->context; }
  InventoryItemModel& Item(int32_t itemId) {
    return *Level().GetSharedObject<InventoryManager>()->GetItemWithItemId(itemId);
  }

  /// The window's card for the item, as a level's end opens it.
  UINewItemWidgetHierarchy* OpenCard(InventoryItemModel* item) {
    Level().GetSharedObject<SelectedInventoryItemHolder>()->Select(item);
    for (const auto& row : Level().content->GetMap<WindowsEntry>()) {
      if (row->TechTitle == "NewItem") Level().GetSharedObject<WindowsManager>()->OpenWindow(row);
    }
    Step(30);
    const auto window = engine::FindComponent<UINewItemWindowHierarchy>();
    return window ? window->container->GetComponentInChildren<UINewItemWidgetHierarchy>() : nullptr;
  }
};

TEST_F(NewItemGameTest, TheCardOfAGunOrASkinShowsItsTabsTextsAndAShotOfIt) {
  struct Case {
    int32_t itemId;
    const char* card;
    const char* title;
    const char* description;
  };
  const Case cases[] = {
      {kCarbineItem, "NewGunWidget", "New rifle!", "Reach out and tag them from afar."},
      {kDesertOutfitItem, "NewSkinWidget", "New outfit!", "Look sharp out there."},
  };
  StartAndPlay();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.card);
    UINewItemWidgetHierarchy* card = OpenCard(&Item(each.itemId));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Object().Name(), each.card);
    EXPECT_EQ(card->title->GetText(), each.title);
    EXPECT_EQ(card->description->GetText(), each.description);
    ASSERT_TRUE(StepUntil([&] { return card->image->Object().ActiveSelf(); }, 120));
    EXPECT_TRUE(card->image->GetTexture());
    Level().GetSharedObject<WindowsManager>()->CloseWindow();
    Step(30);
    // The card goes with the window.
    EXPECT_FALSE(engine::FindComponent<UINewItemWidgetHierarchy>(engine::Inactive::Include));
  }
  // Without an item the window holds no card.
  EXPECT_EQ(OpenCard(nullptr), nullptr);
  TakeReports();
}

TEST_F(NewItemGameTest, TheShopButtonTakesOnePressAndFadesOut) {
  StartAndPlay();
  auto& window = *engine::FindComponent<UINewItemWindowHierarchy>(engine::Inactive::Include);
  window.SetActive(true);
  const auto source = engine::Resources().Find<engine::Template>(
      UINewItemWidgetController::TemplateNames::NewGunWidget);
  ASSERT_TRUE(source);
  auto& card = *engine::Instantiate(*source, window.container.Get())
                    .GetComponent<UINewItemWidgetHierarchy>();
  auto widget = std::make_unique<UINewItemWidgetController>(card, Level());
  widget->Init(Item(kCarbineItem));
  int pressed = 0;
  const Subscription listening = widget->OnShopButton.Subscribe(this, [&] { ++pressed; });

  const std::optional<engine::Vec2> button = engine::TouchPointOf(*card.shopButton);
  ASSERT_TRUE(button);
  engine::testing::Tap(*button);
  engine::testing::Tap(*button);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(card.shopButton->Interactable());
  Step(30);
  EXPECT_EQ(card.shopButtonCanvasGroup->Alpha(), 0);

  // A new item makes it pressable again.
  widget->Init(Item(kCarbineItem));
  EXPECT_TRUE(card.shopButton->Interactable());
  EXPECT_EQ(card.shopButtonCanvasGroup->Alpha(), 1);
  engine::testing::Tap(*button);
  EXPECT_EQ(pressed, 2);

  const Ref<engine::SceneObject> object(&card.Object());
  widget->Dispose();
  Step();
  EXPECT_FALSE(object);
  window.SetActive(false);
  TakeReports();
}

// The offer of the carbine after stage 1-2, reached by play: "No, thanks" on the wave's boost, and
// from the first frame that shows the window, the stats panel holds the gun's shot.
TEST_F(NewItemGameTest, TheOfferOfAnItemShowsItsPictureFromItsFirstFrame) {
  StartAndPlay();
  for (int wave = 0; wave < 2; ++wave) {
    engine::Control* claim = KillUntilTheClaim();
    ASSERT_TRUE(claim) << "wave " << wave + 1;
    engine::testing::Tap(*claim);
    if (wave == 0) {
      ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    }
  }
  const auto window = [] {
    const auto* view = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
    return view && view->window->ActiveInHierarchy() ? view : nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return window() != nullptr; }, 600));
  for (int frame = 0; frame < 30; ++frame) {
    const auto* stats = window()->container->GetComponentInChildren<UIItemStatsHierarchy>();
    ASSERT_TRUE(stats && stats->image) << "frame " << frame;
    EXPECT_TRUE(stats->image->Object().ActiveInHierarchy() && stats->image->GetTexture())
        << "no picture at frame " << frame;
    if (frame == 0) SaveShot("item-offer-first-frame");
    Step();
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// The goggles offered for an ad after the eleventh level, reached by play: from the first frame
// that shows the window's card, the stats panel holds the mask's shot; the close button waits with
// the card, a back press in the wait is dropped, and the back key then closes the window as that
// button does.
TEST_F(NewItemGameTest, TheItemForAnAdShowsItsPictureFromItsFirstFrame) {
  PlayTheLevelAfter(10);
  engine::Control* claim = KillUntilTheClaim();
  ASSERT_TRUE(claim);
  engine::testing::Tap(*claim);
  const auto element = [this] {
    return Root()
        .TryFindServiceDebug<UIManager>()
        ->TryGetElement<UIItemBuyForAdsWindowController>();
  };
  ASSERT_TRUE(StepUntil([&] { return element() && element()->IsActive(); }, 600));
  const auto& view = *engine::FindComponent<UIItemBuyForAdsWindowHierarchy>();
  const auto cardUp = [&] { return view.title->Object().ActiveInHierarchy(); };
  int waited = 0;
  engine::Input& input = engine::Get<engine::Input>();
  for (; !cardUp(); ++waited) {
    ASSERT_LT(waited, 90) << "no card";
    // The close button waits with the card, and so does the back key.
    EXPECT_FALSE(engine::TouchPointOf(*view.closeButton)) << "frame " << waited;
    input.SetKey(engine::Key::Escape, waited == 0);
    Step();
    EXPECT_TRUE(element()->IsActive()) << "a back press in the wait closed the unseen card";
  }
  input.SetKey(engine::Key::Escape, false);
  EXPECT_GT(waited, 0) << "the card waited for its picture";
  for (int frame = 0; frame < 30; ++frame) {
    const auto* stats = view.container->GetComponentInChildren<UIItemStatsHierarchy>();
    ASSERT_TRUE(cardUp() && stats && stats->image) << "frame " << frame;
    EXPECT_TRUE(stats->image->Object().ActiveInHierarchy() && stats->image->GetTexture())
        << "no picture at frame " << frame << ", " << waited << " frames after the window";
    if (frame == 0) SaveShot("item-for-ad-first-frame");
    Step();
  }
  PressBack();
  EXPECT_FALSE(element()->IsActive());
  EXPECT_EQ(Permanent()->GetSharedObject<SelectedInventoryItemHolder>()->SelectedItem, nullptr);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

/// Before the first aim of a level, the item that the campaign puts on offer next and the waves
/// played towards it, read again at each show: the carbine is announced after one level and unlocks
/// after two, the goggles after ten and eleven, and each is "up next" until then and for sale
/// after. The guns that their trials show, and the outfits, are not announced.
TEST_F(NewItemGameTest, TheLevelStartShowsHowCloseTheNextItemIs) {
  struct Case {
    int32_t levelsComplete;
    int32_t inventoryRow;
    int32_t reached;
    int32_t steps;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 5, 1, 2}, {2, 5, 2, 2},   {3, 0, 0, 0},
                        {4, 0, 0, 0}, {6, 0, 0, 0}, {10, 12, 1, 2}, {11, 12, 2, 2}};
  StartAndPlay();
  const auto element =
      Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIItemProgressController>();
  ASSERT_TRUE(StepUntil([&] { return element && element->IsActive(); }, 120));
  const auto& view = *engine::FindComponent<UIItemProgressHierarchy>(engine::Inactive::Include);
  int32_t complete = 0;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.levelsComplete);
    Permanent()->GetSharedObject<ISharedCommandsManager>()->Add(
        DebugChangeLevelCommand{.levelType = 1, .addLevels = each.levelsComplete - complete});
    complete = each.levelsComplete;
    element->SetActive(false);
    element->SetActive(true);
    if (each.inventoryRow == 0) {
      EXPECT_FALSE(view.Object().ActiveSelf());
      continue;
    }
    EXPECT_TRUE(view.Object().ActiveSelf());
    const InventoryItemModel* item =
        Level().GetSharedObject<CampaignItemsUnlockingManager>()->GetCurrentItem(false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Entry->Id, each.inventoryRow);
    // Once its waves are played the item is for sale, and the title says so.
    const std::string title = each.reached == each.steps ? "Now for sale: " : "Up next: ";
    EXPECT_EQ(view.title->GetText(), title + item->Title());
    // The count names what it counts, and once it is full, where the item is sold.
    EXPECT_EQ(view.progressLabel->GetText(),
              each.reached == each.steps
                  ? "In the armory"
                  : std::to_string(each.reached) + "/" + std::to_string(each.steps) + " waves");
    EXPECT_EQ(view.progress->Value(), each.reached);
    EXPECT_EQ(view.progress->MaxValue(), each.steps);
    SaveShot("up-next-after-" + std::to_string(each.levelsComplete));
  }
  TakeReports();
}

/// The next item's card at the start of stage 1-2, played in a window of the case's size, and
/// drawn with its bar filled as each step sets it.
class NextItemBarTest : public NewItemGameTest,
                        public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  /// Whether the pixel is the fill's yellow rather than the track's ink or a letter's white.
  static bool Filled(engine::Color32 pixel) {
    return pixel.r > 200 && pixel.g > 140 && pixel.b < 120;
  }

  /// The pixels along the bar's middle, from the left end of its inside to the right, as '#' for
  /// the fill's yellow and '.' for anything else.
  static std::string MiddleRow(const engine::Image& picture, const engine::Slider& bar) {
    const engine::Rect inside = bar.FillRect()->Parent()->WorldRect();
    const int y = picture.height - 1 - static_cast<int>(inside.y + inside.height / 2);
    std::string row;
    for (int x = static_cast<int>(std::ceil(inside.x));
         x < static_cast<int>(inside.x + inside.width); ++x)
      row += Filled(picture.At(x, y)) ? '#' : '.';
    return row;
  }
};

// The stage 1-2 card's "1/2", and the bar empty, a third, half and wholly filled: along its middle
// the fill is one unbroken run from its left end, as long as its share of the bar, and nothing
// drawn over it cuts it into ends that read as an icon.
TEST_P(NextItemBarTest, TheBarDrawsOneUnbrokenFillAtEveryShare) {
  engine::Engine::Current().SetScreen(GetParam());
  StartAndPlay();
  PlayOnFrom(1);
  const auto element =
      Root().TryFindServiceDebug<UIManager>()->TryGetElement<UIItemProgressController>();
  ASSERT_TRUE(StepUntil([&] { return element && element->IsActive(); }, 120));
  const auto& view = *engine::FindComponent<UIItemProgressHierarchy>(engine::Inactive::Include);
  engine::Slider& bar = *view.progress;
  ASSERT_EQ(view.progressLabel->GetText(), "1/2 waves");
  ASSERT_EQ(bar.NormalizedValue(), 0.5f);
  const std::string window =
      std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  // A development build's version label runs along the window's foot, over the card's bar.
  if (const Ref<engine::Text> version = Root().GetSharedObject<UIClientVersion>()->Label())
    version->Object().SetActive(false);
  for (const float share : {0.5f, 0.0f, 1 / 3.0f, 1.0f}) {
    SCOPED_TRACE(share);
    bar.SetRange(0, 3);
    bar.SetValueWithoutNotify(share * 3);
    const std::string row = MiddleRow(
        DrawShot(Format("next-item-bar-{0}-{1}", window, static_cast<int>(share * 100))), bar);
    ASSERT_FALSE(row.empty());
    const size_t first = row.find('#');
    if (share == 0) {
      EXPECT_EQ(first, std::string::npos) << row;
      continue;
    }
    // Its ends' edges blend into the track over a pixel.
    const size_t last = row.rfind('#');
    ASSERT_NE(first, std::string::npos) << row;
    EXPECT_LE(first, 1u) << row;
    EXPECT_EQ(row.substr(first, last - first).find('.'), std::string::npos) << row;
    EXPECT_NEAR(static_cast<float>(last + 1), share * static_cast<float>(row.size()), 2) << row;
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, NextItemBarTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
