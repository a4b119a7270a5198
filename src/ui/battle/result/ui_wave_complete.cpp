#include "ui/battle/result/ui_wave_complete.h"

#include "assets/audio/audio_manager.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/menu/ui_back_buttons.h"
#include "model/levels/levels_shared_helper.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chests/ui_claim_rewards_with_chests.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/battle/failed/ui_level_counters.h"
#include "ui/battle/failed/ui_level_result_background.h"
#include "ui/battle/result/ui_stage_complete_animator.h"
#include "ui/battle/rewards/ui_level_claim_rewards_controller.h"
#include "ui/battle/rewards/ui_level_reward_multiplier_ads_button.h"
#include "ui/battle/rewards/ui_level_rewards_controller.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// The sound of a won wave that does not end the stage.
constexpr int32_t kWaveWinSound = 8;
/// How long the rewards that waited behind the chests stand in full before they fly.
constexpr float kHeldRewardSeconds = 1.5f;

void SetText(const Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

LevelArgs LevelOf(const Context& context) {
  const auto scene = context.TryGetSharedObject<LevelSceneController>();
  return scene ? scene->levelArgs : LevelArgs{};
}

}  // namespace

void UIWaveCompleteHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("adsButton", adsButton);
  fields.Add("claimButton", claimButton);
  fields.Add("claimAdditionalButton", claimAdditionalButton);
  fields.Add("counters", counters);
  fields.Add("header", header);
  fields.Add("stageCompleteHeader", stageCompleteHeader);
  fields.Add("background", background);
  fields.Add("levelReward", levelReward);
  fields.Add("rewardTitle", rewardTitle);
  fields.Add("contractReward", contractReward);
  fields.Add("contractRewardTitle", contractRewardTitle);
  fields.Add("stageCompleteAnimatorComponents", stageCompleteAnimatorComponents);
  fields.Add("nextStageButton", nextStageButton);
  fields.Add("chests", chests);
}

UIWaveCompleteController::UIWaveCompleteController() = default;
UIWaveCompleteController::~UIWaveCompleteController() = default;

std::string UIWaveCompleteController::ElementId() const { return ZavuduUiUiElement::Reward; }

std::unique_ptr<TweenPreset> UIWaveCompleteController::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), 0.3f);
}

void UIWaveCompleteController::OnInit() {
  if (hierarchy_->background)
    UILevelResultBackgroundUtils::AssignBackground(*context, *hierarchy_->background, true);
  auto claim = MakeClaimBlock();
  AddDisposable(
      claim->OnClaimRewardsRequested.Subscribe(this, &UIWaveCompleteController::HandleClaim));
  claimRewardButtons_ = *claim;
  AddDisposable(std::move(claim));
  view_ = AddDisposable(UILevelCompleteView::Create(hierarchy_->Object(), *context,
                                                    LevelCompleteViewMode::LevelCompleteMode));
  auto rewards = std::make_unique<UILevelRewardsController>(hierarchy_->levelReward, *context,
                                                            hierarchy_->contractReward);
  rewardsController_ = *rewards;
  AddDisposable(std::move(rewards));
  if (hierarchy_->contractRewardTitle)
    hierarchy_->contractRewardTitle->Object().SetActive(rewardsController_->ShowsFixedApart());
  MoneyBatch collected;
  for (const MoneyValue& money : rewardsController_->Rewards) collected.Add(money);
  claimRewardButtons_->Init(collected);
  // The back key presses a claim that stands alone ("Next"), and declines the boost, as "No,
  // thanks" does, while that button is in reach: the last registered of those a finger reaches is
  // pressed.
  if (hierarchy_->claimButton) BackKey::Register(hierarchy_->claimButton->Button);
  if (hierarchy_->claimAdditionalButton)
    BackKey::Register(hierarchy_->claimAdditionalButton->Button);
  SetText(hierarchy_->rewardTitle, UiText("UI_LevelComplete_RewardsTitle"));
  if (const Ref<UILabeledButton>& next = hierarchy_->nextStageButton) {
    if (next->Label) next->Label->SetText(UiText("UI_NextStage"));
    if (next->Button) AddButton(next->Button, {this, &UIWaveCompleteController::HandleNextStage});
    // The stage's clear screen can only go on: the back key presses "Next stage".
    if (next->Button) BackKey::Register(next->Button);
  }
  if (hierarchy_->stageCompleteAnimatorComponents) {
    auto animator = std::make_unique<UIStageCompleteAnimatorController>(
        *hierarchy_->stageCompleteAnimatorComponents, *context);
    animator_ = *animator;
    AddDisposable(std::move(animator));
    animator_->Reset();
  }
}

