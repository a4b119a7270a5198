#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "drive_session.h"
#include "engine/files/journal.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/rifle_shooting_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/stats/stat_model.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/target_hierarchy.h"
#include "meta/city/ui_city_album_controller.h"
#include "meta/city/ui_city_album_hierarchy.h"
#include "meta/contracts/ui_contracts_views.h"
#include "meta/inventory/ui_inventory_views.h"
#include "meta/invite/ui_invite_views.h"
#include "meta/items/item_window_views.h"
#include "meta/items/new_item_views.h"
#include "meta/menu/ui_main_menu_hierarchy.h"
#include "meta/social/ui_social_links_views.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "player/sandbox_pass.h"
#include "player/sight.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop/offer_window/offer_views.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop/widgets/shop_widget_views.h"
#include "shop/window/ui_shop_inner_item_constructor.h"
#include "shop/window/ui_shop_window.h"
#include "tables/economy/item_tables.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/failed/ui_level_failed.h"
#include "ui/battle/hud/ui_player_shields.h"
#include "ui/battle/hud/ui_restart_level.h"
#include "ui/battle/result/ui_wave_complete.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/system/ui_broadcast_hierarchy.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/views.h"
#include "ui/framework/windows/ui_game_options_window.h"

// Earns its way through every screen of the game by touches: plays campaign waves until the main
// menu's tabs open, then, where the tab bar shows (the chapters map), looks at the contracts list
// as soon as its tab opens, with the slots that later stages open, and visits the inventory, where
// a rifle short of coins leads to the shop and its free coins (else the shop's next visit takes
// them), buys and equips the rifle, gets the bow for an ad, which goes in hand, goes back to the
// campaign, opens the options, one of the social links there and the privacy policy, after the
// restart dialog, which it declines; once the bow has drawn its own string, in the canyon's bow
// level, it takes the rifle back at the next tab bar; later it takes a contract from its card,
// loses its first level once (one shot to wake the enemies, then out of cover without firing),
// plays it to its end, and visits the city. Then, where the tab bar shows, it goes back to the
// shop, buys tickets for coins and an energy refill, spends the tickets on coins, waiting for the
// coins to come back each time, and taps once more, which opens the tickets offer, and plays on
// until the city offer has opened, at a level's start or as the city opens. In the city it shoots
// the income bag, then the sign of the building that opens, until the building rises a level and
// the camera has flown to it, and looks through the album. The mask that the campaign's eleventh
// level brings, paid for by an ad, is worn in the next level, whose health panel shows its shields
// until a hit takes one. The windows that follow a won level (a new item, an invitation) and each
// offer are looked at once and closed. With `--shots`, it saves a picture of each screen, and of
// the note that helmets stop the first shot the first time a wave shows it. The facts say what it
// reached: "visited" lists the tabs and windows seen, "rifle" the rifle bought, "held" the item id
// of the weapon in hand in the level after (the bow's), "bow" the bow got and the item id in hand
// where it drew, "contract" the coins that the first contract finished paid, "link" the address
// that the social link opened, "shop" the kinds of shop items bought, "offers" the offers seen,
// "built" the building levels paid in the city, "city_income" the income rate that its header shows
// after them, "city_shots" the shots fired there and "shields" the player's shields when the mask's
// level began and after the first hit they took. Development builds also buy the pass through the
// sandbox store, move the clock a day on through the developer console and claim the pass's daily
// reward at the next level ("pass" and "pass_reward" in "shop").

