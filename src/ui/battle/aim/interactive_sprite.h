#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/context/disposable_list.h"
#include "engine/math/vector.h"
#include "ui/battle/aim/sprite_reaction.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;
class SpriteView;
struct InteractiveSpriteEntry;

/// One image of the scope, made from an "interactive_sprite" row, and its reactions filed by
/// trigger and value kind. Within a frame each value kind changes once: the first trigger that
/// moves it wins.
class InteractiveSprite final : public DisposableList {
 public:
  /// `copyIndex`: which copy of the row this is; copies turn about the container by the row's
  /// "repeat_rotation" each.
  InteractiveSprite(Context& context, engine::SceneObject& container,
                    const InteractiveSpriteEntry& row, int32_t copyIndex);
  ~InteractiveSprite() override;

  /// The frame's drive: clears the marks, then RAYCAST, CHARGE and ZOOM in this order.
  void TryReact(float raycast, float charge, float zoom);
  /// One trigger; regular reactions read x only.
  void TryReact(int32_t trigger, engine::Vec3 value);
  void TryReact(int32_t trigger, float value) { TryReact(trigger, engine::Vec3(value, 0, 0)); }
  /// After a shot: relative reactions go on from here.
  void Fix();
  void Reset(bool enabled);
  void SetNativeSize();

  engine::UiImage& image() const;
  /// A reaction moves the sprite to the auto-aim target.
  bool hasAutoAim = false;

 protected:
  void OnDispose() override;

 private:
  using Reactions = std::vector<std::unique_ptr<SpriteReaction>>;

  std::array<bool, ValueType::TOTAL_COUNT> valuesChanged_{};
  std::unique_ptr<SpriteView> view_;
  /// By trigger, then by value kind, each list in row order.
  std::map<int32_t, std::map<int32_t, Reactions>> reactions_;
};

}  // namespace zavudu
