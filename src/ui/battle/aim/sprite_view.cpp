/*
 * Builds a UI image from a placement row: parses the row's texts into a transform, then lets the
 * icon manager assign the sprite. Size is applied up front when the row gives one, and again
 * through ApplySize, the callback passed with the icon request.
 */
#include "ui/battle/aim/sprite_view.h"

#include <string>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"
#include "tables/ui/sprite_rect_entry.h"

namespace zavudu {
namespace {

// The order matters: the comma becomes a dot before the missing zero is filled in, so ",5f" goes
// to ".5" and then "0.5", and "-.25" to "-0.25".
std::optional<float> ReadPart(std::string part) {
  if (!part.empty() && (part.back() == 'f' || part.back() == 'F')) part.pop_back();
  for (char& c : part)
    if (c == ',') c = '.';
  if (!part.empty() && part.front() == '.') part.insert(part.begin(), '0');
  if (part.size() > 1 && part[0] == '-' && part[1] == '.') part.insert(1, "0");
  return TryParseFloat(part);
}

}  // namespace

engine::Vec3 ParseVectorText(std::string_view text) {
  engine::Vec3 vector(0);
  if (text.empty()) return vector;
  const std::vector<std::string> parts = Split(text, ';');
  for (size_t i = 0; i < 3 && i < parts.size(); ++i) {
    const std::optional<float> value = ReadPart(parts[i]);
    // "1;x;3" stops here with (1, 0, 0), and a fourth part is never read.
    if (!value) break;
    vector[static_cast<int>(i)] = *value;
  }
  return vector;
}

SpriteView::SpriteView(Context& context, engine::SceneObject& container,
                       const ISpriteRectEntry& row) {
  const std::string name =
      row.AdminTitle.empty() ? "InteractiveSprite" + std::to_string(row.Id) : row.AdminTitle;
  engine::SceneObject& object = engine::SceneObject::Create(name, &container);
  object_ = object;
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  image_ = object.AddComponent<engine::UiImage>();
  if (!row.Color.empty()) image_->SetColor(ColorUtils::HexToColor(row.Color));
  object.SetLocalPosition(ParseVectorText(row.Position));
  object.SetLocalEuler(ParseVectorText(row.Rotation));
  const engine::Vec3 scale = ParseVectorText(row.Scale);
  // An empty text means full size, not the zero vector that parsing gives; "2" alone gives (2, 0,
  // 0).
  object.SetLocalScale(row.Scale.empty() ? engine::Vec3(1) : scale);
  if (!row.Pivot.empty()) rect.SetPivot(engine::Vec2(ParseVectorText(row.Pivot)));
  size_ = engine::Vec2(ParseVectorText(row.Size));
  if (size_.x > 0 && size_.y > 0) rect.SetSize(size_);
  const Ref<IconsManager> icons = context.TryGetSharedObject<IconsManager>();
  if (row.Sprite && icons) icons->AssignIcon(row.Sprite, *image_, {this, &SpriteView::ApplySize});
}

engine::RectTransform& SpriteView::Rect() const { return engine::RectTransform::Of(*object_); }

void SpriteView::ApplySize() {
  if (!image_) return;
  // Both sides must be positive: "100;0" counts as no size and takes the sprite's native one.
  if (size_.x > 0 && size_.y > 0)
    Rect().SetSize(size_);
  else
    image_->SetNativeSize();
}

void SpriteView::OnDispose() {
  if (object_) object_->Destroy();
}

}  // namespace zavudu
