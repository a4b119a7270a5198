/*
 * Decides whether a campaign level is followed by an invitation to the contracts or the city, and
 * runs the screen that shows it. `ShouldOpen` names the invitation and `LevelEndWindows` stores it
 * under `INVITE_PENDING`, which has to happen before the screen is activated. The screen copies
 * the stored value into `inviteType_` and clears the store; `Accept` then acts on the copy.
 * Accepting leads to the feature's tab, closing goes straight to the next level.
 */
#include "meta/invite/ui_invite_controller.h"

#include "core/context/context.h"
#include "core/log/log.h"
#include "core/storage/local_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/levels/free_text.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/invite/tab_after_next_scene.h"
#include "meta/menu/main_ui_model.h"
#include "model/levels/level_args.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/ids/level_ids.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/failed/ui_level_result_background.h"
#include "ui/framework/actions/close_button_controller.h"

namespace zavudu {

namespace {

// Kept as plain integers because the pending invitation is stored as one, with 0 for none.
constexpr int32_t kContracts = static_cast<int32_t>(ShowAfterLevel::ContractsInvite);
constexpr int32_t kCity = static_cast<int32_t>(ShowAfterLevel::CityInvite);
/// Players of this A/B test accept every invitation without seeing it.
constexpr int32_t kNoInviteScreenTest = 9;

int32_t Pending() {
  return LocalData::GetValueSafe<int32_t>(UIInviteController::INVITE_PENDING, 0);
}
void ClearPending() { LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, 0); }

void SetText(const Ref<engine::Text>& text, std::string_view key) {
  if (text) text->SetText(FreeText(key));
}

void SetLabel(const Ref<UILabeledButton>& button, std::string_view key) {
  if (button) SetText(button->Label, key);
}

bool ContractsAvailable(Context& context) {
  const Ref<ContractLevelsProvider> contracts = context.GetSharedObject<ContractLevelsProvider>();
  if (!contracts->IsUnlocked()) return false;
  // The contracts are brought up to date before the question below, which would otherwise be
  // answered from an older list.
  contracts->ActualizeContracts(false);
  return contracts->HasAvailableContracts();
}

bool CityOpen(Context& context) {
  // The check demands this output, but only its yes or no matters here.
  int32_t required = 0;
  return CityBuilderTabUiController::CheckUnlocked(context, required);
}

void ShowLevelInterstitial(Context& context) {
  if (const auto ads = context.TryGetSharedObject<IZavuduAdsController>())
    ads->TryShowLevelInterstitial();
}

void NextLevel(Context& context) { context.GetSharedObject<LevelsProvider>()->ResetLevel(); }

}  // namespace

std::optional<int32_t> UIInviteController::ShouldOpen(const LevelArgs& level, Context& context) {
  if (level.type != GameStateEnum::Campaign) return std::nullopt;
  // A waiting invitation comes before the level's own row, and even a looped level lets it
  // through. If a level unlocks an item and also invites to the contracts, the item's window
  // opens, the invitation stays stored, and the next campaign win returns it here.
  if (const int32_t pending = Pending(); pending > 0) return pending;
  if (level.looped || !level.chapterLevel) return std::nullopt;
  const ChapterLevelsEntry& row = *level.chapterLevel;
  // Contracts go first: a row marked for both gives the city only when no contract is available.
  if (row.ShouldShowAfter(ShowAfterLevel::ContractsInvite) && ContractsAvailable(context))
    return kContracts;
  if (row.ShouldShowAfter(ShowAfterLevel::CityInvite) && CityOpen(context)) return kCity;
  return std::nullopt;
}

// Lets a caller turn away a stored number that this screen has no texts or action for.
bool UIInviteController::IsInvitation(int32_t inviteType) {
  return inviteType == kContracts || inviteType == kCity;
}

void UIInviteController::OnInit() {
  if (hierarchy_->button && hierarchy_->button->Button)
    AddButton(hierarchy_->button->Button, {this, &UIInviteController::Accept});
  else
    Log::Error("The invite screen has no \"button\": the invitation cannot be accepted");
  // The close button and the background both lead to `Close`; either may be absent from the view.
  std::vector<Ref<engine::Button>> close;
  if (hierarchy_->closeButton && hierarchy_->closeButton->Button)
    close.push_back(hierarchy_->closeButton->Button);
  if (hierarchy_->backgroundButton) close.push_back(hierarchy_->backgroundButton);
  AddDisposable(std::make_unique<CloseButtonController>(
      *context, Action(this, &UIInviteController::Close), close));
  SetLabel(hierarchy_->closeButton, "UI_ContractsBack");
}

void UIInviteController::SetActive(bool state) {
  const auto model = TryGetSharedObject<ISharedModelManager>();
  // In this test group the screen is never activated, so `OnEnable` does not run and the type has
  // to be read here before `Accept` uses it. Hiding takes the normal path.
  if (state && model && model->GetNode<AbTestSharedModel>()->AbTestId() == kNoInviteScreenTest) {
    inviteType_ = Pending();
    Accept();
    ClearPending();
    return;
  }
  UIElementControllerOf::SetActive(state);
}

void UIInviteController::OnEnable() {
  if (hierarchy_->background)
    UILevelResultBackgroundUtils::AssignBackground(*context, *hierarchy_->background, true);
  inviteType_ = Pending();
  const bool city = inviteType_ == kCity;
  // Any other value is dropped, and the texts stay as they were.
  if (!city && inviteType_ != kContracts) return ClearPending();
  SetText(hierarchy_->title, city ? "UI_BuildingInviteTitle" : "UI_ContractsInvite_Title");
  SetText(hierarchy_->description, city ? "UI_BuildingInviteText" : "UI_ContractsInvite_Text");
  SetLabel(hierarchy_->button, city ? "UI_BuildingInviteButton" : "UI_ContractsInvite_Button");
  if (hierarchy_->art)
    hierarchy_->art->SetSprite(city ? hierarchy_->buildingSprite : hierarchy_->contractsSprite);
  // Cleared as soon as it is shown, or `ShouldOpen` would return the same invitation after the
  // next win. `inviteType_` keeps it for the button.
  ClearPending();
}

void UIInviteController::Accept() {
  ShowLevelInterstitial(*context);
  if (inviteType_ == kCity) {
    // The city's tab opens at once, without a call for the next level.
    GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::CityBuilder);
  } else if (inviteType_ == kContracts) {
    // Set before the level is reset, because `TabAfterNextSceneOpener` looks for it when the new
    // scene has loaded.
    GetSharedObject<TabAfterNextScene>()->tab = MainUiModel::Tab::Contracts;
    NextLevel(*context);
  }
}

// Nothing is stored again here, so an invitation that was declined does not wait for the next win.
void UIInviteController::Close() {
  ShowLevelInterstitial(*context);
  NextLevel(*context);
}

}  // namespace zavudu
