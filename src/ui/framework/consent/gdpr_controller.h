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
  /// Says what to do once Continue was tapped without the box; hidden until then. Optional.
  Ref<engine::Text> refusedHint;
  /// What the box and its label flash in when Continue is tapped without the box.
  engine::Color refusedColor = engine::Color::White();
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
  /// Shows a player who taps Continue too early where the box is, and says what to do.
  void PointAtToggle();
  /// Mixes the box and its label from their own colours (0) to the warning colour (1).
  void Flash(float amount);
  /// The box's plate; null when the box draws none.
  engine::UiImage* BoxImage() const;
  void Continue();

  Ref<UIGDPRHierarchy> hierarchy_;
  Action acceptCallback_;
  Ref<engine::Tween> refusedTween_;
  Ref<engine::Tween> flashTween_;
  /// The colours of the box and its label at rest.
  engine::Color boxColor_;
  engine::Color labelColor_;
};

}  // namespace zavudu
