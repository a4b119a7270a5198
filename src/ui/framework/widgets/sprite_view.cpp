/*
 * Builds a scene object with an image from a placement row, then finishes its borders and size
 * once the icon has been assigned. The constructor places the object and hands ApplySlice to the
 * icons manager as a callback. The view keeps a reference to the row, not a copy, so the row must
 * outlive it.
 */
#include "ui/framework/widgets/sprite_view.h"

#include "assets/sprites/icons_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

using namespace Vector3Utils;

std::string ObjectName(const ISpriteRectEntry& entry) {
  return entry.AdminTitle.empty() ? Format("InteractiveSprite{0}", entry.Id) : entry.AdminTitle;
}

}  // namespace

SpriteView::SpriteView(const Ref<Context>& context, engine::SceneObject& container,
                       const ISpriteRectEntry& entry)
    : entry(entry) {
  engine::SceneObject& object = engine::SceneObject::Create(ObjectName(entry), &container);
  sceneObject.emplace(object, true);
  sceneObject->SetActive(true);
  transform = engine::RectTransform::Of(object);
  image = object.AddComponent<engine::UiImage>();
  if (!entry.Color.empty()) image->SetColor(ColorUtils::HexToColor(entry.Color));
  object.SetLocalEuler(SafeParse3(entry.Rotation));
  object.SetLocalPosition(SafeParse3(entry.Position));
  object.SetLocalScale(SafeParse3(entry.Scale));
  // The pivot, like the image and transform, is set before the icon is requested, so ApplySlice
  // finds the object complete whenever it is called.
  transform->SetPivot(SafeParse2(entry.Pivot));
  context->GetSharedObject<IconsManager>()->AssignIcon(entry.Sprite, *image,
                                                       {this, &SpriteView::ApplySlice});
}

SpriteView::~SpriteView() = default;

void SpriteView::ApplySlice() {
  Vec4 border;
  const std::shared_ptr<const engine::Sprite>& sprite = image->GetSprite();
  // Without a sprite, or with fewer than four parts in the slice text, the sprite stays as
  // assigned and only the size is applied.
  if (sprite && TryParse4(entry.Slice, border) &&
      Split(entry.Slice, PARSE_SPLIT_CHAR).size() >= 4) {
    // The assigned sprite is shared and const, so the borders go on a copy and other holders of it
    // are unaffected.
    auto sliced = std::make_shared<engine::Sprite>(*sprite);
    sliced->border = border;
    image->SetSprite(std::move(sliced));
    image->SetScaling(engine::ImageScaling::Stretch);
  }
  if (entry.Size.empty()) return image->SetNativeSize();
  transform->SetSize(SafeParse2(entry.Size));
}

void SpriteView::OnDispose() {
  if (sceneObject) sceneObject->Dispose();
}

}  // namespace zavudu
