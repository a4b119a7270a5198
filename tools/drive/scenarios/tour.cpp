#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "drive_session.h"
#include "engine/files/journal.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/invite/ui_invite_views.h"
#include "meta/items/item_window_views.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "meta/social/ui_social_links_views.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_window.h"
#include "tables/economy/item_tables.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/windows/ui_game_options_window.h"

// Earns its way through every screen of the game by touches: plays campaign waves until the main
// menu's tabs open, then visits the inventory, where a rifle short of coins leads to the shop and
// its free coins, buys and equips the rifle, goes back to the campaign, opens the options and one
// of the social links there, and later takes a contract from its card and plays it to its end, and
// visits the city. The windows that follow a won level (a new item, an invitation) are looked at
// once each and closed. With `--shots`, it saves a picture of each screen. The facts say what it
// reached: "visited" lists the tabs and windows seen, "rifle" the rifle bought, "held" the item id
// of the weapon in hand in the level after, "contract" the coins that the first contract finished
// paid, "link" the address that the social link opened.

namespace zavudu::drive::scenarios {
namespace {

using Tab = MainUiModel::Tab;

/// The slot of the weapon in hand.
constexpr int32_t kWeaponSlot = 2;
constexpr int32_t kCoins = 1;

/// The level waits for the player: no countdown runs and the aim button is there.
bool LookingAround() {
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  return !engine::FindComponent<UIWaveCountdownHierarchy>() && aim && aim->Button &&
         engine::TouchPointOf(*aim->Button);
}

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
    if (LookAtLevelEndWindow(session)) return ScenarioStep::Progress;
    if (!visitedInventory_) return VisitInventory(session);
    if (!backToCampaign_) return BackToCampaign(session);
    if (link_.empty()) return VisitOptions(session);
    // The next level is played with the rifle bought.
    if (held_.empty()) {
      if (player_.Won() <= wonAtReturn_) return player_.Play(session);
      held_ = HeldWeapon(session);
    }
    if (!contractTaken_) return TakeContract(session);
    if (contract_.empty()) return PlayContract(session);
    if (!visitedCity_) return VisitCity(session);
    return ScenarioStep::Done;
  }

