/*
 * Runs the chapters map: it builds the rows, shows the details of the selected one and lets the
 * player enter the current chapter. On enable, GetMapData makes the rows, mapScroll_ takes them
 * and holds the selection, and UpdateSelection draws art, title, waves and buttons from it; later
 * selections come back through OnSelectionChanged. A play or a reward marks the entry as paid and
 * calls Leave, which hides the animator, and the animator's callback Exit then runs closeAction.
 * currentChapter_ is set on enable, and the paid entry, the back key and the go button all work
 * against it.
 */
#include "ui/battle/chapters/ui_chapters_map.h"

#include "assets/sprites/icons_manager.h"
#include "assets/sprites/sprite_atlas_controller.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/assets/asset_source.h"
#include "engine/tween/sequence.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/energy/player_energy_controller.h"
#include "meta/menu/main_ui_model.h"
#include "model/levels/levels_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/levels/chapter_tables.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/chapters/lost_waves_animation.h"
#include "ui/battle/chapters/ui_chapter_progress.h"
#include "ui/battle/chapters/ui_chapters_map_scroll.h"
#include "ui/battle/chapters/ui_marlo_header_info_common_animator.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/leave_game.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// The map draws the waves a little lower than the other chapter screens.
constexpr float kMapSectorHeight = 0.9f;
constexpr std::string_view kBandPrefix = "ui/battle/art/map_";

void ShowButton(const Ref<UILabeledButton>& button, bool shown) {
  if (button) button->SetActive(shown);
}

void SetLabel(const Ref<UILabeledButton>& button, const std::string& text) {
  if (button && button->Label) button->Label->SetText(text);
}

/// The name of the biome's land: the file name of its bundle, less the stamp and the ending that
/// cooking gives it ("canyon_20310417_093012.zbundle" is "canyon").
std::string LandOf(const BiomsEntry& biome) {
  // In the example above, 24 of the 30 characters go and the 6 of "canyon" stay.
  std::string name = biome.Bundle;
  const size_t stamp = SpriteAtlasController::ATLAS_PATH_SAFELENGTH + 1;
  // The length test keeps the subtraction from wrapping below zero. A name with another ending, or
  // one no longer than the stamp, comes back whole.
  if (name.ends_with(".zbundle") && name.size() > stamp) name.resize(name.size() - stamp);
  return name;
}

/// The band of the chapter's land, "ui/battle/art/map_" and the land of its first wave's biome;
/// null when the chapter has no wave with a biome, or its land has no band.
engine::Asset<engine::Sprite> FindBand(const ChaptersEntry& chapter) {
  // The count is checked before Levels[0] is read, and the scene and its biome before the bundle
  // name, so a chapter with gaps in its data yields null and not a bad access.
  if (chapter.Levels.Count() == 0) return nullptr;
  const auto& scene = chapter.Levels[0]->LevelScene;
  if (!scene || !scene->Biom || scene->Biom->Bundle.empty()) return nullptr;
  // For the canyon bundle this looks up "ui/battle/art/map_canyon".
  return engine::Resources().Find<engine::Sprite>(std::string(kBandPrefix) + LandOf(*scene->Biom));
}

}  // namespace

void UIChaptersMapHierarchy::Fields(engine::FieldList& fields) {
  // Required, unlike the fields below, because the scroll controller dereferences it without a
  // null check. The labels, buttons and wave bar are tested before use.
  fields.Require("mapScroll", mapScroll);
  fields.Add("mapImageContainer", mapImageContainer);
  fields.Add("mapImages", mapImages);
  fields.Add("startingMapColor", startingMapColor);
  fields.Add("endingMapColor", endingMapColor);
  fields.Add("lostWavesColor", lostWavesColor);
  fields.Add("stageNumber", stageNumber);
  fields.Add("stageTitle", stageTitle);
  fields.Add("wavesLabel", wavesLabel);
  fields.Add("progress", progress);
  fields.Add("chapterArt", chapterArt);
  fields.Add("grayscaleMaterial", grayscaleMaterial);
  fields.Add("lockObject", lockObject);
  fields.Add("playButton", playButton);
  fields.Add("adsButton", adsButton);
  fields.Add("goButton", goButton);
  fields.Add("headerRect", headerRect);
  fields.Add("infoRect", infoRect);
  fields.Add("buttonsGroup", buttonsGroup);
}