void UIWaveCompleteController::OnEnable() {
  ShowHeader();
  // Shown again after the claim, as when a window opened over it closes: the claim is done, so
  // the screen goes on from where the claim led instead of offering it again.
  if (claimed_) {
    if (animator_ && FinalWaveOfStage()) animator_->PlayTransition();
    return;
  }
  if (view_) view_->Show();
  PlaySound(false);
  SetHeaderState(HeaderResourcesStateEnum::WaveWin);
  if (animator_) animator_->PlayOpen();
  ShowClaim(!chests_ || !chests_->Shown());
}

void UIWaveCompleteController::ShowClaim(bool shown) {
  const Ref<UIStageCompleteAnimatorHierarchy>& blocks = hierarchy_->stageCompleteAnimatorComponents;
  if (blocks && blocks->waveInfo) blocks->waveInfo->Object().SetActive(shown);
}

bool UIWaveCompleteController::ClaimShown() const {
  const Ref<UIStageCompleteAnimatorHierarchy>& blocks = hierarchy_->stageCompleteAnimatorComponents;
  return !blocks || !blocks->waveInfo || blocks->waveInfo->Object().ActiveSelf();
}

void UIWaveCompleteController::SetHeaderState(int32_t state) {
  const auto manager = TryGetSharedObject<UIManager>();
  const auto header = manager ? manager->TryGetElement<UIHeaderResourcesController>() : nullptr;
  if (header) header->SetState(state);
}

std::unique_ptr<UILevelClaimRewardsBaseController> UIWaveCompleteController::MakeClaimBlock() {
  const LevelClaimButtons buttons{.claimButton = hierarchy_->claimButton,
                                  .claimAdditionalButton = hierarchy_->claimAdditionalButton,
                                  .multiplierAdsButton = hierarchy_->adsButton};
  if (!hierarchy_->chests) {
    auto claim = std::make_unique<UILevelClaimRewardsBaseController>();
    claim->Init(buttons, *context);
    return claim;
  }
  auto claim = std::make_unique<UILevelClaimRewardsController>();
  claim->Init(buttons, *hierarchy_->chests, *context);
  chests_ = claim->ThreeChests();
  return claim;
}

std::string UIWaveCompleteController::StageLine() const {
  const LevelArgs level = LevelOf(*context);
  if (InChapter()) return Format("{0} {1}", UiText("UI_LevelStage"), level.chapterNumber);
  if (level.type == GameStateEnum::Contract) {
    const auto contracts = TryGetSharedObject<ContractLevelsProvider>();
    return contracts ? contracts->ContractName(level.contractIndex)
                     : Format("{0} {1}", UiText("UI_LevelContract"), level.contractIndex + 1);
  }
  return "";
}

