/*
 * Holds the references to the album's widgets and has no logic of its own. The engine types are
 * only forward-declared, so code that reaches into a widget through one of these references must
 * include that widget's own header.
 */
#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class CanvasGroup;
class SceneObject;
class Slider;
class Text;
class UiImage;
}  // namespace engine

namespace zavudu {

/// The parts of the city album.
struct UICityAlbumHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::UiImage> topCard;
  Ref<engine::UiImage> bottomCard;
  Ref<engine::UiImage> animatedCard;
  Ref<engine::UiImage> topCardFader;
  Ref<engine::CanvasGroup> infoGroup;
  Ref<engine::SceneObject> question;
  Ref<engine::Button> leftButton;
  Ref<engine::Button> rightButton;
  Ref<engine::Button> backgroundButton;
  /// Labelled, with a canvas group.
  Ref<engine::Button> closeButton;
  Ref<engine::Slider> progressSlider;
  Ref<engine::Text> progressLabel;
  Ref<engine::Text> cityNumber;
  Ref<engine::Text> futureUpdateLabel;
};

}  // namespace zavudu
