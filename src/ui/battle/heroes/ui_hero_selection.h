#pragma once

#include <optional>
#include <vector>

#include "gameplay/heroes/heroes_data_provider.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class AudioManager;
class HeroesDataProvider;
class ScaleTablesManager;
class TicketsRewardedButton;
class UIHeroPanelController;
class UIHeroSelectionAnimator;
class UIHeroSelectionStatController;
struct TicketsRewardedButtonHierarchy;
struct UIHeroPanelHierarchy;
struct UIHeroSelectionStatHierarchy;

struct UIHeroSelectionHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> stageTitle;
  Ref<UIHeroPanelHierarchy> mainHero;
  std::vector<Ref<UIHeroSelectionStatHierarchy>> stats;
  Ref<UILabeledButton> upgradeButton;
  Ref<TicketsRewardedButtonHierarchy> adsButton;
  Ref<UILabeledButton> playButton;
  Ref<engine::Text> heroLevel;
  Ref<engine::SceneObject> levelChangeFx;
  Ref<engine::SceneObject> rankChangeFx;
};

/// The chapter's hero before a stage ("HERO_SELECTION"): his stats, and buying or upgrading him
/// for soft money, or for a rewarded ad ("hero_upgrade") when an owned hero's upgrade is out of
/// reach. Playing selects him and closes the windows; the loading state waits for that selection.
/// The back key runs `backAction`, the step back to the screen that led here.
class UIHeroSelectionController final : public UIElementControllerOf<UIHeroSelectionHierarchy> {
 public:
  enum class HeroButtonState : int32_t {
    None = 0,
    Unlock = 1,
    Upgrade = 2,
    UpgradeForAds = 3,
    NotEnoughMoney = 4
  };

  UIHeroSelectionController();
  ~UIHeroSelectionController() override;

  std::string ElementId() const override;
  HeroButtonState GetButtonState(const HeroData& hero) const;

  std::optional<HeroData> SelectedHero;

  /// Set by the opener; without it the back key passes the screen by.
  Action backAction;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  /// True while a finger could press the play button, with nothing over it.
  bool OnTop() const;
  void ShowHeader();
  void UpdateHeroes();
  void UpdateInfo(bool animated);
  void UpdateLevelLabel();
  void UpdateStats(bool animated);
  void UpdateBuyButton();
  std::string PriceText(const HeroData& hero, const std::string& key);
  void HandleMoneyChanged();
  void HandleUpgrade();
  void SetBuyButtonsInteractable(bool interactable);
  void HandlePlay();
  void PlaySound(bool bought);

  Ref<HeroesDataProvider> heroesProvider_;
  Ref<ScaleTablesManager> scaleTablesManager_;
  Ref<AudioManager> audioManager_;
  Ref<UIHeroPanelController> heroPanelController_;
  std::vector<Ref<UIHeroSelectionStatController>> stats_;
  Ref<TicketsRewardedButton> adsButton_;
  Ref<UIHeroSelectionAnimator> animator_;
};

}  // namespace zavudu
