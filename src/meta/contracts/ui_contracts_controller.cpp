/*
 * Rebuilds the list of contract cards each time the tab is enabled: the old cards go back to the
 * pool, the provider brings its contracts up to date, and each contract gets a rented card. The
 * cards hold copies, so taps and the first-view flag are carried back to the provider's cached
 * contracts by slot index. While the tab updates, the cards' countdowns are refreshed.
 */
#include "meta/contracts/ui_contracts_controller.h"

#include "assets/audio/audio_manager.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "engine/templates/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/states/level_events.h"
#include "meta/contracts/contract_take_rule.h"
#include "meta/contracts/ui_contracts_item.h"
#include "meta/menu/main_menu_notifications_provider.h"
#include "meta/menu/tab_providers.h"

namespace zavudu {

UIContractsController::UIContractsController() = default;
UIContractsController::~UIContractsController() = default;

void UIContractsController::OnInit() {
  itemsPool_ = std::make_unique<RentPool<UIContractsItemController>>(
      RentPool<UIContractsItemController>::Constructor(this, [this] { return MakeCard(); }));
  AddDisposable(*itemsPool_);
}

// Instantiates the template under the list's container and wraps its view in a controller, which
// destroys the object when it is disposed. A template without the card view throws here.
std::unique_ptr<UIContractsItemController> UIContractsController::MakeCard() {
  engine::SceneObject& made =
      engine::Instantiate(*hierarchy_->itemTemplate, hierarchy_->itemsContainer.Get());
  const auto view = made.GetComponent<UIContractsItemHierarchy>();
  if (!view) throw std::runtime_error("The contract card template has no card view");
  return std::make_unique<UIContractsItemController>(*view, *context);
}

void UIContractsController::OnEnable() {
  // The list is cleared together with the release, since its plain pointers would otherwise name
  // cards that the pool may rent out for another slot.
  itemsPool_->ReleaseAll();
  items_.clear();
  context->InvokeEventInParents<ContractsSelectedGlobalEvent>();
  if (const auto audio = TryGetSharedObject<AudioManager>())
    audio->PlayMusic(SoundArgs(ZavuduGameMainMusic::MusicMenuMain), 1);
  // 1 is the top of the list; PlayFirstView counts its scroll goals down from there.
  hierarchy_->scrollRect->SetVerticalPosition(1);
  const Ref<ContractLevelsProvider> provider = GetSharedObject<ContractLevelsProvider>();
  provider->ActualizeContracts(false);
  // Without contracts the list stays empty, and neither the viewed key nor the tab's badge is
  // touched.
  if (!provider->Contracts()) return;
  for (const auto& [slot, contract] : *provider->Contracts()) {
    UIContractsItemController& card = itemsPool_->Rent();
    card.Set(contract);
    card.takeAction = {this, &UIContractsController::HandleTake};
    card.SetActive(true);
    // The pool hands out its cards in the order they came back, which after a day with fewer
    // slots is not the order they stand in.
    card.SetAsLastSibling();
    items_.push_back(&card);
  }
  PlayFirstView();
  LocalData::SetValue(ContractsButtonNotificationsProvider::CONTRACTS_VIEWED_KEY, true);
  GetSharedObject<MainMenuNotificationsProvider>()->Update(MainUiModel::Tab::Contracts);
}

void UIContractsController::HandleTake(ContractData& contract) {
  // The card shows a copy; the rule reads and clears the flags of the cached contract.
  ContractData* cached =
      GetSharedObject<ContractLevelsProvider>()->FindContract(contract.slotIndex());
  TakeContract(*context, cached ? *cached : contract);
}

// Slides in the cards not seen before, starting one every 0.25 s. Slide moves a card aside as soon
// as it is called, so while the sequence is being built all the new cards leave their places, and
// each then waits for its turn.
void UIContractsController::PlayFirstView() {
  engine::Sequence& sequence = engine::tween::NewSequence(*this);
  double at = 0;
  const auto count = static_cast<float>(items_.size());
  const auto provider = GetSharedObject<ContractLevelsProvider>();
  for (UIContractsItemController* card : items_) {
    if (!card->Data.firstView) continue;
    // The card holds a copy: the flag is cleared on the cached contract too, so it slides once.
    card->Data.firstView = false;
    const int32_t slot = card->Data.slotIndex();
    if (ContractData* cached = provider->FindContract(slot)) cached->firstView = false;
    // With three cards or fewer the list has nowhere to scroll.
    if (slot > 3 && count > 3) {
      // With six cards, slot 4 scrolls to 1 - 1/3, about 0.67, and slot 5 to 1 - 2/3, about 0.33.
      const float goal = 1 - static_cast<float>(slot - 3) / (count - 3);
      Ref<engine::ScrollView> scroll = hierarchy_->scrollRect;
      sequence.Insert(at, engine::tween::Float(*this, scroll->NormalizedPosition().y, goal, 0.25f,
                                               [scroll](float y) {
                                                 // The tween runs after this method has returned, so
                                                 // the captured reference is tested at each step in
                                                 // case the view is gone.
                                                 if (scroll) scroll->SetVerticalPosition(y);
                                               })
                              .SetEase(engine::Ease::Linear));
    }
    sequence.Insert(at, card->Slide());
    at += 0.25;
  }
}

void UIContractsController::OnUpdate() {
  for (UIContractsItemController* card : items_) card->UpdateCountdown();
}

}  // namespace zavudu