namespace zavudu::drive::scenarios {
namespace {

using Tab = MainUiModel::Tab;

/// The slot of the weapon in hand.
constexpr int32_t kWeaponSlot = 2;
constexpr int32_t kCoins = 2;
constexpr int32_t kTickets = 5;
/// The chick, the critter that runs about the campaign's second level.
constexpr int32_t kChick = 30;

/// The shop items of the shop tab that the second visit buys, and what both cost together.
constexpr int32_t kTicketBundle = 10;
constexpr int32_t kCoinsForAd = 11;
constexpr int32_t kDailyGift = 12;
constexpr int32_t kEnergyRefill = 13;
constexpr int32_t kTicketChest = 15;
/// The bow's item, which the armoury's rifles sell.
constexpr int32_t kBow = 2005;
/// A card that sells an item, which it shows by its type's icon.
constexpr int32_t kCarbine = 14;
/// The ticket bundle and the energy refill.
constexpr int32_t kShopSpend = 1700;
/// Longer than the coins for an ad wait after they were taken: five minutes of game.
constexpr int kCooldownFrames = 310 * 60;
/// How long the tour stays out of cover in a contract level for the enemies to win: an early wave
/// takes a hero out of cover some twelve minutes, one hit for each of his team's safe spans.
constexpr int64_t kDefeatWaitFrames = 54000;
/// Frames for a notice on screen to play out and go: two and a half seconds.
constexpr int kNoticeGoneFrames = 150;
/// Enough shots at the city's bag and signs for the first building's first level, and a few misses.
constexpr int kCityShots = 10;

/// What the tour must have met in the shop and among the offers by its end.
constexpr const char* kShopKinds[] = {"ad", "daily", "money", "cooldown", "ticket", "discount"};
constexpr const char* kOffers[] = {"starter", "tickets", "city"};

bool Has(const std::string& list, const std::string& word) {
  return (" " + list).find(" " + word + " ") != std::string::npos;
}

/// The tab bar's button of a tab, when the bar has come all the way up (to within a pixel) and a
/// finger reaches it.
UIMainMenuButtonHierarchy* TabButton(Tab tab) {
  for (auto* bar : engine::FindComponents<UIMainMenuHierarchy>()) {
    const auto* rect = bar->Object().GetComponent<engine::RectTransform>();
    if (!rect || rect->WorldRect().y < -1) continue;
    for (const Ref<UIMainMenuButtonHierarchy>& button : bar->buttons) {
      if (button->tab == tab && engine::TouchPointOf(*button->button, true)) return button.Get();
    }
  }
  return nullptr;
}

/// The player stands where the tab bar serves him: on the chapters map between stages, or on a
/// tab's own screen. A wave that has loaded shows no tab bar.
bool AtTabs() { return TabButton(Tab::Nothing) != nullptr; }

bool Locked(const UIMainMenuButtonHierarchy& button) {
  return button.lockIcon && button.lockIcon->Enabled();
}

class Tour final : public Scenario {
 public:
  /// Earning the rifle's coins in the shop, between its cards' waits, takes most of the run, and
  /// losing a contract's level up to a quarter of an hour more.
  int FramesNeeded() const override { return 210000; }
  ScenarioStep Update(DriveSession& session) override {
    if (!player_.Consented()) return player_.Play(session);
    if (LookAtLevelEndWindow(session)) return ScenarioStep::Progress;
    if (LookAtOffer(session)) return ScenarioStep::Progress;
    if (ShootAChick(session)) return ScenarioStep::Progress;
    NoteBowDrawn(session);
    NoteHelmetsNote(session);
    if (!heldBow_.empty() && !bowDone_ && player_.Won() > winsWithBow_ && AtTabs())
      return TakeRifleBack(session);
    if (Has(shop_, "pass") && !Has(shop_, "pass_reward") && ClaimPassReward(session)) {
      shop_ += "pass_reward ";
      return ScenarioStep::Progress;
    }
    if (!lockedContractsSeen_ && AtTabs() && TabButton(Tab::Contracts) &&
        !Locked(*TabButton(Tab::Contracts)))
      return LookAtLockedContracts(session);
    if (!visitedInventory_) return VisitInventory(session);
    if (!backToCampaign_) return BackToCampaign(session);
    if (link_.empty()) return VisitOptions(session);
    // The next level is played with the bow got after the rifle.
    if (held_.empty()) {
      if (player_.Won() <= wonAtReturn_) return player_.Play(session);
      held_ = HeldWeapon(session);
    }
    if (!contractTaken_) return TakeContract(session);
    if (contract_.empty()) return PlayContract(session);
    if (!Has(visited_, "back")) return LeaveContractsByBack(session);
    // The mask that the campaign's eleventh level brings for an ad is worn in the next level, which
    // may come before the visits below are done.
    if (Has(visited_, "item-for-ad") && Has(visited_, "new-item") && !shieldsDone_)
      return LookAtShields(session);
    if (!visitedCity_) return VisitCity(session);
    if (!Has(shop_, "money")) return VisitShopAgain(session);
    if (!bowDone_) return PlayWithBow(session);
    if (Has(shop_, "pass") && !Has(shop_, "pass_reward")) return player_.Play(session);
    // The city offer opens as a level starts once the third stage is cleared.
    if (!Has(offers_, "city")) return player_.Play(session);
    // The campaign's eleventh level unlocks a mask sold for an ad, whose card follows the ad.
    if (!Has(visited_, "new-item")) return player_.Play(session);
    if (!shieldsDone_) return LookAtShields(session);
    RequireAll(shop_, kShopKinds, "the shop's");
    RequireAll(offers_, kOffers, "the offer");
    return ScenarioStep::Done;
  }

