#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace zavudu {

/// On a window that asks over the screen, such as a level's restart or options window: while one
/// is shown, the passing panels marked `UIGivesWayToDialogs` are not drawn.
class UIDialog final : public engine::Component {
 public:
  /// Whether any dialog is shown now.
  static bool AnyShown() { return !shown_.empty(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline std::vector<const UIDialog*> shown_;
};

/// On a panel that passes, such as a wave's hint or its stage banner: neither it nor anything under
/// it is drawn while a `UIDialog` is shown, where it peeked out round the dialog's card and title,
/// and it shows again as the dialog goes.
class UIGivesWayToDialogs final : public engine::Widget {
 public:
  bool GivingWay() const { return UIDialog::AnyShown(); }
  void Restyle(engine::PaintState& state) const override;
};

}  // namespace zavudu
