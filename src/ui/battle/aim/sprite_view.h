#pragma once

#include "core/context/disposable_list.h"
#include "core/ownership.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class SceneObject;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;
struct ISpriteRectEntry;

/// "x;y;z" read part by part; a part may end in "f" and use "," as its decimal mark. Reading stops
/// at the first missing or unreadable part, leaving the rest 0.
engine::Vec3 ParseVectorText(std::string_view text);

/// An image placed from a sprite placement row under `container`: named after the row's admin title
/// (or "InteractiveSprite" and the id), tinted, moved, turned and scaled from its texts, with the
/// row's sprite and then its size. Disposing it destroys the object.
class SpriteView final : public DisposableList {
 public:
  SpriteView(Context& context, engine::SceneObject& container, const ISpriteRectEntry& row);

  engine::UiImage& Image() const { return *image_; }
  engine::RectTransform& Rect() const;

 protected:
  void OnDispose() override;

 private:
  void ApplySize();

  Ref<engine::SceneObject> object_;
  Ref<engine::UiImage> image_;
  engine::Vec2 size_{0, 0};
};

}  // namespace zavudu