  int LevelsComplete() const override { return player_.Won(); }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"visited", visited_},
            {"rifle", rifle_},
            {"held", held_},
            {"bow", bow_},
            {"contract", contract_},
            {"link", link_},
            {"shop", shop_},
            {"offers", offers_},
            {"shots", std::to_string(player_.Shots())},
            {"built", std::to_string(built_)},
            {"city_income", cityIncome_},
            {"city_shots", std::to_string(cityShots_)},
            {"chick", chick_},
            {"shields", shields_}};
  }

 private:
  /// Opens the inventory once its tab is open, and buys and equips a rifle that is for sale.
  ScenarioStep VisitInventory(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Inventory);
    if (!tab || Locked(*tab) || player_.Won() == lastLook_ || !AtTabs())
      return player_.Play(session);
    lastLook_ = player_.Won();
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the inventory tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-inventory-" + std::to_string(lastLook_));
    if (!std::exchange(tabsShot_, true)) ShootTabs(session);
    visitedInventory_ = BuyRifle(session, rifle_);
    if (!visitedInventory_ && std::exchange(shopTaken_, false)) {
      // Back from the shop with its coins, to the rifle.
      if (UIMainMenuButtonHierarchy* again = TabButton(Tab::Inventory)) {
        session.Tap(*again->button, "the inventory tab");
        for (int frame = 0; frame < 60; ++frame) session.Step();
        visitedInventory_ = BuyRifle(session, rifle_);
      }
    }
    // The bow, for an ad, goes in hand for the levels up to the canyon's bow level.
    if (visitedInventory_) BuyBow(session);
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
      if (!engine::TouchPointOf(*tabs->tabs[i]->button, true)) continue;
      session.Tap(*tabs->tabs[i]->button, "an inventory tab");
      for (int frame = 0; frame < 40; ++frame) session.Step();
      session.Shot("tour-inventory-tab-" + std::to_string(i + 1));
      if (ChooseFirstOpenItem(session))
        session.Shot("tour-inventory-tab-" + std::to_string(i + 1) + "-item");
    }
    if (tabs->tabs.size() > 1) session.Tap(*tabs->tabs[1]->button, "the rifles tab");
    for (int frame = 0; frame < 20; ++frame) session.Step();
  }

  /// Taps the first item of the grid that is open and not the one chosen, as a player looks at it;
  /// false when there is none.
  static bool ChooseFirstOpenItem(DriveSession& session) {
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (cell->lockIcon->ActiveSelf() || cell->selection->ActiveSelf()) continue;
      if (!engine::TouchPointOf(*cell->button, true)) continue;
      session.Tap(*cell->button, "an item of the grid");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      return true;
    }
    return false;
  }

  /// Picks the first rifle that is neither owned nor locked, and buys it with the preview's button;
  /// `bought` takes its title.
  bool BuyRifle(DriveSession& session, std::string& bought) {
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (cell->lockIcon->ActiveSelf() || cell->equipped->ActiveSelf()) continue;
      if (!engine::TouchPointOf(*cell->button, true)) continue;
      session.Tap(*cell->button, "a rifle");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      session.Shot("tour-rifle");
      const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
      // A rifle that the player cannot afford yet is greyed out.
      if (!preview || !preview->button->Button->Interactable() ||
          !engine::TouchPointOf(*preview->button->Button, true))
        continue;
      session.Tap(*preview->button->Button, "the buy button");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      // Short of coins, the button opens the shop at them.
      if (engine::FindComponent<UIShopHierarchy>()) return VisitShop(session);
      bought = preview->title->GetText();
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
            !engine::TouchPointOf(*button, true))
          continue;
        taken.push_back(button.Get());
        session.Tap(*button, "a free offer of the shop");
        // The ad plays for three seconds and pays; the coins fly to the header.
        for (int frame = 0; frame < 360; ++frame) session.Step();
        break;
      }
    }
    session.Shot("tour-shop-taken");
    // The carbine is still on sale: its card shows a shot of it.
    ShowCard(session, kCarbine);
    session.Shot("tour-shop-item-card");
    shop_ += "ad ";
    // The daily gift waits for midnight once taken.
    if (const auto gift = ShopCard(session, kDailyGift); gift && Running(*gift)) shop_ += "daily ";
    shopTaken_ = true;
    return false;
  }

  /// The shop tab once more, with coins enough: tickets bought for coins, an energy refill that
  /// then waits, the tickets spent on coins, in development builds the pass, and one tap more,
  /// which opens the tickets offer. It is taken where the tab bar shows: the chapters map, which
  /// comes back once the offer and the shop have closed, or a tab's screen.
  ScenarioStep VisitShopAgain(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Shop);
    if (!tab || Locked(*tab) || !AtTabs() || Coins(session) < kShopSpend)
      return player_.Play(session);
    session.Tap(*tab->button, "the shop tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    // A rifle bought with the coins of the levels alone leaves the free offers to this visit.
    if (!Has(shop_, "ad")) VisitShop(session);
    const int32_t tickets = Money(session, kTickets);
    TapInCard(session, kTicketBundle, "Buy", "the ticket bundle's buy button");
    if (Money(session, kTickets) <= tickets) throw std::runtime_error("no tickets were bought");
    shop_ += "money ";
    TapInCard(session, kEnergyRefill, "Buy", "the energy refill's buy button");
    if (!Running(*ShopCard(session, kEnergyRefill)))
      throw std::runtime_error("the energy refill does not wait after its purchase");
    session.Shot("tour-shop-cooldown");
    shop_ += "cooldown ";
    // The ticket chest costs gems, and its price shows the gem.
    ShopWindow(session)->ScrollTo(kTicketChest);
    for (int frame = 0; frame < 40; ++frame) session.Step();
    session.Shot("tour-shop-gem-price");
    ShowCard(session, kCarbine);
    session.Shot("tour-shop-carbine");
    // Each tap spends a ticket and pays at once, without an ad; then the coins wait.
    while (Money(session, kTickets) > 0) {
      WaitForCard(session, kCoinsForAd);
      const int32_t coins = Coins(session);
      TapInCard(session, kCoinsForAd, "Watch", "the coins' ticket button");
      if (Coins(session) <= coins) throw std::runtime_error("a ticket paid no coins");
      if (!Running(*ShopCard(session, kCoinsForAd)))
        throw std::runtime_error("the coins for an ad do not wait after they were taken");
    }
    shop_ += "ticket ";
    session.Shot("tour-shop-tickets-spent");
    if constexpr (!CompileConstants::RELEASE) {
      BuyPassInSandbox(session);
      shop_ += "pass ";
      MoveClockADay(session);
    }
    WaitForCard(session, kCoinsForAd);
    TapInCard(session, kCoinsForAd, "Watch", "the coins' ad button");
    return ScenarioStep::Progress;
  }

  /// Waits in the shop while the card's timer runs, as a player who wants it again does.
  void WaitForCard(DriveSession& session, int32_t shopItem) {
    ShowCard(session, shopItem);
    engine::SceneObject* card = ShopCard(session, shopItem);
    if (!card) throw std::runtime_error("the shop has no card " + std::to_string(shopItem));
    for (int frame = 0; frame < kCooldownFrames && Running(*card); ++frame) session.Step();
    if (Running(*card)) throw std::runtime_error("the card still waits");
  }

  /// Scrolls the shop to the item's card and lets it settle.
  void ShowCard(DriveSession& session, int32_t shopItem) {
    const Ref<UIShopWindow> shop = ShopWindow(session);
    if (!shop) throw std::runtime_error("the shop is not open");
    shop->ScrollTo(shopItem);
    for (int frame = 0; frame < 40; ++frame) session.Step();
  }

  /// Scrolls the shop to the item's card, taps the button at `path` in it, and waits until the
  /// bought money has flown to the header.
  void TapInCard(DriveSession& session, int32_t shopItem, const std::string& path,
                 std::string_view what) {
    ShowCard(session, shopItem);
    engine::SceneObject* card = ShopCard(session, shopItem);
    engine::SceneObject* button = card ? card->Find(path) : nullptr;
    if (!button) throw std::runtime_error("the shop has no " + std::string(what));
    session.Tap(*button->GetComponent<engine::Button>(), what);
    for (int frame = 0; frame < 160; ++frame) session.Step();
  }

  static Ref<UIShopWindow> ShopWindow(DriveSession& session) {
    const auto ui = session.Game().Root().TryFindServiceDebug<UIManager>();
    return ui ? ui->TryGetElement<UIShopWindow>(ShopConstructorUiElement::Shop) : nullptr;
  }
  static engine::SceneObject* ShopCard(DriveSession& session, int32_t shopItem) {
    const Ref<UIShopWindow> shop = ShopWindow(session);
    const Ref<UIShopInnerItemConstructor> slot = shop ? shop->TryGetItem(shopItem) : nullptr;
    return slot ? &slot->Widget().Hierarchy().Object() : nullptr;
  }
  /// The card's timer runs: the item waits before it can be bought again.
  static bool Running(engine::SceneObject& card) {
    const engine::SceneObject* running = card.Find("Timer/Running");
    return running && running->ActiveInHierarchy();
  }

  /// An offer's window, the first time that offer shows: a picture, then its no-thanks button.
  /// A running discount is noted.
  bool LookAtOffer(DriveSession& session) {
    const auto view = engine::FindComponent<UIZavuduOfferMainHierarchy>();
    if (!view || !view->closeButton || !engine::TouchPointOf(*view->closeButton->Button, true))
      return false;
    const auto offers = session.Game().Root().TryFindServiceDebug<ZavuduOffersManager>();
    const Ref<ZavuduOfferModel> offer = offers ? offers->SelectedOffer() : nullptr;
    if (!offer || Has(offers_, offer->Entry()->AdminTitle)) return false;
    // Read once it has faded in.
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-offer-" + offer->Entry()->AdminTitle);
    offers_ += offer->Entry()->AdminTitle + " ";
    const engine::SceneObject* sign = view->Object().Find("Card/Discount/Sign");
    if (sign && sign->ActiveInHierarchy() && !Has(shop_, "discount")) shop_ += "discount ";
    session.Tap(*view->closeButton->Button, "the offer's no-thanks button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    return true;
  }

  template <size_t N>
  static void RequireAll(const std::string& list, const char* const (&words)[N],
                         const std::string& what) {
    for (const char* word : words) {
      if (!Has(list, word)) throw std::runtime_error("the tour never met " + what + " " + word);
    }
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

  /// The first window of each kind after a won level: a picture, then its close button. The item
  /// offered for an ad is watched for, and the card of the item obtained follows.
  bool LookAtLevelEndWindow(DriveSession& session) {
    Ref<engine::Button> close;
    std::string kind;
    if (const auto card = engine::FindComponent<UINewItemWindowHierarchy>()) {
      close = card->closeButton;
      kind = "new-item";
    } else if (const auto item = engine::FindComponent<UIItemPurchaseWindowHierarchy>();
               item && item->window->ActiveSelf()) {
      close = item->closeButton;
      kind = "item-window";
    } else if (const auto ads = engine::FindComponent<UIItemBuyForAdsWindowHierarchy>()) {
      close = ads->adsButton && ads->adsButton->Button ? ads->adsButton->Button : ads->closeButton;
      kind = "item-for-ad";
    } else if (const auto invite = engine::FindComponent<UIContractsInviteHierarchy>()) {
      close = invite->closeButton->Button;
      kind = "invite";
    }
    // The ad's button may first bring up an offer of tickets; once the window is back, its ad is
    // watched again until the card of the item shows.
    const bool again = kind == "item-for-ad" && visited_.find("new-item") == std::string::npos;
    if (kind.empty() || (visited_.find(kind) != std::string::npos && !again)) return false;
    if (!close || !engine::TouchPointOf(*close, true)) return false;
    // The item's picture is a render, drawn only while frames are.
    session.DrawEachFrame(true);
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-" + kind);
    session.DrawEachFrame(false);
    if (visited_.find(kind) == std::string::npos) visited_ += kind + " ";
    session.Tap(*close, kind == "item-for-ad" ? "the ad button of the item-for-ad"
                                              : "the close button of the " + kind);
    return true;
  }

  /// Opens the options from the shooting screen's gear, and there the first social link.
  ScenarioStep VisitOptions(DriveSession& session) {
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    if (!LookingAround() || !shooting || !shooting->settingsButton ||
        !engine::TouchPointOf(*shooting->settingsButton, true))
      return player_.Play(session);
    DeclineRestart(session);
    session.Tap(*shooting->settingsButton, "the options button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-options");
    const auto links = engine::FindComponent<UISocialNetworkLinksWidgetHierarchy>();
    if (!links || links->links.empty() || !engine::TouchPointOf(*links->links[0]->button, true))
      throw std::runtime_error("the options show no social link");
    session.Tap(*links->links[0]->button, "a social link");
    // The notice that the page opened, grown to its size over the window.
    for (int frame = 0; frame < 15; ++frame) session.Step();
    session.Shot("tour-options-notice");
    const std::string journal = engine::Get<engine::Journal>().Read();
    const size_t opened = journal.rfind("browser: ");
    if (opened == std::string::npos) throw std::runtime_error("the social link opened nothing");
    link_ = journal.substr(opened + 9, journal.find('\n', opened) - opened - 9);
    const auto options = engine::FindComponent<UIGameOptionsWindowHierarchy>();
    PressPrivacyPolicy(session, options);
    const Ref<CloseButtonHierarchy> close = options ? options->closeButton : nullptr;
    if (!close || !engine::TouchPointOf(*close->mainButton, true))
      throw std::runtime_error("the options cannot be closed");
    session.Tap(*close->mainButton, "the options' close button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    visited_ += "options ";
    return ScenarioStep::Progress;
  }

  /// Once the link's notice has gone, the privacy policy, whose notice keeps off the window's
  /// buttons as the link's does.
  static void PressPrivacyPolicy(DriveSession& session, UIGameOptionsWindowHierarchy* options) {
    const Ref<UILabeledButton> privacy = options ? options->privacyPolicyButton : nullptr;
    if (!privacy || !privacy->Button || !engine::TouchPointOf(*privacy->Button, true))
      throw std::runtime_error("the options show no privacy policy");
    for (int frame = 0; frame < kNoticeGoneFrames; ++frame) session.Step();
    session.Tap(*privacy->Button, "the privacy policy");
    for (int frame = 0; frame < 15; ++frame) session.Step();
    session.Shot("tour-options-privacy");
  }

  /// Opens the restart dialog from the level's button and answers no.
  void DeclineRestart(DriveSession& session) {
    const auto shooting = engine::FindComponent<UIShootingHierarchy>();
    if (!shooting || !shooting->restartButton ||
        !engine::TouchPointOf(*shooting->restartButton, true))
      throw std::runtime_error("the level shows no restart button");
    session.Tap(*shooting->restartButton, "the restart button");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.Shot("tour-restart");
    const auto dialog = engine::FindComponent<UIRestartLevelWidnowHierarchy>();
    const Ref<UILabeledButton> no = dialog ? dialog->cancelButton : nullptr;
    if (!no || !no->Button || !engine::TouchPointOf(*no->Button, true))
      throw std::runtime_error("the restart dialog cannot be declined");
    session.Tap(*no->Button, "the restart dialog's no");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    visited_ += "restart ";
  }

  WavePlayer player_;
  /// Opens the contracts once their tab is open, and takes the first contract that can be played.
  ScenarioStep TakeContract(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Contracts);
    if (!tab || Locked(*tab) || !AtTabs()) return player_.Play(session);
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the contracts tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-contracts");
    for (auto* card : engine::FindComponents<UIContractsItemHierarchy>()) {
      for (const Ref<UILabeledButton>& button : {card->takeButton, card->continueButton}) {
        if (!button->Object().ActiveInHierarchy() || !engine::TouchPointOf(*button->Button, true))
          continue;
        coinsBefore_ = Coins(session);
        session.Tap(*button->Button, "the contract's take button");
        for (int frame = 0; frame < 90; ++frame) session.Step();
        session.Shot("tour-contract-level");
        // An offer may open over the level's start; its panels show once it is closed, and leave
        // by themselves a few seconds later.
        LookAtOffer(session);
        for (int frame = 0; frame < 60; ++frame) session.Step();
        session.Shot("tour-contract-start");
        for (int frame = 0; frame < 180; ++frame) session.Step();
        session.Shot("tour-contract-4s");
        session.DrawEachFrame(false);
        contractTaken_ = true;
        visited_ += "contracts ";
        return ScenarioStep::Progress;
      }
    }
    throw std::runtime_error("no contract to take");
  }

  /// Opens the contracts again once back in the campaign and leaves them by their own back
  /// button, which gives the battle back as it was.
  ScenarioStep LeaveContractsByBack(DriveSession& session) {
    if (TapBackButton(session)) return ScenarioStep::Progress;
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Contracts);
    if (!tab || Locked(*tab) || !AtTabs()) return player_.Play(session);
    session.Tap(*tab->button, "the contracts tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    if (!TapBackButton(session)) throw std::runtime_error("the contracts show no back button");
    return ScenarioStep::Progress;
  }

  /// Once, as soon as the contracts' tab opens: the list, whose slots that later stages open say
  /// which stage that is; then back by the list's own button.
  ScenarioStep LookAtLockedContracts(DriveSession& session) {
    lockedContractsSeen_ = true;
    session.Tap(*TabButton(Tab::Contracts)->button, "the contracts tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-contracts-locked");
    if (!TapListBack(session)) throw std::runtime_error("the contracts show no back button");
    return ScenarioStep::Progress;
  }

  /// Taps the contracts list's own back button and lets the screens settle. False while no such
  /// button shows.
  static bool TapListBack(DriveSession& session) {
    for (UILabeledButton* view : engine::FindComponents<UILabeledButton>()) {
      if (view->Object().Name() != "BackButtonAb2" || !view->Button ||
          !engine::TouchPointOf(*view->Button, true))
        continue;
      session.Tap(*view->Button, "the contracts list's back button");
      for (int frame = 0; frame < 120; ++frame) session.Step();
      return true;
    }
    return false;
  }

  /// Taps the contracts list's own back button. False while no such button shows.
  bool TapBackButton(DriveSession& session) {
    if (!TapListBack(session)) return false;
    session.Shot("tour-back-button");
    visited_ += "back ";
    return true;
  }

  /// True once a won level's screen shows a button that a finger reaches.
  static bool ResultButtonShown() {
    const auto result = engine::FindComponent<UIWaveCompleteHierarchy>();
    if (!result) return false;
    for (const Ref<UILabeledButton>& button : {result->claimButton, result->claimAdditionalButton})
      if (button && button->Button && engine::TouchPointOf(*button->Button, true)) return true;
    return false;
  }

  /// Plays the contract's levels until one of the contracts is complete, and notes what it paid.
  /// At first it holds its fire until the enemies win, once, to see the contract's defeat screen.
  ScenarioStep PlayContract(DriveSession& session) {
    if (!contractLost_) return LoseContractLevel(session);
    const auto provider = session.Game().Root().TryFindServiceDebug<ContractLevelsProvider>();
    if (provider && provider->Contracts()) {
      for (const auto& [slot, contract] : *provider->Contracts()) {
        if (!contract.IsComplete()) continue;
        contract_ = "paid_" + std::to_string(Coins(session) - coinsBefore_);
        // The result comes a moment after the win; its panels and buttons have come in before
        // the picture.
        for (int frame = 0; frame < 240 && !ResultButtonShown(); ++frame) session.Step();
        for (int frame = 0; frame < 30; ++frame) session.Step();
        session.Shot("tour-contract-done");
        return ScenarioStep::Progress;
      }
    }
    return player_.Play(session);
  }

  /// Plays the contract's level to lose it, as the random player's losing stretches do: one shot
  /// wakes the enemies, then the scope stays up out of cover, off every enemy, until the defeat
  /// screen with its continue offer shows; then lets the player go on from it. Gives up after
  /// fifteen minutes of game.
  ScenarioStep LoseContractLevel(DriveSession& session) {
    if (const auto failed = engine::FindComponent<UILevelFailedHierarchy>()) {
      StopLosing();
      for (int frame = 0; frame < 60; ++frame) session.Step();
      session.Shot("tour-contract-lost");
      if (failed->continueButton && failed->continueButton->Object().ActiveInHierarchy())
        visited_ += "contract-defeat ";
      contractLost_ = true;
      return player_.Play(session);
    }
    if (losingSince_ < 0 && LookingAround()) losingSince_ = session.Frame();
    if (losingSince_ >= 0 && session.Frame() - losingSince_ >= kDefeatWaitFrames) {
      StopLosing();
      contractLost_ = true;
      return player_.Play(session);
    }
    player_.losing = true;
    const ScenarioStep step = player_.Play(session);
    // The contract's scope, once it is fully up.
    if (!contractScopeShot_ && Aimed(session)) {
      session.Shot("tour-contract-scope");
      contractScopeShot_ = true;
    }
    return step;
  }

  void StopLosing() {
    player_.losing = false;
    player_.LetGo();
  }

  /// Gets the bow, when the first visit to the inventory could not, and plays on until it has
  /// drawn its own string, which it does in a level without a sight of its own, such as the
  /// canyon's bow level; three levels at most.
  ScenarioStep PlayWithBow(DriveSession& session) {
    if (bow_.empty()) {
      if (!AtTabs() || player_.Won() == lastLook_) return player_.Play(session);
      lastLook_ = player_.Won();
      if (OpenRiflesTab(session)) BuyBow(session);
      GoToCampaign(session);
      return ScenarioStep::Progress;
    }
    if (bowWaitFrom_ < 0) bowWaitFrom_ = player_.Won();
    if (heldBow_.empty() && player_.Won() > bowWaitFrom_ + 3)
      throw std::runtime_error("three levels went by without the bow drawn");
    return player_.Play(session);
  }

  /// In a level under way with the bow in hand, notes whether the bow draws its own string.
  void NoteBowDrawn(DriveSession& session) {
    if (!heldBow_.empty() || bow_.empty() || !LookingAround()) return;
    const Ref<ShootingController> shooting =
        session.Game().Root().TryFindServiceDebug<ShootingController>();
    if (HeldWeapon(session) != std::to_string(kBow) ||
        !dynamic_cast<const BowShootingController*>(shooting.Get()))
      return;
    heldBow_ = HeldWeapon(session);
    winsWithBow_ = player_.Won();
    session.Shot("tour-bow-level");
  }

  /// The first time a wave's note says that helmets stop the first shot, a picture of it once it
  /// has grown to its size.
  void NoteHelmetsNote(DriveSession& session) {
    if (helmetsNoteShot_) return;
    const auto* notice = engine::FindComponent<UIBroadcastHierarchy>();
    if (!notice || !notice->EventText || !notice->EventText->Object().ActiveInHierarchy()) return;
    // A line too long for one is broken in two.
    std::string text = notice->EventText->GetText();
    std::ranges::replace(text, '\n', ' ');
    if (text != UiText("UI_Damage_BlockedHint")) return;
    helmetsNoteShot_ = true;
    for (int frame = 0; frame < 15; ++frame) session.Step();
    session.Shot("tour-helmets-note");
  }

  /// Once the bow's level is won: the rifle bought first back in hand.
  ScenarioStep TakeRifleBack(DriveSession& session) {
    if (!OpenRiflesTab(session) || !EquipOwned(session, rifle_))
      throw std::runtime_error("the tour could not take " + rifle_ + " back");
    GoToCampaign(session);
    bow_ += " drawn " + heldBow_;
    bowDone_ = true;
    return ScenarioStep::Progress;
  }

  /// Chooses the bow in the grid, once it is for sale, and gets it with the preview's button, for
  /// an ad or its price, which puts it in hand; `bow_` takes its title. False while it is locked.
  bool BuyBow(DriveSession& session) {
    const auto content = session.Game().Root().FindContent();
    const RowRef<ItemEntry> bow = content ? content->TryGet<ItemEntry>(kBow) : nullptr;
    if (!bow) throw std::runtime_error("the game sells no bow");
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (cell->lockIcon->ActiveSelf() || !engine::TouchPointOf(*cell->button, true)) continue;
      session.Tap(*cell->button, "an item of the grid");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
      if (!preview || preview->title->GetText() != bow->Title()) continue;
      session.Shot("tour-bow");
      // The armoury sells it for an ad, which plays for three seconds and pays.
      const Ref<TicketsRewardedButtonHierarchy>& ad = preview->adsButton;
      if (ad && ad->Button && engine::TouchPointOf(*ad->Button, true))
        session.Tap(*ad->Button, "the bow's ad button");
      else if (engine::TouchPointOf(*preview->button->Button, true))
        session.Tap(*preview->button->Button, "the buy button");
      else
        throw std::runtime_error("the bow shows no button to get it");
      for (int frame = 0; frame < 360; ++frame) session.Step();
      session.Shot("tour-bow-bought");
      if (!cell->equipped->ActiveSelf()) throw std::runtime_error("the bought bow is not in hand");
      bow_ = bow->Title();
      return true;
    }
    return false;
  }

  /// Opens the inventory at its rifles; false while its tab is locked.
  static bool OpenRiflesTab(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::Inventory);
    if (!tab || Locked(*tab)) return false;
    session.Tap(*tab->button, "the inventory tab");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    const auto tabs = engine::FindComponent<UIInventoryTabsHierarchy>();
    if (tabs && tabs->tabs.size() > 1 && engine::TouchPointOf(*tabs->tabs[1]->button, true))
      session.Tap(*tabs->tabs[1]->button, "the rifles tab");
    for (int frame = 0; frame < 30; ++frame) session.Step();
    return true;
  }

  /// Chooses the owned item called `title` in the grid and equips it with the preview's button.
  static bool EquipOwned(DriveSession& session, const std::string& title) {
    for (auto* cell : engine::FindComponents<UIInventoryScrollItemHierarchy>()) {
      if (cell->lockIcon->ActiveSelf() || !engine::TouchPointOf(*cell->button, true)) continue;
      session.Tap(*cell->button, "an item of the grid");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      const auto preview = engine::FindComponent<UIInventoryItemPreviewHierarchy>();
      if (!preview || preview->title->GetText() != title) continue;
      if (!cell->equipped->ActiveSelf() && engine::TouchPointOf(*preview->button->Button, true))
        session.Tap(*preview->button->Button, "the equip button");
      for (int frame = 0; frame < 30; ++frame) session.Step();
      session.Shot("tour-rifle-again");
      return cell->equipped->ActiveSelf();
    }
    return false;
  }

  /// Enters the city from its tab, builds there, and goes back to the campaign.
  ScenarioStep VisitCity(DriveSession& session) {
    UIMainMenuButtonHierarchy* tab = TabButton(Tab::CityBuilder);
    if (!tab || Locked(*tab) || !AtTabs()) return player_.Play(session);
    session.DrawEachFrame(true);
    session.Tap(*tab->button, "the city tab");
    for (int frame = 0; frame < 300; ++frame) session.Step();
    // The city's offer may open as the city does, when the city is entered from the map.
    LookAtOffer(session);
    session.Shot("tour-city");
    session.DrawEachFrame(false);
    BuildInCity(session);
    // The scope comes down before the tab bar is back.
    for (int frame = 0; frame < 600 && !TabButton(Tab::Nothing); ++frame) session.Step();
    session.Shot("tour-city-shot");
    LookThroughAlbum(session);
    if (!GoToCampaign(session)) throw std::runtime_error("no way back from the city");
    for (int frame = 0; frame < 300; ++frame) session.Step();
    session.Shot("tour-back-from-city");
    visitedCity_ = true;
    visited_ += "city ";
    return ScenarioStep::Progress;
  }

  /// Opens the city's album from its button in the header, turns to the next card and back where
  /// there is one, and closes it.
  void LookThroughAlbum(DriveSession& session) {
    const auto ui = session.Game().Root().TryFindServiceDebug<CityBuilderUiController>();
    engine::SceneObject* button = ui ? ui->AlbumButton() : nullptr;
    auto* control = button ? button->GetComponentInChildren<engine::Button>() : nullptr;
    UICityAlbumController* album = ui ? ui->Album() : nullptr;
    if (!control || !album || !album->View() || !engine::TouchPointOf(*control, true)) return;
    session.DrawEachFrame(true);
    session.Tap(*control, "the album button");
    for (int frame = 0; frame < 60; ++frame) session.Step();
    session.Shot("tour-city-album");
    UICityAlbumHierarchy& view = *album->View();
    for (const auto& [turn, shot] : {std::pair{view.rightButton, "tour-city-album-next"},
                                     std::pair{view.leftButton, "tour-city-album-back"}}) {
      if (!turn || !engine::TouchPointOf(*turn, true)) continue;
      session.Tap(*turn, "an album arrow");
      for (int frame = 0; frame < 40; ++frame) session.Step();
      session.Shot(shot);
    }
    if (view.closeButton && engine::TouchPointOf(*view.closeButton, true)) {
      session.Tap(*view.closeButton, "the album's close button");
      visited_ += "album ";
    }
    for (int frame = 0; frame < 30; ++frame) session.Step();
    session.DrawEachFrame(false);
  }

  /// Shoots the income bag until it has paid, which opens a building, then the open building's
  /// sign until the building rises a level; the city's flight to the new level plays out before
  /// the scope is free again.
  void BuildInCity(DriveSession& session) {
    const Context& game = session.Game().Root();
    const Ref<CityBuilderController> city = game.TryFindServiceDebug<CityBuilderController>();
    const auto bag = game.TryFindServiceDebug<CityIncomeViewController>();
    const Ref<GameStateManager> states = game.TryFindServiceDebug<GameStateManager>();
    for (int shot = 0; city && states && shot < kCityShots && built_ == 0; ++shot) {
      BuildingController* open = OpenBuilding(*city);
      if (!open) {
        if (bag && bag->Bag()) ShootInCity(session, *bag->Bag());
        for (int frame = 0; frame < 120 && !OpenBuilding(*city); ++frame) session.Step();
        continue;
      }
      const int32_t level = open->model.GetLevel();
      ShootInCity(session, *open->activator->Mob());
      if (states->GetProgress() == LevelProgress::EndScreen) {
        // Half way through the flight to the building that rises.
        session.DrawEachFrame(true);
        for (int frame = 0; frame < 120; ++frame) session.Step();
        session.Shot("tour-city-build");
        session.DrawEachFrame(false);
      }
      for (int frame = 0; frame < 900 && states->GetProgress() != LevelProgress::Play; ++frame)
        session.Step();
      if (open->model.GetLevel() > level) ++built_;
    }
    const auto ui = game.TryFindServiceDebug<CityBuilderUiController>();
    if (ui && ui->Header() && ui->Header()->HintFixed)
      cityIncome_ = ui->Header()->HintFixed->GetText();
  }

  /// The first building whose sign a shot would pay into.
  static BuildingController* OpenBuilding(CityBuilderController& city) {
    for (const auto& [spawn, building] : city.Buildings()) {
      const ActivatorState state = building->model.activatorState;
      if (building->activator && building->activator->Mob() &&
          (state == ActivatorState::Active || state == ActivatorState::Attracting))
        return building;
    }
    return nullptr;
  }

  /// A shot at a target of the town; the first one's sight is kept as a picture.
  void ShootInCity(DriveSession& session, MobController& mob) {
    ShootAt(session, mob, cityShots_ == 0 ? "tour-city-aim" : "");
    ++cityShots_;
  }

  /// A chick of the campaign's second level, the first time one is in sight of a waiting battle:
  /// shot, as a player may, with its sight kept as a picture; "chick" tells whether it fell.
  bool ShootAChick(DriveSession& session) {
    if (!chick_.empty() || !LookingAround()) return false;
    const auto mobs = session.Game().Root().TryFindServiceDebug<MobsManager>();
    if (!mobs) return false;
    for (const auto& mob : mobs->EnemyMobs()) {
      if (!mob->Entry || mob->Entry.Id() != kChick || !mob->IsMobLoaded || mob->IsDead() ||
          !mob->Instance() || !OffsetFromCentre(mob->Instance()->Position()))
        continue;
      ShootAt(session, *mob, "tour-chick-aim");
      chick_ = mob->IsDead() ? "fell" : "stood";
      return true;
    }
    return false;
  }

  /// Holds the aim button, drags the sight towards the target's board and fires once the sight is
  /// on the target, or after four seconds; the sight on it is kept as the picture `aimShot`, unless
  /// that is empty.
  void ShootAt(DriveSession& session, MobController& mob, const std::string& aimShot) {
    // The aim button comes back once the last shot's pay-out or level-up has played.
    const auto reachable = [] {
      const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
      return aim && aim->Button && engine::TouchPointOf(*aim->Button, true) ? aim : nullptr;
    };
    for (int frame = 0; frame < 600 && !reachable(); ++frame) session.Step();
    const auto aim = reachable();
    if (!aim) return;
    const auto* parts = mob.Instance()->GetComponentInChildren<TargetHierarchy>();
    // A town's target by its board, a critter by the middle of its body, above the ground.
    const engine::Collider* body = parts && parts->target
                                       ? nullptr
                                       : mob.Instance()->GetComponentInChildren<engine::Collider>();
    const engine::SceneObject& board = parts && parts->target ? *parts->target : *mob.Instance();
    const auto point = [&] { return body ? body->WorldBounds().Center() : board.Position(); };
    engine::Input& input = engine::Get<engine::Input>();
    engine::Vec2 finger = *engine::TouchPointOf(*aim->Button, true);
    input.PressTouch(0, finger);
    for (int frame = 0; frame < 240; ++frame) {
      session.Step();
      const std::optional<engine::Vec2> offset = OffsetFromCentre(point());
      if (!offset) continue;
      if (Aimed(session) && SightOn(mob)) {
        if (!aimShot.empty()) session.Shot(aimShot);
        break;
      }
      finger += *offset * 0.15f;
      input.MoveTouch(0, finger);
    }
    input.ReleaseTouch(0);
    for (int frame = 0; frame < 20; ++frame) session.Step();
  }

  /// The shot ray through the middle of the screen meets the target before anything else; a city
  /// target counts even once a hit has brought its health down.
  static bool SightOn(const MobController& mob) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !mob.Instance()) return false;
    const engine::ScreenSize screen = engine::Engine::Current().Screen();
    const engine::Vec2 middle(static_cast<float>(screen.width) / 2,
                              static_cast<float>(screen.height) / 2);
    const std::optional<engine::RaycastHit> hit =
        engine::physics::Raycast(camera->ScreenPointToRay(middle), 100);
    const auto* parts = hit && hit->collider
                            ? hit->collider->Object().GetComponentInParent<MobHierarchy>()
                            : nullptr;
    return parts && &parts->Object() == mob.Instance();
  }

  static int32_t Coins(DriveSession& session) { return Money(session, kCoins); }
  static int32_t Money(DriveSession& session, int32_t money) {
    const auto model = session.Game().Root().TryFindServiceDebug<ISharedModelManager>();
    const auto entry = model ? model->GetNode<MoneySharedModel>(money) : nullptr;
    return entry ? entry->Value() : 0;
  }

  /// The item id of the weapon in the player's hands; empty outside a level.
  static std::string HeldWeapon(DriveSession& session) {
    const auto holder = session.Game().Root().TryFindServiceDebug<PlayerMobHolder>();
    if (!holder || !holder->Mob) return {};
    const RowRef<ItemEntry>* weapon = holder->Mob->Items.Find(kWeaponSlot);
    return weapon && *weapon ? std::to_string((*weapon)->Id) : std::string();
  }

  /// The level after the mask came, once it is under way: a picture of the shields beside the
  /// health, and one more once a hit has taken a shield, unless the level is won first.
  ScenarioStep LookAtShields(DriveSession& session) {
    if (winsBeforeMask_ < 0) winsBeforeMask_ = player_.Won();
    const int32_t shields = PlayerShields(session);
    if (shields_.empty()) {
      if (player_.Won() > winsBeforeMask_ + 1)
        throw std::runtime_error("the mask's level showed no shields");
      if (shields <= 0 || !LookingAround() || !ShieldsShown()) return player_.Play(session);
      session.Shot("tour-shields");
      shields_ = std::to_string(shields);
      firstShields_ = shields;
      winsBeforeMask_ = player_.Won();
      return ScenarioStep::Progress;
    }
    if (shields < firstShields_) {
      // The bar has slid to its new length.
      for (int frame = 0; frame < 20; ++frame) session.Step();
      session.Shot("tour-shield-hit");
      shields_ += " " + std::to_string(shields);
      shieldsDone_ = true;
      return ScenarioStep::Progress;
    }
    shieldsDone_ = player_.Won() > winsBeforeMask_;
    return player_.Play(session);
  }

  /// The player's shields in the level; 0 outside one.
  static int32_t PlayerShields(DriveSession& session) {
    const auto holder = session.Game().Root().TryFindServiceDebug<PlayerMobHolder>();
    const auto stat =
        holder && holder->Mob ? holder->Mob->GetStat(ZavuduGameMainGameStats::Shields) : nullptr;
    return stat ? stat->ValueInt() : 0;
  }

  /// The health panel's shield badge is on screen.
  static bool ShieldsShown() {
    const auto badge = engine::FindComponent<UIPlayerShieldsHierarchy>();
    return badge && badge->Object().ActiveInHierarchy();
  }

  /// The shop's free coins have just been taken.
  bool shopTaken_ = false;
  int wonAtReturn_ = 0;
  bool contractTaken_ = false;
  /// The contracts list was looked at as soon as its tab opened.
  bool lockedContractsSeen_ = false;
  bool contractLost_ = false;
  /// The frame from which the contract's level has been played to lose; -1 before.
  int64_t losingSince_ = -1;
  bool contractScopeShot_ = false;
  bool helmetsNoteShot_ = false;
  bool visitedCity_ = false;
  /// The wins before the level that the mask is worn in, and the shields it began with.
  int winsBeforeMask_ = -1;
  int32_t firstShields_ = 0;
  bool shieldsDone_ = false;
  /// The shields when the level began and after the first hit, in a row.
  std::string shields_;
  /// The building levels that the city's signs paid for.
  int built_ = 0;
  /// The city header's income rate after the building rose.
  std::string cityIncome_;
  /// The shots fired in the city, at the bag and at the signs.
  int cityShots_ = 0;
  /// Whether the chick shot fell or stood; empty until one is shot.
  std::string chick_;
  int32_t coinsBefore_ = 0;
  /// "paid_" and the coins that the finished contract brought.
  std::string contract_;
  std::string held_;
  /// The bow got, and the item id in hand in the level where it drew its own string.
  std::string bow_;
  std::string heldBow_;
  int winsWithBow_ = 0;
  /// The wins when the tour began to wait for the bow to draw; -1 before.
  int bowWaitFrom_ = -1;
  bool bowDone_ = false;
  /// The wins counted when the inventory was last looked at.
  int lastLook_ = -1;
  /// The inventory's own tabs are shot at the first visit.
  bool tabsShot_ = false;
  bool visitedInventory_ = false;
  bool backToCampaign_ = false;
  std::string visited_;
  std::string rifle_;
  std::string link_;
  /// The kinds of shop items bought, and the offers seen, by their admin titles.
  std::string shop_;
  std::string offers_;
};

}  // namespace

std::unique_ptr<Scenario> Maketour() { return std::make_unique<Tour>(); }

}  // namespace zavudu::drive::scenarios
