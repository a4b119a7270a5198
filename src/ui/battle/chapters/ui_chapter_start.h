#pragma once

#include "engine/math/color.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sequence;
class Text;
}  // namespace engine

namespace zavudu {

class PlayerEnergyController;
class TicketsRewardedButton;
class UIChapterProgressController;
class UIMarloHeaderInfoCommonAnimator;
struct TicketsRewardedButtonHierarchy;
struct UIChapterProgressHierarchy;

struct UIChapterStartHiearchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> stageNumber;
  Ref<engine::Text> stageTitle;
  Ref<engine::Text> wavesLabel;
  /// The colour a lost wave's sector flashes in.
  engine::Color lostWavesColor = engine::Color::White();
  Ref<UIChapterProgressHierarchy> progress;
  Ref<UILabeledButton> playButton;
  Ref<TicketsRewardedButtonHierarchy> adsButton;
  Ref<engine::RectTransform> headerRect;
  Ref<engine::RectTransform> infoRect;
  Ref<engine::CanvasGroup> buttonsGroup;
};

/// The plain start of a chapter ("CHAPTER_START"): the stage, its waves, and a play button that
/// costs a unit of energy, or a rewarded ad or an ad ticket ("chapter_start") when there is none
/// left. Playing
/// slides the screen out and then runs `closeAction`; the screen does not start the level itself.
/// After a stage was given up, the lost waves flash on the bar once.
class UIChapterStartController final : public UIElementControllerOf<UIChapterStartHiearchy> {
 public:
  UIChapterStartController();
  ~UIChapterStartController() override;

  std::string ElementId() const override;
  /// Declines, silently, screens that hold the chapters map in its place: both answer
  /// "CHAPTER_START", and a screen holds one of the two.
  bool TryInitializeHierarchy(engine::SceneObject& parent) override;

  /// Set by the opener; may be empty.
  Action closeAction;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateButtons();
  void ShowHeader();
  void PlayLoseProgress();
  void KillLoseProgress();
  void HandlePlay();
  void HandleRewarded();
  void Exit();

  Ref<PlayerEnergyController> energyController_;
  Ref<UIChapterProgressController> progressController_;
  Ref<TicketsRewardedButton> adsButton_;
  Ref<UIMarloHeaderInfoCommonAnimator> animator_;
  Ref<engine::Sequence> loseProgressTween_;
};

}  // namespace zavudu
