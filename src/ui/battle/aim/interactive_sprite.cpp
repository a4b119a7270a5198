/*
 * Builds one scope image and the reactions that animate it, then routes trigger values to them.
 * The constructor places the view, turns it for its copy, and only then makes the reactions, which
 * record the transform they start from. A frame begins with the three-number TryReact, which
 * clears the marks in valuesChanged_; later one-trigger calls add to the same marks.
 */
#include "ui/battle/aim/interactive_sprite.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/ui_image.h"
#include "tables/battle/aim_sight_tables.h"
#include "ui/framework/widgets/sprite_view.h"

namespace zavudu {

InteractiveSprite::InteractiveSprite(Context& context, engine::SceneObject& container,
                                     const InteractiveSpriteEntry& row, int32_t copyIndex) {
  view_ = std::make_unique<SpriteView>(context, container, row);
  engine::SceneObject& object = view_->image->Object();
  // With RepeatRotation 90, copy 2 is turned by 180: a sprite 10 right of the centre lands 10 left
  // of it.
  const float copyAngle = row.RepeatRotation * static_cast<float>(copyIndex);
  if (copyIndex != 0) {
    // Turned about the container's centre, in the screen's plane.
    const engine::Quat turn = engine::AngleAxis(copyAngle, {0, 0, 1});
    const engine::Vec3 centre = container.Position();
    object.SetPositionAndRotation(centre + turn * (object.Position() - centre),
                                  turn * object.Rotation());
  }
  for (const RowRef<SpriteReactionEntry>& reactionRow : row.SpriteReaction) {
    if (!reactionRow) continue;
    auto reaction = SpriteReactionFactory::Get(context, *reactionRow, *view_->image, copyAngle);
    const int32_t kind = reaction->GetValueType();
    if (reactionRow->Trigger == Trigger::AUTO_AIM && kind == ValueType::POSITION) hasAutoAim = true;
    reactions_[reactionRow->Trigger][kind].push_back(std::move(reaction));
  }
  // Stable, so reactions that compare equal keep the order in which the row lists them.
  for (auto& [trigger, kinds] : reactions_)
    for (auto& [kind, list] : kinds)
      std::ranges::stable_sort(list,
                               [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

InteractiveSprite::~InteractiveSprite() = default;

engine::UiImage& InteractiveSprite::image() const { return *view_->image; }

void InteractiveSprite::TryReact(float raycast, float charge, float zoom) {
  valuesChanged_.fill(false);
  TryReact(Trigger::RAYCAST, raycast);
  TryReact(Trigger::CHARGE, charge);
  TryReact(Trigger::ZOOM, zoom);
}

void InteractiveSprite::TryReact(int32_t trigger, engine::Vec3 value) {
  const auto found = reactions_.find(trigger);
  if (found == reactions_.end()) return;
  for (auto& [kind, list] : found->second) {
    // The range check also guards the index into valuesChanged_.
    if (kind < 0 || kind >= ValueType::TOTAL_COUNT || valuesChanged_[kind]) continue;
    for (const auto& reaction : list) {
      // A reaction that refuses, for instance because its value is unchanged, leaves the kind free
      // for the next in the list or for a later trigger.
      if (!reaction->TryHandle(value)) continue;
      // An unknown reaction never handles anything, so kind 0 is never marked.
      valuesChanged_[kind] = true;
      break;
    }
  }
}

void InteractiveSprite::Fix() {
  for (auto& [trigger, kinds] : reactions_)
    for (auto& [kind, list] : kinds)
      for (const auto& reaction : list) reaction->TrySaveTransform();
}

void InteractiveSprite::Reset(bool enabled) {
  for (auto& [trigger, kinds] : reactions_)
    for (auto& [kind, list] : kinds)
      for (const auto& reaction : list) reaction->Reset(enabled);
}

void InteractiveSprite::SetNativeSize() { view_->image->SetNativeSize(); }

void InteractiveSprite::OnDispose() {
  // Reactions go first, since a running tween still acts on the object that the view destroys.
  for (auto& [trigger, kinds] : reactions_)
    for (auto& [kind, list] : kinds)
      for (const auto& reaction : list) reaction->Dispose();
  reactions_.clear();
  if (view_) view_->Dispose();
}

}  // namespace zavudu
