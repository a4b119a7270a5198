#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/images/sprite.h"
#include "engine/models/animation_clip.h"

namespace engine {

/// A flat figure: bones in the xy plane, sprites on them, and named animations. docs/world.md has
/// the file's form.
struct SkeletonData {
  static constexpr std::string_view kEndings = ".skeleton.json";
  static Asset<SkeletonData> Decode(const AssetFile& file);

  struct Bone {
    void Fields(FieldList& fields);

    std::string name;
    /// An earlier bone; empty for one on the figure's object.
    std::string parent;
    Vec2 position;
    /// Degrees, anticlockwise.
    float rotation = 0;
    Vec2 scale{1};
  };
  /// Later slots are drawn over earlier ones.
  struct Slot {
    void Fields(FieldList& fields);

    std::string bone;
    Asset<Sprite> sprite;
    Color color;
    /// Of the sprite's centre, on the bone.
    Vec2 position;
    std::optional<Vec2> size;
  };

  /// Null when there is none of that name.
  Asset<AnimationClip> FindAnimation(std::string_view name) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  /// In the file's order.
  std::vector<Asset<AnimationClip>> animations;
};

}  // namespace engine
