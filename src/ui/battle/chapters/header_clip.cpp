#include "ui/battle/chapters/header_clip.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {
namespace {

constexpr const char* kClip = "HeaderClip";
constexpr const char* kFrame = "HeaderFrame";

/// The clip under `parent` that holds a frame as large as `parent`.
engine::SceneObject& MakeClip(engine::SceneObject& parent, engine::SceneObject& header) {
  engine::SceneObject& clip = engine::SceneObject::Create(kClip, &parent);
  clip.SetLayer(header.Layer());
  clip.SetSiblingIndex(header.SiblingIndex());
  engine::RectTransform::Of(clip).FillParent();
  clip.AddComponent<engine::Mask>();
  engine::SceneObject& frame = engine::SceneObject::Create(kFrame, &clip);
  frame.SetLayer(header.Layer());
  engine::RectTransform::Of(frame).FillParent();
  header.SetParent(&frame);
  return clip;
}

/// Lowers the clip's top by `cut` in its parent's units, and raises the frame's as much, so that
/// the frame still covers the clip's parent.
void Cut(engine::SceneObject& clip, float cut) {
  engine::RectTransform& rect = engine::RectTransform::Of(clip);
  rect.SetSizeDelta({0, -cut});
  rect.SetAnchoredPosition({0, -cut / 2});
  engine::RectTransform& frame = engine::RectTransform::Of(clip.Child(0));
  frame.SetSizeDelta({0, cut});
  frame.SetAnchoredPosition({0, cut / 2});
}

}  // namespace

void ClipAboveItsPlace(engine::RectTransform& header, engine::Vec2 toRest) {
  engine::SceneObject* parent = header.Object().Parent();
  if (!parent) return;
  engine::SceneObject* clip = nullptr;
  if (parent->Name() == kFrame && parent->Parent() && parent->Parent()->Name() == kClip)
    clip = parent->Parent();
  else
    clip = &MakeClip(*parent, header.Object());
  engine::SceneObject* above = clip->Parent();
  const engine::RectTransform& outer = engine::RectTransform::Of(*above);
  const engine::Rect box = outer.WorldRect();
  if (box.height <= 0 || outer.Height() <= 0) return;
  const float perUnit = box.height / outer.Height();
  const float restTop = header.WorldRect().Max().y + toRest.y * perUnit;
  const float cut = (box.Max().y - restTop) / perUnit;
  Cut(*clip, cut > 0 ? cut : 0);
}

}  // namespace zavudu
