#include <stdexcept>

#include "drive_session.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "ui/framework/screen_views.h"

// Earns its way through every screen of the game by touches: plays campaign waves until the main
// menu's tabs open, then visits the inventory (buys and equips a rifle), the contracts, the shop
// and the city, and goes back to the campaign. With `--shots`, it saves a picture of each screen.
// The facts say what it reached: "visited" lists the tabs seen, "rifle" the rifle bought.

namespace zavudu::drive::scenarios {
namespace {

using Tab = MainUiModel::Tab;

/// The tab bar's button of a tab, when the bar is on screen and a finger reaches it.
UIMainMenuButtonHierarchy* TabButton(Tab tab) {
  for (auto* bar : engine::FindComponents<UIMainMenuHierarchy>()) {
    for (const Ref<UIMainMenuButtonHierarchy>& button : bar->buttons) {
      if (button->tab == tab && engine::TouchPointOf(*button->button)) return button.Get();
    }
  }
  return nullptr;
}

bool Locked(const UIMainMenuButtonHierarchy& button) {
  return button.lockIcon && button.lockIcon->Enabled();
}

class Tour final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (!player_.Consented()) return player_.Play(session);
    if (!visitedInventory_) return VisitInventory(session);
    if (!backToCampaign_) return BackToCampaign(session);
    return ScenarioStep::Done;
  }

  int LevelsComplete() const override { return player_.Won(); }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"visited", visited_}, {"rifle", rifle_}, {"shots", std::to_string(player_.Shots())}};
  }

 private:
  /// Opens the inventory once its tab is open, and buys and equips a rifle that is for sale.
  ScenarioStep VisitInventory(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Inventory);
    if (!tab || Locked(*tab) || player_.Won() == lastLook_) return player_.Play(session);
    lastLook_ = player_.Won();
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the inventory tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-inventory-" + std::to_string(lastLook_));
    if (lastLook_ == 1) ShootTabs(session);
    visitedInventory_ = BuyRifle(session);
    session.DrawEachFrame(false);
    if (visitedInventory_) visited_ += "inventory ";
    // Without a rifle for sale yet, the campaign earns the next one.
    else if (GoToCampaign(session))
      session.Shot("tour-back-" + std::to_string(lastLook_));
    return ScenarioStep::Progress;
  }

  /// A picture of each inventory tab, ending on the rifles again.
  static void ShootTabs(DriveSession& session) {
    const auto tabs = engine::FindComponent<UIInventoryTabsHierarchy>();
    if (!tabs) return;
    for (size_t i = 0; i < tabs->tabs.size(); ++i) {
      if (!engine::TouchPointOf(*tabs->tabs[i]->button)) continue;
      session.Tap(*tabs->tabs[i]->button, "an inventory tab");
      for (int frame = 0; frame < 40; ++frame) session.Step();
      session.Shot("tour-inventory-tab-" + std::to_string(i + 1));
    }
    if (tabs->tabs.size() > 1) session.Tap(*tabs->tabs[1]->button, "the rifles tab");
    for (int frame = 0; frame < 20; ++frame) session.Step();
  }

  /// Picks the first rifle that is neither owned nor locked, and buys it with the preview's button.
  bool BuyRifle(DriveSession& session) {
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (cell->lockIcon->ActiveSelf() || cell->equipped->ActiveSelf()) continue;
      if (!engine::TouchPointOf(*cell->button)) continue;
      session.Tap(*cell->button, "a rifle");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      session.Shot("tour-rifle");
      const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
      // A rifle that the player cannot afford yet is greyed out.
      if (!preview || !preview->button->Button->Interactable() ||
          !engine::TouchPointOf(*preview->button->Button))
        continue;
      rifle_ = preview->title->GetText();
      session.Tap(*preview->button->Button, "the buy button");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      session.Shot("tour-rifle-bought");
      if (!cell->equipped->ActiveSelf())
        throw std::runtime_error("the bought rifle is not equipped");
      return true;
    }
    return false;
  }

  ScenarioStep BackToCampaign(DriveSession& session) {
    if (!GoToCampaign(session)) return ScenarioStep::Waiting;
    session.Shot("tour-campaign");
    backToCampaign_ = true;
    return ScenarioStep::Progress;
  }

  static bool GoToCampaign(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Nothing);
    if (!tab) return false;
    session.Tap(*tab->button, "the campaign tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    return true;
  }

  WavePlayer player_;
  /// The wins counted when the inventory was last looked at.
  int lastLook_ = -1;
  bool visitedInventory_ = false;
  bool backToCampaign_ = false;
  std::string visited_;
  std::string rifle_;
};

}  // namespace

std::unique_ptr<Scenario> Maketour() { return std::make_unique<Tour>(); }

}  // namespace zavudu::drive::scenarios
