#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "ui/battle/aim/ui_aim_base_controller.h"

namespace zavudu {

struct UIAimButtonHierarchy;

/// "AIM_BUTTON": the hold button that raises the scope. Each sight may bring its own icon.
class UIAimButtonController final : public UIAimBaseController {
 public:
  explicit UIAimButtonController(UIAimButtonHierarchy& hierarchy);

 protected:
  void OnSetAimMode() override;
  void OnEnable() override;

 private:
  void HandleDown();
  /// Unseen while the scope is up, whole otherwise.
  void HandleAimChanged();
  /// In a window wider than tall the button moves up from the bottom, to leave a finger that holds
  /// it room to drag down through the scope; in a portrait window it stays where its template puts
  /// it. Its template stands it in the middle of the width in every window.
  void KeepRoomToDrag();

  Ref<UIAimButtonHierarchy> hierarchy_;
  /// The button's place as its template gives it, read before the first move.
  std::optional<engine::Vec2> templateOffset_;
};

}  // namespace zavudu
