#pragma once

#include <optional>
#include <string>

#include "core/context/context.h"
#include "engine/physics/physics.h"

namespace zavudu {

/// A row of "moments" by id or by tech title; with neither, the default moment.
struct MomentKey {
  MomentKey(int32_t id = 0) : Id(id) {}
  MomentKey(std::string code) : code(std::move(code)) {}
  MomentKey(const char* code) : code(code) {}

  int32_t Id = 0;
  std::string code;
};

/// Something was hit. It is raised up and down the context tree, and its fields hold only until the
/// `CollisionFxController` has handled it.
struct CollisionFxEvent : GlobalEvent {
  /// `hitObject` is an `ISurfaceObject`, or a component or scene object on or below one; anything
  /// else has no surface.
  static void Invoke(Context& context, std::optional<int32_t> projectileId,
                     const Tracked& hitObject, std::optional<engine::Vec3> hitPosition = {},
                     MomentKey hitMoment = {});
  static void Invoke(Context& context, std::optional<int32_t> projectileId,
                     std::optional<int32_t> surfaceId, std::optional<engine::Vec3> hitPosition,
                     MomentKey hitMoment = {});
  static void Invoke(Context& context, int32_t projectileId, const engine::RaycastHit& hit);
  static void Clear();

  static inline std::optional<engine::Vec3> position;
  static inline std::optional<int32_t> surface;
  static inline std::optional<int32_t> projectile;
  static inline bool boss = false;
  static inline MomentKey moment;
  /// The surface object, if one was found, and otherwise what was hit.
  static inline Ref<const Tracked> source;
};

}  // namespace zavudu