UIChaptersMapController::UIChaptersMapController() = default;
UIChaptersMapController::~UIChaptersMapController() = default;

std::string UIChaptersMapController::ElementId() const {
  return MarloZavuduUiUiElement::ChapterStart;
}

// Builds one row per chapter number, in rising order from 1, so chapter n lies at index n - 1.
// With current chapter 5 and a MapFutureChaptersCount of 10 there are 15 rows: row 5 is selected
// and row 15 is the last. Without content or settings the list ends at the current chapter.
std::vector<ChaptersMapScrollData> UIChaptersMapController::GetMapData(const Context& context,
                                                                       int32_t currentChapter) {
  const std::shared_ptr<Content> content = context.FindContent();
  const auto settings = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  const int32_t last = currentChapter + (settings ? settings->MapFutureChaptersCount : 0);
  std::vector<ChaptersMapScrollData> rows;
  // Just a starting capacity: the number of rows follows from `last`, not from the size of the
  // chapter table.
  if (content) rows.reserve(content->GetSorted<ChaptersEntry>().size());
  for (int32_t n = 1; n <= last; ++n) {
    rows.push_back({.chapterNumber = n,
                    .chapter = LevelsSharedHelper::GetLoopedChapter(context, n),
                    .status = GetChapterStatus(n, currentChapter),
                    .selected = n == currentChapter,
                    .isLast = n == last});
  }
  return rows;
}

void UIChaptersMapController::OnInit() {
  energyController_ = GetSharedObject<PlayerEnergyController>(false);
  marlo_ = TryGetSharedObject<MarloDataProvider>();
  levelSceneController_ = TryGetSharedObject<LevelSceneController>();
  if (hierarchy_->playButton && hierarchy_->playButton->Button)
    AddButton(hierarchy_->playButton->Button, {this, &UIChaptersMapController::HandlePlay},
              MarloZavuduUiUiElement::ChapterStartButton);
  AddDisposable(context->events.Subscribe<MoneyChangedGlobalEvent>(
      this, &UIChaptersMapController::UpdateButtons));
  if (hierarchy_->progress)
    progressController_ = AddDisposable(
        std::make_unique<UIChapterProgressController>(*hierarchy_->progress, *context));
  if (hierarchy_->adsButton)
    adsButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
        *hierarchy_->adsButton, *context, Action(this, &UIChaptersMapController::HandleRewarded),
        "chapter_start", MarloZavuduUiUiElement::ChapterStartButton));
  animator_ = AddDisposable(std::make_unique<UIMarloHeaderInfoCommonAnimator>(
      MarloHeaderInfoAnimationArgs{.header = hierarchy_->headerRect,
                                   .info = hierarchy_->infoRect,
                                   .buttonsCanvas = hierarchy_->buttonsGroup,
                                   .duration = 0.35f,
                                   .buttonsShowDelay = 0.35f,
                                   .hideCallback = Action(this, &UIChaptersMapController::Exit),
                                   .hideCallbackDelay = 0.2f,
                                   .screen = TryGetSharedObject<EngineScreenSizeTracker>()}));
  if (hierarchy_->wavesLabel) hierarchy_->wavesLabel->SetText(UiText("UI_Waves"));
  if (hierarchy_->goButton && hierarchy_->goButton->Button)
    AddButton(hierarchy_->goButton->Button, {this, &UIChaptersMapController::HandleGo});
  SetLabel(hierarchy_->goButton, UiText("UI_Map_GoToButton"));
  mapScroll_ =
      AddDisposable(std::make_unique<UIChaptersMapScrollController>(*hierarchy_, *context));
  // SetData does not fire this delegate, only Select does, which is why OnEnable calls
  // UpdateSelection itself.
  mapScroll_->OnSelectionChanged = {this, &UIChaptersMapController::UpdateSelection};
}

