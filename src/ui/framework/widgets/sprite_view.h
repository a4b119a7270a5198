#pragma once

#include <memory>
#include <optional>

#include "core/context/context.h"
#include "core/context/disposable_list.h"
#include "core/scene/scene_object_activator.h"
#include "tables/ui/sprite_rect_entry.h"

namespace engine {
class RectTransform;
class UiImage;
}  // namespace engine

namespace zavudu {

/// An image placed, tinted, sized and sliced as a sprite-placement row says, on an object of its
/// own under a container. Disposing it destroys the object.
class SpriteView : public DisposableList {
 public:
  /// The object is named after the row's admin title, or "InteractiveSprite" and the id. Texts
  /// that do not parse place the image at the container's origin, unturned and at scale zero.
  SpriteView(const Ref<Context>& context, engine::SceneObject& container,
             const ISpriteRectEntry& entry);
  ~SpriteView() override;

  /// With four numbers in the row's slice text, a sliced copy of the sprite with those borders;
  /// then the row's size, or the sprite's own without one.
  void ApplySlice();

  std::optional<SceneObjectActivator> sceneObject;
  Ref<engine::RectTransform> transform;
  Ref<engine::UiImage> image;
  const ISpriteRectEntry& entry;

 protected:
  void OnDispose() override;
};

}  // namespace zavudu
