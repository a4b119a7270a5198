/*
 * Fills the bar for campaign chapters and for contracts. Both views work on the hierarchy that the
 * base class has stored, write their titles, work out how many levels to show and pass that to
 * `SetLevels`. The campaign view ends the row with the next chapter's icon, the contract view with
 * an avatar of the last boss. Parts that a view does not switch on stay as the controller left
 * them.
 */
#include "ui/battle/waves/ui_levels_progress_views.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/geometry/color_utils.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/levels_provider.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"
#include "ui/battle/hud/live_avatars_manager.h"

namespace zavudu {
namespace {

// Changes nothing when the image, the chapter level, its chapter or the icon is missing, so the
// image keeps its present sprite.
void AssignChapterIcon(IconsManager& icons, const LevelArgs& level, engine::UiImage* image) {
  if (!image || !level.chapterLevel || !level.chapterLevel->Chapter) return;
  const RowRef<ChaptersEntry> chapter = level.chapterLevel->Chapter.Entry();
  if (chapter->Icon) icons.AssignIcon(chapter->Icon, *image);
}

}  // namespace

void UICampaignLevelsProgressView::Initialize() {
  // The base call fetches `levelsProvider_`, which `OnSetView` uses without a null check.
  UILevelsProgressView::Initialize();
  iconsManager_ = GetSharedObject<IconsManager>();
}

void UICampaignLevelsProgressView::OnSetView(const LevelArgs& level) {
  const UILevelsProgressHierarchy& view = *hierarchy_;
  if (view.title) view.title->SetText(level.chapterLevel ? level.chapterLevel->Title() : "");
  if (view.title2) {
    view.title2->SetText(levelsProvider_->GetTitle(level));
    // The controller hides this label for all level types, so it has to be shown again here.
    view.title2->Object().SetActive(true);
  }
  SetTestDescription(level);
  AssignChapterIcon(*iconsManager_, level, view.startImage.Get());
  if (view.startContainer) view.startContainer->SetActive(true);
  const RowRef<ChaptersEntry> chapter =
      level.chapterLevel ? level.chapterLevel->Chapter.Entry() : RowRef<ChaptersEntry>();
  // In a chapter of 10 levels at index 3, the offset below is 10 - 3 = 7, which leads past the
  // chapter's last index, 9. Without a chapter the level's own total stands in.
  const int32_t count = chapter ? chapter->Levels.Count() : level.totalLevels;
  // The first level after this chapter; a level count ahead of the current level would skip a
  // shorter next chapter.
  const LevelArgs next = levelsProvider_->GetLevelWithOffset(count - level.levelIndex);
  if (view.endImage) {
    AssignChapterIcon(*iconsManager_, next, view.endImage.Get());
    view.endImage->SetEnabled(true);
  }
  if (view.endLock) view.endLock->SetActive(true);
  // The index doubles as the number of levels done: at index 3, markers 0 to 2 are done and marker
  // 3 is active.
  SetLevels(level.levelIndex, count, view.defaultColor);
}

void UIContractsLevelsProgressView::Initialize() {
  UILevelsProgressView::Initialize();
  liveAvatars_ = GetSharedObject<LiveAvatarsManager>();
}

void UIContractsLevelsProgressView::OnSetView(const LevelArgs& level) {
  const UILevelsProgressHierarchy& view = *hierarchy_;
  SetTestDescription(level);
  const Ref<ContractLevelsProvider> contracts = levelsProvider_.As<ContractLevelsProvider>();
  // This return and the next leave the title and markers untouched; the test description is
  // already set by then.
  if (!contracts || !contracts->Contracts()) return;
  const auto& cached = *contracts->Contracts();
  // Looks the contract up without inserting, so an index that is not cached ends the setup here.
  const auto found = cached.find(level.contractIndex);
  if (found == cached.end()) return;
  const ContractData& contract = found->second;
  if (view.title) view.title->SetText(contracts->GetTitle(level));
  // Stays empty without a contract type or rarity, or when no colour comes back; done markers then
  // use the hierarchy's default colour.
  std::optional<engine::Color> rarity;
  if (contract.contractType && contract.contractType->Rarity)
    rarity = ColorUtils::ContentColor(contract.contractType->Rarity->Color, "Rarity colour");
  const engine::Color done = rarity ? Color32::From(*rarity).ToColor() : view.defaultColor;
  SetLevels(level.levelIndex, contract.LevelsCount(), done);
  // The raw image was disabled by the controller and is enabled only at the end, so without a boss
  // or a last scene it stays off.
  if (!view.endRawImage || !contract.lastBossEntry || !contract.LastScene()) return;
  // The seed is built from the contract's last scene and slot, not from the current level, so
  // moving on a level does not by itself change the avatar asked for.
  liveAvatars_->SetAvatarToImage(
      *view.endRawImage,
      {.mobId = contract.lastBossEntry.Id(),
       .seed = ContractLevelsProvider::GetSeed(contract.LastScene().Id(), contract.slotIndex())});
  view.endRawImage->SetEnabled(true);
}

}  // namespace zavudu
