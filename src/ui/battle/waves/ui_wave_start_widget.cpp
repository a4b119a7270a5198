/*
 * Fills the stage and wave texts and the chapter bar from the level arguments of the running
 * scene. The bar's controller is built once at initialization, while the texts and the bar's state
 * are refreshed on each enable. Whether a chapter row is found for the level decides between the
 * chapter layout and the plain one.
 */
#include "ui/battle/waves/ui_wave_start_widget.h"

#include "core/context/context.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/levels/levels_shared_helper.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void UIWaveStartWidgetHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("waveStageText", waveStageText);
  fields.Add("stageTitle", stageTitle);
  fields.Add("progress", progress);
}

// Defined here, where `UIChapterProgressController` is a complete type; the header only declares
// it.
UIWaveStartWidgetController::UIWaveStartWidgetController() = default;
UIWaveStartWidgetController::~UIWaveStartWidgetController() = default;

std::string UIWaveStartWidgetController::ElementId() const {
  return ZavuduUiUiElement::LevelObjective;
}

void UIWaveStartWidgetController::OnInit() {
  if (!hierarchy_->progress) return;
  auto progress = std::make_unique<UIChapterProgressController>(*hierarchy_->progress, *context);
  // The reference is taken before the move, which leaves the local pointer null. `AddDisposable`
  // receives the ownership, and `progress_` only refers to the controller; it stays empty when the
  // view has no bar.
  progress_ = *progress;
  AddDisposable(std::move(progress));
}

void UIWaveStartWidgetController::OnEnable() {
  const auto scene = TryGetSharedObject<LevelSceneController>();
  const LevelArgs level = scene ? scene->levelArgs : LevelArgs{};
  // Contract and test levels have no chapter to show.
  const RowRef<ChaptersEntry> chapter =
      LevelsSharedHelper::GetLoopedChapter(*context, level.chapterNumber);
  if (progress_) {
    // Switched both ways, as the previous enable may have been for a level of the other kind.
    progress_->SetActive(static_cast<bool>(chapter));
    if (chapter) progress_->InitWithColor();
  }
  // The level index counts from 0. Chapter 2 with index 4 gives the stage word, "2 - ", the wave
  // word and "5"; without a chapter only the wave word and "5" remain. The stage shows
  // `chapterNumber` itself, not a number taken from the row that was found.
  const std::string wave = Format("{0} {1}", UiText("UI_Level_Wave"), level.levelIndex + 1);
  if (hierarchy_->waveStageText)
    hierarchy_->waveStageText->SetText(
        chapter ? Format("{0} {1} - {2}", UiText("UI_LevelStage"), level.chapterNumber, wave)
                : wave);
  if (hierarchy_->stageTitle)
    hierarchy_->stageTitle->SetText(chapter ? chapter->Title() : Name(level));
}

std::string UIWaveStartWidgetController::Name(const LevelArgs& level) const {
  // A contract's wave is told apart by its contract, as its list and its result name it.
  const auto contracts = TryGetSharedObject<ContractLevelsProvider>();
  // A level of another type, or a contract without its provider, gets an empty title.
  return level.type == GameStateEnum::Contract && contracts
             ? contracts->ContractName(level.contractIndex)
             : "";
}

}  // namespace zavudu
