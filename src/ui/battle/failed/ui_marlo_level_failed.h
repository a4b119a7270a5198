#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/framework/elements/press_hold.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace zavudu {

class UIChapterProgressController;
class UIHeroPanelController;
struct UIChapterProgressHierarchy;
struct UIHeroPanelHierarchy;

struct UIMarloLevelFailedHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIChapterProgressHierarchy> progressHierarchy;
  Ref<engine::Text> stageTitle;
  Ref<engine::Text> waveTitle;
  Ref<engine::Text> resultTitle;
  Ref<engine::Text> selectionTitle;
  /// Only the first is used: the chapter's hero.
  std::vector<Ref<UIHeroPanelHierarchy>> heroes;
  Ref<UILabeledButton> mainButton;
  Ref<UILabeledButton> fadedButton;
  Ref<TicketsRewardedButtonHierarchy> restoreButton;
  /// Stands where the restore button would, and says why none is offered.
  Ref<engine::Text> noRestoreNote;
  /// Under the restore button of a wave that the game was closed on: the revive starts it again.
  Ref<engine::Text> restartNote;
  Ref<engine::UiImage> headerImage;
  engine::Color headerColorNeutral = engine::Color::White();
  engine::Color headerColorFatal = engine::Color::White();
};

/// The defeat screen of a campaign wave ("LEVEL_FAILED"), with the chapter's fallen hero. A hero
/// that died for the first time in the stage may come back once for a rewarded ad ("hero_restore")
/// and the wave goes on; otherwise, or when the player gives up, the stage's progress is lost.
class UIMarloLevelFailedController final
    : public UIElementControllerOf<UIMarloLevelFailedHierarchy> {
 public:
  UIMarloLevelFailedController();
  ~UIMarloLevelFailedController() override;

  std::string ElementId() const override;
  /// Declines a level outside the hero line, whose defeat screen is the plain one. Asked before it
  /// has a context, it only looks for its view.
  bool TryInitializeHierarchy(engine::SceneObject& parent) override;

  std::optional<HeroData> SelectedHero;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;
  float PressHoldSeconds() const override { return kEndOfFightPressHold; }

 private:
  void ShowHeader();
  void UpdateHeroes();
  void UpdateButtons();
  /// The hero card's caption and the note in the restore button's place: why the wave was lost,
  /// and why it cannot be taken up again when no restore is offered.
  void ShowReason();
  void PlaySound();
  void HandleMain();
  void HandleRestore();
  /// "resurrect" with the current level's statistics title and the restored hero's admin title.
  void SendResurrect(const HeroData& hero);
  void HandleLoseProgress();
  void ContinueAfterFail();

  Ref<UIHeroPanelController> heroPanel_;
  Ref<HeroesDataProvider> heroesProvider_;
  Ref<UIChapterProgressController> progressController_;
  Ref<TicketsRewardedButton> restoreButton_;
  /// Dead, and restored once already: there is no way back.
  bool noAvailableHeroes_ = false;
  /// Dead.
  bool noFreeHeroes_ = false;
};

}  // namespace zavudu
