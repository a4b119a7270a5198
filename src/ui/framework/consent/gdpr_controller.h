#pragma once

#include "core/context/context_instance.h"
#include "core/ownership.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

/// The consent screen: two texts, a check box, and a continue button that works only while the box
/// is ticked.
struct UIGDPRHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> text1;
  Ref<engine::Text> text2;
  Ref<engine::Text> toggleLabel;
  Ref<engine::Toggle> toggle;
  Ref<engine::Text> acceptButtonLabel;
  Ref<engine::Button> acceptButton;
  Ref<engine::UiImage> acceptButtonImage;
  /// The look of the button while it cannot be pressed.
  engine::Asset<engine::Material> grayscaleMaterial;
};

/// Asks once on each device for consent to the data-protection terms, and runs the accept callback
/// once given. Lives in "Permanent"; start-up adds it after the deploy has loaded, and starts the
/// game at once when `Accepted`.
class GDPRController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Stored under "GDPRAccepted"; always true on iOS.
  static bool Accepted();
  static void SetAccepted();

  void SetAcceptCallback(Action callback) { acceptCallback_ = std::move(callback); }
  /// Empty while no screen is shown.
  Ref<UIGDPRHierarchy> Hierarchy() const { return hierarchy_; }

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void ApplyToggle(bool ticked);
  /// Shows a player who taps Continue too early where the box is.
  void PointAtToggle();
  void Continue();

  Ref<UIGDPRHierarchy> hierarchy_;
  Action acceptCallback_;
  Ref<engine::Tween> refusedTween_;
};

}  // namespace zavudu