void UIChaptersMapController::OnEnable() {
  // Read anew on each enable, as the loaded level may have changed since the map was last shown.
  currentChapter_ = levelSceneController_ ? levelSceneController_->levelArgs.chapterNumber : 1;
  // The rows must be in place first: the jump goes to an index among them, and UpdateSelection
  // returns at once if nothing has been selected.
  mapScroll_->SetData(GetMapData(*context, currentChapter_), currentChapter_);
  mapScroll_->ScrollTo(currentChapter_);
  UpdateSelection();
  animator_->Reset(false);
  animator_->Show();
  // Comes after UpdateSelection, which sets up the bar's chapter and colours; the lost waves then
  // play over that state. A tween left from before is killed first, so that two do not run on one
  // bar.
  KillLostWaves();
  if (hierarchy_->progress)
    lostWavesTween_ =
        PlayLostWaves(*this, *context, *hierarchy_->progress, hierarchy_->lostWavesColor);
}

void UIChaptersMapController::OnDisable() { KillLostWaves(); }

void UIChaptersMapController::OnUpdate() {
  const auto menu = TryGetSharedObject<MainUiModel>();
  // With a tab open in the main menu, the back key is not the map's to handle. Without a menu
  // model the map goes on to check for it.
  if (menu && menu->currentTab.Value() != MainUiModel::Tab::Nothing) return;
  // OnTop() is asked first, so a press is not taken here while the map's buttons are out of reach,
  // and stays for whatever lies above.
  if (!OnTop() || !BackKey::Take()) return;
  // A look at another stage goes back to the player's own first; his own is the game's root.
  const auto& selected = mapScroll_->SelectedData;
  if (selected && selected->chapterNumber != currentChapter_) return HandleGo();
  // The hint to leave lies on the stage's picture, which only dresses the card: the stage's title,
  // the chapters' strip, the waves and the tab bar are what he would still read or tap.
  const engine::UiImage* art = hierarchy_->chapterArt.Get();
  LeaveOnSecondPress(
      art ? std::optional(engine::RectTransform::Of(art->Object()).WorldRect().Center())
          : std::nullopt);
}

bool UIChaptersMapController::OnTop() const {
  for (const Ref<UILabeledButton>& button : {hierarchy_->playButton, hierarchy_->goButton}) {
    if (button && button->Button && button->Button->IsUsable() &&
        engine::TouchPointOf(*button->Button))
      return true;
  }
  return false;
}

void UIChaptersMapController::KillLostWaves() {
  if (lostWavesTween_) lostWavesTween_->Kill();
  lostWavesTween_ = nullptr;
}

// Sets the buttons for the current chapter. With the entry paid, or with energy enough, play shows
// and the ad button hides; with neither, it is the other way round. The go button is hidden, as
// the player is already where it leads.
void UIChaptersMapController::SetButtonsActiveState() {
  ShowButton(hierarchy_->goButton, false);
  std::string text = UiText("UI_LevelStart_PlayButton_Priced");
  if (hierarchy_->adsButton && hierarchy_->adsButton->Label)
    hierarchy_->adsButton->Label->SetText(text);
  // A paid entry plays on without a price, with energy left or not.
  const bool paid = EntryPaid();
  const bool canPlay = paid || !energyController_ || energyController_->CanPlay();
  if (energyController_ && !paid) text = energyController_->GetPrice(text);
  ShowButton(hierarchy_->playButton, canPlay);
  if (hierarchy_->adsButton) hierarchy_->adsButton->SetActive(!canPlay);
  SetLabel(hierarchy_->playButton, text);
}

// Runs on a new selection and on a money change. The status check comes first so that gaining
// money while another chapter is selected does not bring up a play button there. No selection at
// all is treated like another chapter.
void UIChaptersMapController::UpdateButtons() {
  const auto& selected = mapScroll_->SelectedData;
  if (selected && selected->status == ChapterMapStatus::Current) return SetButtonsActiveState();
  ShowButton(hierarchy_->playButton, false);
  if (hierarchy_->adsButton) hierarchy_->adsButton->SetActive(false);
  ShowButton(hierarchy_->goButton, true);
}

