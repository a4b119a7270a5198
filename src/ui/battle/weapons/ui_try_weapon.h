#pragma once

#include <memory>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class RawImage;
}

namespace zavudu {

class CloseButtonController;
class InventoryItemModel;
class TicketsRewardedButton;
class UIDragPanel;
class UIInventorySnapshotRotationPanelController;
struct CloseButtonHierarchy;
struct InventoryItemSnapshotArgs;
struct TicketsRewardedButtonHierarchy;

struct UITryWeaponHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  /// For a background effect; the window does not touch it.
  Ref<engine::SceneObject> backgroundFXAnchor;
  Ref<TicketsRewardedButtonHierarchy> tryButton;
  Ref<CloseButtonHierarchy> declineButton;
  Ref<engine::Text> declineLabel;
  Ref<engine::RawImage> weaponArt;
  Ref<UIDragPanel> dragPanel;
};

/// Offers a stronger weapon for one level ("TRY_WEAPON"), as a live preview that a drag turns, for
/// a rewarded ad ("try_weapon") or a ticket. Trying equips it and closes the window; declining
/// closes it. Either answer is kept for the level index, so that a restart does not ask again.
class UITryWeaponController final : public UIElementControllerOf<UITryWeaponHierarchy> {
 public:
  /// The windows row of the window.
  static constexpr int32_t kWindow = 5;

  UITryWeaponController();
  ~UITryWeaponController() override;

  std::string ElementId() const override;

 protected:
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopPreview();
  void HandleUpdate();
  void HandleTry();
  void HandleDecline();
  void Close();
  int32_t LevelIndex() const;

  InventoryItemModel* specialItem_ = nullptr;
  Ref<TicketsRewardedButton> rewardedButton_;
  Ref<CloseButtonController> declineButton_;
  std::shared_ptr<InventoryItemSnapshotArgs> liveSnapshot_;
  std::unique_ptr<UIInventorySnapshotRotationPanelController> rotationPanelController_;
};

}  // namespace zavudu
