#pragma once

#include <string>

#include "content/rows/row_ref.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace zavudu {

class IconsManager;
class PlayerAimingController;
struct AimSightEntry;

/// The elements of the scope that follow the sight of the weapon in hand. The scope overlay
/// ("AIM_VIEW") hands each new sight on to the others; each sight replaces all that the previous
/// one made.
class UIAimBaseController : public UIElementController {
 public:
  using UIElementController::UIElementController;

  /// The base step of every aim element: disposes what the previous sight made, keeps `sight` and
  /// runs `OnSetAimMode`. The scope overlay overrides it with the whole hand-on; it runs this step
  /// on the others by name, `UIAimBaseController::SetAimMode`.
  virtual void SetAimMode(const RowRef<AimSightEntry>& sight);
  /// The sight in use; none before the first.
  const RowRef<AimSightEntry>& Sight() const { return entry_; }

 protected:
  void OnSetContext() override;
  virtual void OnSetAimMode() = 0;

  /// A new image named `name` at the origin of `container`, destroyed with the next sight.
  engine::UiImage& GetImage(const std::string& name);

  Ref<PlayerAimingController> aimingController_;
  Ref<IconsManager> iconsManager_;
  Ref<engine::SceneObject> container;
  /// None before the first sight.
  RowRef<AimSightEntry> entry_;
};

}  // namespace zavudu
