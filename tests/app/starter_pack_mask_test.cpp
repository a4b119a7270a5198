#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/items/item_stat_views.h"
#include "meta/menu/main_ui_model.h"
#include "model/bonuses/bonus_commands.h"
#include "shop/offer_window/offer_views.h"
#include "support/app/game_test.h"
#include "support/engine/touches.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kStarterPack = 201;
constexpr int32_t kFoxMask = 1403;
/// The levels of the first two stages, after which the starter pack is offered.
constexpr int32_t kTwoStages = 8;

/// The shown stats panel of the armory's preview.
UIItemStatsHierarchy* Panel() {
  for (UIItemStatsHierarchy* panel : engine::FindComponents<UIItemStatsHierarchy>())
    if (panel->Object().ActiveInHierarchy()) return panel;
  return nullptr;
}

/// The tab's selected card.
UIInventoryScrollItemHierarchy* SelectedCard() {
  for (UIInventoryScrollItemHierarchy* card :
       engine::FindComponents<UIInventoryScrollItemHierarchy>())
    if (card->Object().ActiveInHierarchy() && card->selection->ActiveSelf()) return card;
  return nullptr;
}

using StarterPackMaskTest = GameTest;

// The starter pack is offered once the second stage is cleared, and the mask that it gives is open
// by then: its card in the armory shows the mask without a padlock, and the preview its picture.
TEST_F(StarterPackMaskTest, TheMaskOfTheStarterPackIsOpenAndShownOnceBought) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([&] { return Playing(); }));
  CampaignLevelsProvider::SetLevelsComplete(*Permanent(), kTwoStages);
  RelaunchGame();
  StepSeconds(3);
  for (auto* button : engine::FindComponents<UIOfferButtonHierarchy>())
    if (button->Object().ActiveInHierarchy()) engine::testing::Tap(*button->button);
  StepSeconds(1);
  SaveShot("starter-pack-offer");
  PassTheScreensBefore();
  Permanent()->GetSharedObject<BonusPlayerModelUtils>()->AddBonus(kStarterPack, 1, 0, 0);
  StepSeconds(1);
  InventoryItemModel* fox =
      Permanent()->GetSharedObject<InventoryManager>()->GetItemWithItemId(kFoxMask);
  ASSERT_TRUE(fox && fox->Bought());
  EXPECT_FALSE(fox->Locked()) << "a mask sold with the pack is open when the pack is";

  TapTab(MainUiModel::Tab::Inventory);
  const auto* inventory = engine::FindComponent<UIInventoryHierarchy>();
  ASSERT_TRUE(inventory);
  engine::testing::Tap(*inventory->tabs->tabs.back()->button);
  StepSeconds(1);
  SaveShot("armory-fox-mask");
  EXPECT_EQ(engine::FindComponent<UIInventoryItemPreviewHierarchy>()->title->GetText(), "Fox mask");
  const UIInventoryScrollItemHierarchy* card = SelectedCard();
  ASSERT_TRUE(card);
  EXPECT_FALSE(card->lockIcon->ActiveSelf());
  EXPECT_TRUE(card->image->Object().ActiveSelf()) << "the card's picture";
  const UIItemStatsHierarchy* panel = Panel();
  ASSERT_TRUE(panel && panel->image);
  EXPECT_TRUE(panel->image->Object().ActiveInHierarchy()) << "the preview's picture";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