void UIChaptersMapController::UpdateSelection() {
  if (!mapScroll_->SelectedData) return;
  // This refers into the scroll controller's SelectedData, so nothing called below may select
  // another row while it is in use.
  const ChaptersMapScrollData& row = *mapScroll_->SelectedData;
  if (progressController_) {
    // The order matters: the bar is first set to the row's chapter, then coloured by the
    // campaign's progress, and its sector height is overridden last, on the finished bar.
    progressController_->InitCustomChapter(row.chapterNumber);
    ShowStageProgress(row);
    progressController_->OverrideSectorsHeight(kMapSectorHeight);
  }
  ShowBand(row);
  if (hierarchy_->stageNumber)
    hierarchy_->stageNumber->SetText(Format("{0} {1}", UiText("UI_LevelStage"), row.chapterNumber));
  if (hierarchy_->stageTitle)
    hierarchy_->stageTitle->SetText(row.chapter ? row.chapter->Title() : "");
  UpdateButtons();
  const bool current = row.status == ChapterMapStatus::Current;
  if (const Ref<engine::UiImage>& art = hierarchy_->chapterArt) {
    // A chapter without art leaves the picture as it was; the material below is still switched.
    if (row.chapter && row.chapter->ArtImage)
      GetSharedObject<IconsManager>()->AssignIcon(row.chapter->ArtImage, *art);
    // A null material takes the grey off again when the selection returns to the current chapter.
    art->SetMaterial(current ? nullptr : hierarchy_->grayscaleMaterial);
  }
  if (hierarchy_->lockObject) hierarchy_->lockObject->SetActive(!current);
  if (progressController_) progressController_->SetActive(current);
  if (hierarchy_->wavesLabel) hierarchy_->wavesLabel->Object().SetActive(current);
}

// Uses progressController_ without a check, so it may be called only where that is known to be
// set, as in UpdateSelection.
void UIChaptersMapController::ShowStageProgress(const ChaptersMapScrollData& row) {
  if (row.status != ChapterMapStatus::Current) return;
  const auto campaign = TryGetSharedObject<CampaignLevelsProvider>();
  if (!campaign) return;
  const LevelArgs next = campaign->GetActualLevel();
  // The map's current chapter comes from the loaded level and may differ from the campaign's. If
  // the campaign's next level is in chapter 8 and the row is chapter 7, its waves say nothing
  // about this bar and the colours stay as InitCustomChapter left them.
  if (next.chapterNumber == row.chapterNumber) progressController_->ApplyColorScheme(next);
}

void UIChaptersMapController::ShowBand(const ChaptersMapScrollData& row) {
  const engine::Asset<engine::Sprite> band = row.chapter ? FindBand(*row.chapter) : nullptr;
  if (!band) return;
  for (const Ref<engine::UiImage>& image : hierarchy_->mapImages)
    if (image) image->SetSprite(band);
}

bool UIChaptersMapController::EntryPaid() const {
  // Zero means that no entry is paid, so it never matches a chapter. With current chapter 7, a
  // stored 7 is a paid entry and a stored 6 is not. Without a MarloDataProvider nothing counts as
  // paid.
  return marlo_ && marlo_->PaidChapterEntry() != 0 && marlo_->PaidChapterEntry() == currentChapter_;
}

void UIChaptersMapController::MarkEntryPaid() {
  if (marlo_) marlo_->SetPaidChapterEntry(currentChapter_);
}

void UIChaptersMapController::HandlePlay() {
  // EntryPaid() is tested before TryPlay(), so a paid entry never asks for energy again. If
  // TryPlay() refuses, the map stays open and nothing is marked.
  if (!EntryPaid() && energyController_ && !energyController_->TryPlay()) return;
  MarkEntryPaid();
  Leave();
}

void UIChaptersMapController::HandleRewarded() {
  // A rewarded entry is marked just like one bought with energy, so coming back to the map does
  // not ask for a second ad.
  MarkEntryPaid();
  Leave();
}

void UIChaptersMapController::Leave() {
  // This only starts the way out: the bars below are switched off right away, while closeAction
  // waits for the animator's callback.
  animator_->Hide();
  const auto ui = TryGetSharedObject<UIManager>();
  for (const char* id : {ZavuduUiUiElement::FullMainMenu, ZavuduUiUiElement::LevelMenu})
    if (const auto bar = ui ? ui->TryGetElement<UIElementController>(id) : nullptr)
      bar->SetActive(false);
}

// Selecting the current chapter also runs UpdateSelection, which swaps the go button for play or
// the ad.
void UIChaptersMapController::HandleGo() { mapScroll_->ForceSelectAndScrollTo(currentChapter_); }

void UIChaptersMapController::Exit() { SafeInvoke(closeAction); }

}  // namespace zavudu