  int LevelsComplete() const override { return player_.Won(); }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"visited", visited_},   {"rifle", rifle_}, {"held", held_},
            {"contract", contract_}, {"link", link_},   {"shots", std::to_string(player_.Shots())}};
  }

 private:
  /// Opens the inventory once its tab is open, and buys and equips a rifle that is for sale.
  ScenarioStep VisitInventory(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Inventory);
    if (!tab || Locked(*tab) || player_.Won() == lastLook_ || !LookingAround())
      return player_.Play(session);
    lastLook_ = player_.Won();
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the inventory tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-inventory-" + std::to_string(lastLook_));
    if (lastLook_ == 1) ShootTabs(session);
    visitedInventory_ = BuyRifle(session);
    if (!visitedInventory_ && std::exchange(shopTaken_, false)) {
      // Back from the shop with its coins, to the rifle.
      if (UIMainMenuButtonHierarchy* again = TabButton(Tab::Inventory)) {
        session.Tap(*again->button, "the inventory tab");
        for (int frame = 0; frame < 60; ++frame) session.Step();
        visitedInventory_ = BuyRifle(session);
      }
    }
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
      session.Tap(*preview->button->Button, "the buy button");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      // Short of coins, the button opens the shop at them.
      if (engine::FindComponent<UIShopHierarchy>()) return VisitShop(session);
      rifle_ = preview->title->GetText();
      session.Shot("tour-rifle-bought");
      if (!cell->equipped->ActiveSelf())
        throw std::runtime_error("the bought rifle is not equipped");
      return true;
    }
    return false;
  }

  /// Takes the shop's free coins, once: the first two offers, each paid by a watched ad. False,
  /// for the rifle is not bought yet.
  bool VisitShop(DriveSession& session) {
    session.Shot("tour-shop");
    if (visited_.find("shop") != std::string::npos) return false;
    visited_ += "shop ";
    std::vector<engine::Button*> taken;
    for (int offer = 0; offer < 2; ++offer) {
      for (auto* buy : engine::FindComponents<UniversalPurchaseButtonHierarchy>()) {
        const Ref<engine::Button> button =
            buy->adsButton ? buy->adsButton->Button : buy->purchaseButton;
        if (!button || std::ranges::count(taken, button.Get()) > 0 ||
            !engine::TouchPointOf(*button))
          continue;
        taken.push_back(button.Get());
        session.Tap(*button, "a free offer of the shop");
        // The ad plays for three seconds and pays; the coins fly to the header.
        for (int frame = 0; frame < 360; ++frame) session.Step();
        break;
      }
    }
    session.Shot("tour-shop-taken");
    shopTaken_ = true;
    return false;
  }

  ScenarioStep BackToCampaign(DriveSession& session) {
    if (!GoToCampaign(session)) return ScenarioStep::Waiting;
    session.Shot("tour-campaign");
    backToCampaign_ = true;
    wonAtReturn_ = player_.Won();
    return ScenarioStep::Progress;
  }

  static bool GoToCampaign(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Nothing);
    if (!tab) return false;
    session.Tap(*tab->button, "the campaign tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    return true;
  }

  /// The first window of each kind after a won level: a picture, then its close button.
  bool LookAtLevelEndWindow(DriveSession& session) {
    Ref<engine::Button> close;
    std::string kind;
    if (const auto item = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
        item && item->window->ActiveSelf()) {
      close = item->closeButton;
      kind = "item-window";
    } else if (const auto ads = engine::FindComponent<UIItemBuyForAdsWindowHierarchy>()) {
      close = ads->closeButton;
      kind = "item-for-ad";
    } else if (const auto invite = engine::FindComponent<UIContractsInviteHierarchy>()) {
      close = invite->closeButton->Button;
      kind = "invite";
    }
    if (kind.empty() || visited_.find(kind) != std::string::npos) return false;
    if (!close || !engine::TouchPointOf(*close)) return false;
    // The item's picture is a render, drawn only while frames are.
    session.DrawEachFrame(true);
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-" + kind);
    session.DrawEachFrame(false);
    visited_ += kind + " ";
    session.Tap(*close, "the close button of the " + kind);
    return true;
  }

  /// Opens the options from the shooting screen's gear, and there the first social link.
  ScenarioStep VisitOptions(DriveSession& session) {
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    if (!LookingAround() || !shooting || !shooting->settingsButton ||
        !engine::TouchPointOf(*shooting->settingsButton))
      return player_.Play(session);
    session.Tap(*shooting->settingsButton, "the options button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-options");
    const auto links = engine::FindComponent<UISocialNetworkLinksWidgetHierarchy>();
    if (!links || links->links.empty() || !engine::TouchPointOf(*links->links[0]->button))
      throw std::runtime_error("the options show no social link");
    session.Tap(*links->links[0]->button, "a social link");
    const std::string journal = engine::Get<engine::Journal>().Read();
    const size_t opened = journal.rfind("browser: ");
    if (opened == std::string::npos) throw std::runtime_error("the social link opened nothing");
    link_ = journal.substr(opened + 9, journal.find('\n', opened) - opened - 9);
    const auto options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    const Ref<CloseButtonHierarchy> close = options ? options->closeButton : nullptr;
    if (!close || !engine::TouchPointOf(*close->mainButton))
      throw std::runtime_error("the options cannot be closed");
    session.Tap(*close->mainButton, "the options' close button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    visited_ += "options ";
    return ScenarioStep::Progress;
  }

  WavePlayer player_;
  /// Opens the contracts once their tab is open, and takes the first contract that can be played.
  ScenarioStep TakeContract(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Contracts);
    if (!tab || Locked(*tab) || !LookingAround()) return player_.Play(session);
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the contracts tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-contracts");
    for (auto* card : engine::FindComponents<UIContractsItemHierarchy>()) {
      for (const Ref<UILabeledButton>& button : {card->takeButton, card->continueButton}) {
        if (!button->Object().ActiveInHierarchy() || !engine::TouchPointOf(*button->Button))
          continue;
        coinsBefore_ = Coins(session);
        session.Tap(*button->Button, "the contract's take button");
        for (int frame = 0; frame < 90; ++frame) session.Step();
        session.Shot("tour-contract-level");
        session.DrawEachFrame(false);
        contractTaken_ = true;
        visited_ += "contracts ";
        return ScenarioStep::Progress;
      }
    }
    throw std::runtime_error("no contract to take");
  }

  /// Plays the contract's levels until one of the contracts is complete, and notes what it paid.
  ScenarioStep PlayContract(DriveSession& session) {
    const auto provider = session.Game().Root().TryFindServiceDebug<ContractLevelsProvider>();
    if (provider && provider->Contracts()) {
      for (const auto& [slot, contract] : *provider->Contracts()) {
        if (!contract.IsComplete()) continue;
        contract_ = "paid_" + std::to_string(Coins(session) - coinsBefore_);
        session.Shot("tour-contract-done");
        return ScenarioStep::Progress;
      }
    }
    return player_.Play(session);
  }

  /// Enters the city from its tab, fires once, and goes back to the campaign.
  ScenarioStep VisitCity(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::CityBuilder);
    if (!tab || Locked(*tab) || !LookingAround()) return player_.Play(session);
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the city tab");
    for (int frame = 0; frame < 300; ++frame) session.Step();
    session.Shot("tour-city");
    session.DrawEachFrame(false);
    if (const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
        aim && aim->Button && engine::TouchPointOf(*aim->Button)) {
      player_.Play(session);
      // The scope comes down before the tab bar is back.
      for (int frame = 0; frame < 600 && !TabButton(Tab::Nothing); ++frame) session.Step();
      session.Shot("tour-city-shot");
    }
    if (!GoToCampaign(session)) throw std::runtime_error("no way back from the city");
    for (int frame = 0; frame < 300; ++frame) session.Step();
    session.Shot("tour-back-from-city");
    visitedCity_ = true;
    visited_ += "city ";
    return ScenarioStep::Progress;
  }

  static int32_t Coins(DriveSession& session) {
    const auto model = session.Game().Root().TryFindServiceDebug<ISharedModelManager>();
    const auto coins = model ? model->GetNode<MoneySharedModel>(kCoins) : nullptr;
    return coins ? coins->Value() : 0;
  }

  /// The item id of the weapon in the player's hands; empty outside a level.
  static std::string HeldWeapon(DriveSession& session) {
    const auto holder = session.Game().Root().TryFindServiceDebug<PlayerMobHolder>();
    if (!holder || !holder->Mob) return {};
    const RowRef<ItemEntry>* weapon = holder->Mob->Items.Find(kWeaponSlot);
    return weapon && *weapon ? std::to_string((*weapon)->Id) : std::string();
  }

  /// The shop's free coins have just been taken.
  bool shopTaken_ = false;
  int wonAtReturn_ = 0;
  bool contractTaken_ = false;
  bool visitedCity_ = false;
  int32_t coinsBefore_ = 0;
  /// "paid_" and the coins that the finished contract brought.
  std::string contract_;
  std::string held_;
  /// The wins counted when the inventory was last looked at.
  int lastLook_ = -1;
  bool visitedInventory_ = false;
  bool backToCampaign_ = false;
  std::string visited_;
  std::string rifle_;
  std::string link_;
};

}  // namespace

std::unique_ptr<Scenario> Maketour() { return std::make_unique<Tour>(); }

}  // namespace zavudu::drive::scenarios