void UIWaveCompleteController::ShowHeader() {
  const LevelArgs level = LevelOf(*context);
  const bool inChapter = InChapter();
  const std::string stage = StageLine();
  if (const Ref<UILevelResultHeaderHierarchy>& header = hierarchy_->header) {
    SetText(header->OptionalTitle, stage);
    SetText(header->Title, Format("{0} {1}", UiText("UI_Level_Wave"), level.levelIndex + 1));
    SetText(header->ResultLabel, UiText("UI_LevelComplete"));
  }
  if (const Ref<UILevelResultHeaderHierarchy>& header = hierarchy_->stageCompleteHeader) {
    SetText(header->Title, stage);
    SetText(header->ResultLabel, UiText("UI_LevelComplete"));
  }
  const Ref<UIStageCompleteAnimatorHierarchy>& animated =
      hierarchy_->stageCompleteAnimatorComponents;
  if (!animated || !inChapter) return;
  const RowRef<ChaptersEntry> next =
      LevelsSharedHelper::GetLoopedChapter(*context, level.chapterNumber + 1);
  SetText(animated->levelTitleLabel, next ? next->Title() : "");
  std::string unlocked = UiText("UI_StageUnlocked");
  if (const size_t at = unlocked.find("%status%"); at != std::string::npos)
    unlocked.replace(at, 8, std::to_string(level.chapterNumber + 1));
  SetText(animated->unlockedLabel, unlocked);
}

bool UIWaveCompleteController::InChapter() const {
  const LevelArgs level = LevelOf(*context);
  return level.chapterLevel && LevelsSharedHelper::GetLoopedChapter(*context, level.chapterNumber);
}

bool UIWaveCompleteController::FinalWaveOfStage() const {
  // Contract and test levels have no chapter: their waves simply go on.
  return LevelOf(*context).isLastLevel() && InChapter();
}

void UIWaveCompleteController::PlaySound(bool claimed) {
  const auto audio = TryGetSharedObject<AudioManager>();
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  if (!audio || !settings) return;
  const int32_t sound = claimed              ? settings->RewardReceive.Id()
                        : FinalWaveOfStage() ? settings->ChapterWin.Id()
                                             : kWaveWinSound;
  audio->PlaySound(SoundArgs(sound));
}

void UIWaveCompleteController::HandleClaim() {
  claimed_ = true;
  // A watched boost has paid the rewards over again: the lines show what lands in the purse.
  const int32_t boosted = claimRewardButtons_->PaidMultiplier();
  rewardsController_->Multiply(boosted);
  const bool heldBack = !ClaimShown() || boosted > 1;
  ShowClaim(true);
  PlaySound(true);
  if (!heldBack) return FlyRewards();
  // Out of sight behind the chests or the boost's ad until now: the player reads what the wave
  // paid, as on the other waves' results before their claim, and then it flies.
  engine::tween::NewSequence(*this).InsertCallback(kHeldRewardSeconds,
                                                   {this, &UIWaveCompleteController::FlyRewards});
}

void UIWaveCompleteController::FlyRewards() {
  rewardsController_->ClaimRewards({this, &UIWaveCompleteController::FollowUp});
}

void UIWaveCompleteController::FollowUp() {
  const LevelArgs level = LevelOf(*context);
  // Contract and test levels have no chapter, and so no offer of their own.
  const int32_t offer = InChapter() ? level.chapterLevel->ShowOffer.Id() : 0;
  if (offer != 0) {
    if (const auto offers = TryGetSharedObject<ZavuduOffersManager>())
      offers->MarkForPresentation(offer);
  } else if (const auto ads = TryGetSharedObject<IZavuduAdsController>()) {
    ads->TryShowLevelInterstitial();
  }
  GoOn();
}

void UIWaveCompleteController::GoOn() {
  const LevelArgs level = LevelOf(*context);
  // A finished contract goes back to the campaign, as the level reset would, but onto the tab of
  // the contracts it came from, as its back button does.
  if (level.type == GameStateEnum::Contract && level.isLastLevel())
    return UIBackButtonAb2Controller::OnBackButton(*context);
  if (!FinalWaveOfStage()) return GetSharedObject<LevelsProvider>()->ResetLevel();
  if (animator_) animator_->PlayTransition();
  SetHeaderState(HeaderResourcesStateEnum::StageWin00StageChange);
}

void UIWaveCompleteController::HandleNextStage() {
  GetSharedObject<LevelsProvider>()->ResetLevel();
}

}  // namespace zavudu
