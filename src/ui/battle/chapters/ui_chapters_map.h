#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "ui/battle/chapters/chapters_map_data.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Material;
class RecyclingList;
class Sequence;
}  // namespace engine

namespace zavudu {

class LevelSceneController;
struct LevelArgs;
class MarloDataProvider;
class PlayerEnergyController;
class TicketsRewardedButton;
class UIChapterProgressController;
class UIChaptersMapScrollController;
class UIMarloHeaderInfoCommonAnimator;
struct TicketsRewardedButtonHierarchy;
struct UIChapterProgressHierarchy;

struct UIChaptersMapHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::RecyclingList> mapScroll;
  /// The wide background that slides with the list.
  Ref<engine::RectTransform> mapImageContainer;
  /// Tinted from `startingMapColor` to `endingMapColor` and back as the list scrolls.
  std::vector<Ref<engine::UiImage>> mapImages;
  engine::Color startingMapColor = engine::Color::White();
  engine::Color endingMapColor = engine::Color::White();
  Ref<engine::Text> stageNumber;
  Ref<engine::Text> stageTitle;
  Ref<engine::Text> wavesLabel;
  Ref<UIChapterProgressHierarchy> progress;
  /// The colour in which the waves lost when the player gave the stage up come back.
  engine::Color lostWavesColor = engine::Color::White();
  Ref<engine::UiImage> chapterArt;
  engine::Asset<engine::Material> grayscaleMaterial;
  Ref<engine::SceneObject> lockObject;
  Ref<UILabeledButton> playButton;
  Ref<TicketsRewardedButtonHierarchy> adsButton;
  Ref<UILabeledButton> goButton;
  Ref<engine::RectTransform> headerRect;
  Ref<engine::RectTransform> infoRect;
  Ref<engine::CanvasGroup> buttonsGroup;
};

/// The chapters map ("CHAPTER_START"): chapter 1 up to some chapters past the current one, with
/// the selected chapter's art, title and waves. Only the current chapter can be played, for a unit
/// of energy or, without energy, a rewarded ad ("chapter_start"); a future one shows locked, in
/// grey, with a button back to the current one. Playing slides the screen out and then runs
/// `closeAction`; the screen does not start the level itself. An entry is paid once: when the
/// player comes back to the map before the wave started, from the screen that `closeAction` opened
/// or from another level, Play costs nothing more (`MarloDataProvider::PaidChapterEntry`). After
/// the player gave a stage up, the first showing animates the waves he lost.
class UIChaptersMapController final : public UIElementControllerOf<UIChaptersMapHierarchy> {
 public:
  UIChaptersMapController();
  ~UIChaptersMapController() override;

  std::string ElementId() const override;

  /// The rows from chapter 1 to `currentChapter` + the settings' `MapFutureChaptersCount`.
  static std::vector<ChaptersMapScrollData> GetMapData(const Context& context,
                                                       int32_t currentChapter);

  Ref<UIChaptersMapScrollController> MapScroll() const { return mapScroll_; }

  /// Set by the opener; may be empty.
  Action closeAction;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The map is the game's root: the back key there leaves the game, on a second press.
  void OnUpdate() override;

 private:
  /// True while a finger could press one of the map's own buttons, with nothing over it.
  bool OnTop() const;
  /// The current chapter's entry has been paid, and its wave has not started since.
  bool EntryPaid() const;
  /// Colours the waves of the current stage by the campaign's own progress: those won before the
  /// next wave that the stage plays, that wave, and those after it. The level loaded behind the
  /// map may be another one (a contract, a wave just lost), and a lost-waves animation cut short
  /// leaves its colours behind.
  void ShowStageProgress(const ChaptersMapScrollData& row);
  /// Lays the band of the row's land under the whole strip; a chapter without a band of its own
  /// keeps the band shown before.
  void ShowBand(const ChaptersMapScrollData& row);
  void MarkEntryPaid();
  void KillLostWaves();
  void SetButtonsActiveState();
  void UpdateButtons();
  void UpdateSelection();
  void HandlePlay();
  void HandleRewarded();
  void HandleGo();
  /// Slides the map out, and the tab bars with it: they belong to the map, not to the hero's
  /// screen or the countdown that comes in when it has gone.
  void Leave();
  void Exit();

  Ref<PlayerEnergyController> energyController_;
  Ref<MarloDataProvider> marlo_;
  Ref<LevelSceneController> levelSceneController_;
  Ref<UIChapterProgressController> progressController_;
  Ref<TicketsRewardedButton> adsButton_;
  Ref<UIMarloHeaderInfoCommonAnimator> animator_;
  Ref<UIChaptersMapScrollController> mapScroll_;
  Ref<engine::Sequence> lostWavesTween_;
  int32_t currentChapter_ = 1;
};

}  // namespace zavudu
