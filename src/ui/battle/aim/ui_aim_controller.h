#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/events/subscription.h"
#include "core/input/input_event_broadcaster.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui/battle/aim/ui_aim_base_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class ActionsBusButton;
class AutoAiming;
class AutoRaycaster;
class InteractiveSprite;
class ShootingController;
class WinLoseStatusTracker;
struct InteractiveSpriteEntry;

struct UIAimHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// The dark surround of the scope.
  Ref<engine::UiImage> darker;
  Ref<engine::Button> aimCancelButton;
  /// The warning that the level's boss is getting away, which the enemy list gives out of the
  /// scope.
  Ref<engine::SceneObject> bossLeaving;
};

/// "AIM_VIEW": the scope overlay. It follows the sight of the weapon in hand, which the shooting
/// code announces with `AimSightSetEvent`, unless the level holds a sight of its own, and hands it
/// on to the crosshair, the aim button and the ammo display. Each frame it drives the sight's
/// sprites from the zoom, the weapon's charge, the aim ray and the auto-aim target. The escape key
/// or the cancel button lowers the scope.
class UIAimController final : public UIAimBaseController {
 public:
  explicit UIAimController(UIAimHierarchy& hierarchy);
  ~UIAimController() override;

  /// Replaces the whole overlay with that of `sight`, hands the sight on to the crosshair, the aim
  /// button and the ammo display, and sets the level's auto-shooting and auto-aiming from it.
  void SetAimMode(const RowRef<AimSightEntry>& sight) override;
  /// Applies `sight` and keeps it for the rest of the level: the sights of the weapons taken up
  /// later leave the scope as it is, and only hand the held sight on again, so that the ammo
  /// display counts the weapon the player now holds.
  void HoldSight(const RowRef<AimSightEntry>& sight);
  /// After every shot: relative reactions go on from where the shot found them.
  void Shoot();
  /// Pixels from the screen's centre through which the shot goes; (0, 0) without auto-aim.
  engine::Vec2 AutoAimPoint() const;

  const std::vector<std::unique_ptr<InteractiveSprite>>& Sprites() const { return sprites_; }
  Ref<AutoAiming> AutoAimingService() const { return autoAiming_; }

  /// The sight's own auto-aim speed, or else that of its first auto-aim reaction with a duration.
  static float GetAutoAimSpeed(const AimSightEntry& sight);

 protected:
  void OnSetContext() override;
  void OnSetAimMode() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  void FollowShootingSight();
  /// Hands the sight on again on the player's stats, now and whenever they are collected anew.
  void FollowPlayerStats();
  void RaiseOverScreens(bool raised);
  /// Gives the screens the world's panels back once the scope is down and the view has zoomed
  /// back out, and keeps them away until then: the frame that lowers the scope still shows the
  /// scope's zoom, through which a panel would fill the screen.
  void ShowWorldPanelsOnceOut();
  /// The current sight to the crosshair, the aim button and the ammo display, in that order.
  void HandOnAll();
  void HandOn(const char* elementId);
  void ApplyMask();
  void HandleMask();
  void FitMask();
  /// Tells the engine where the hit numbers show over the screen: through the mask's lens while
  /// the scope is up with one, over all of the screen otherwise.
  void FollowLens();
  void AddSprites();
  void AddSprite(const InteractiveSpriteEntry& row, int32_t copyIndex);
  float Charge() const;
  void Clear();
  void AimCancelClickHandler();
  /// The scope is up and `touch` slid onto its usable cancel button from elsewhere, as one finger
  /// must from the aim button. A press that began on the button is left to its own tap.
  bool SlidOntoCancel(const InputInstance& touch) const;
  /// A finger that slid onto the cancel button turns the view no further while it is there.
  void HoldTurnOverButton();
  /// A finger that slid onto the cancel button is no press of the button's own, which would show
  /// nothing of it: the button takes the look of a press while the finger is there, as under a
  /// tap, so that the player sees that a lift there lowers the scope. Changes the look only when
  /// `over` changes, and so leaves a tap's own press alone.
  void ShowCancelPressed(bool over);
  /// A finger that slid onto the cancel button and lifts there lowers the scope as a tap on the
  /// button does, before the lift can fire, with the view back where the finger last rested.
  void CancelOnLiftOverButton(InputEventBroadcaster&, const InputEventArgs& args);
  /// Leaves the scope on the back key, at once or when a shot's hold on it ends.
  void LeaveOnBackKey();
  void ShowBossWarning();

  Ref<UIAimHierarchy> hierarchy_;
  /// The level's own sight, which the weapon's does not replace; none in most levels.
  RowRef<AimSightEntry> heldSight_;
  /// In creation order; each is also one of the element's disposables.
  std::vector<std::unique_ptr<InteractiveSprite>> sprites_;
  /// None while the sight has no auto-aim.
  Ref<AutoAiming> autoAiming_;
  Ref<AutoRaycaster> autoRaycaster_;
  InteractiveSprite* autoAimPointSprite_ = nullptr;
  Ref<ShootingController> shootingController_;
  Ref<WinLoseStatusTracker> winLoseStatusTracker_;
  /// The darker image's sprite from before the sight's mask.
  std::optional<engine::Asset<engine::Sprite>> backup_;
  /// The darker's scale as authored, for a phone held upright.
  engine::Vec3 authoredScale_{1.0f};
  /// Whether the scope is up, and with it the hit numbers over the screens.
  bool raised_ = false;
  /// The back key was pressed in the scope while a shot held it up: the scope is left when the
  /// hold ends.
  bool leaveAfterLock_ = false;
  /// The cancel button shows the press of a finger that slid onto it.
  bool cancelShownPressed_ = false;
  Subscription sightSet_;
  Subscription playerLoaded_;
  /// On the player's own mob, from his load on.
  Subscription statsCollected_;
  Subscription shot_;
  Subscription lifted_;
  Subscription moved_;
  /// Each frame from the scope's lowering until the view has zoomed back out.
  Subscription zoomingOut_;
  /// The cancel button's registration with the actions bus, which judges its locks.
  Ref<ActionsBusButton> cancel_;
};

}  // namespace zavudu
