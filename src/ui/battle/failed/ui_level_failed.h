#pragma once

#include <memory>

#include "ui/battle/failed/ui_level_complete_view.h"
#include "ui/framework/elements/press_hold.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
}  // namespace engine

namespace zavudu {

class TicketsRewardedButton;
struct TicketsRewardedButtonHierarchy;

struct UILevelFailedHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> restartButton;
  Ref<engine::CanvasGroup> restartButtonGroup;
  /// May be absent.
  Ref<TicketsRewardedButtonHierarchy> continueButton;
  Ref<engine::Text> reasonLabel;
  Ref<engine::UiImage> background;
};

struct UILevelCompleteBackHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> backButton;
  Ref<engine::Text> backButtonLabel;
  Ref<engine::CanvasGroup> backButtonGroup;
};

/// "LEVEL_FAILED" of contract and test levels: a result view in the defeat mode, which fades in.
/// The level's wiring builds it on its view.
class UILevelFailedController final : public UIElementControllerOf<UILevelFailedHierarchy> {
 public:
  explicit UILevelFailedController(UILevelFailedHierarchy& view);
  ~UILevelFailedController() override;

  Ref<UILevelCompleteView> View() const { return view_; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void Dispose() override;
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  float PressHoldSeconds() const override;

 private:
  Ref<UILevelCompleteView> view_;
};

/// The title, the reason, the defeat background and the defeat sound.
class UILevelFailedMainViewComponent final : public UILevelCompleteViewComponent {
 public:
  void Show() override;

 protected:
  void OnInit() override;

 private:
  Ref<UILevelFailedHierarchy> hierarchy_;
};

/// Continues the level for a rewarded ad or a ticket, from a campaign progress on.
class UILevelFailedContinueViewComponent final : public UILevelCompleteViewComponent {
 public:
  ~UILevelFailedContinueViewComponent() override;
  bool IsContinueEnabled() const;

 protected:
  void OnInit() override;

 private:
  void ContinueLevel();

  Ref<UILevelFailedHierarchy> hierarchy_;
  std::unique_ptr<TicketsRewardedButton> button_;
};

/// Starts the level again; it pulses while continuing is offered.
class UILevelFailedRestartViewComponent final : public UILevelCompleteViewComponent {
 public:
  void Show() override;

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  void HandleRestart();

  Ref<UILevelFailedHierarchy> hierarchy_;
  Ref<engine::Tween> restartButtonTween_;
  bool registered_ = false;
};

/// Leaves a contract for the campaign.
class UILevelFailedBackViewComponent final : public UILevelCompleteViewComponent {
 public:
  void Show() override;

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  void BackButtonHandler();

  Ref<UILevelCompleteBackHierarchy> hierarchy_;
};

}  // namespace zavudu
