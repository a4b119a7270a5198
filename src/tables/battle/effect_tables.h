#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// A visual effect with its sound. Without a bundle it is the sound alone.
struct EffectsEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<AnchorsEntry> Anchor;
  /// The effect also takes the scale of its anchor.
  Flag Inheritor;
  ContentLink<MomentsEntry> Moment;
  float Scale = 0;
  ContentLink<SoundGroupsEntry> SoundGroup;
  /// Set under a developer switch: mobs leave the effect out.
  mutable bool debugSkip = false;
};

/// When an effect plays. Code names a moment by its tech title.
struct MomentsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  std::string TechTitle;
};

/// The effect of a projectile on a surface.
struct CollisionFxEntry : ContentItem {
  static const TableSchema& Schema();

  /// A `NullableBoolInt`: 1 only on a boss, 2 never on a boss, otherwise always.
  int32_t Boss = 0;
  ContentLink<EffectsEntry> Fx;
  ContentLink<MomentsEntry> Moment;
  ContentLink<ProjectileTypeEntry> Projectile;
  ContentLink<SurfaceTypeEntry> Surface;
};

/// For hits that carry no projectile or surface. Only row 1 is read.
struct CollisionFxSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<ProjectileTypeEntry> DefaultProjectile;
  ContentLink<SurfaceTypeEntry> DefaultSurface;
};

struct ProjectileTypeEntry : ContentItem {
  static const TableSchema& Schema();

  std::string TechTitle;
  std::string Title;
};

struct SurfaceTypeEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  std::string TechTitle;
};

}  // namespace zavudu
