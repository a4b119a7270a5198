/*
 * Indexes the collision rows once and then, for each hit event, plays the effects listed for its
 * projectile, surface and moment. Initialize comes first, since it builds the map, the default
 * moment and the subscription. The hit itself arrives in the static fields of the event, which the
 * helpers read directly and HandleCollision clears at the end.
 */
#include "animation/effects/collision_fx_controller.h"

#include "animation/effects/collision_fx_event.h"
#include "animation/effects/fx_manager.h"
#include "animation/effects/surface_object.h"
#include "content/store/content.h"
#include "core/storage/nullable_bool_int.h"
#include "tables/battle/effect_tables.h"

namespace zavudu {
namespace {

using Hit = CollisionFxEvent;

// The exact hit point wins. Without one the place comes from the source: the effect's anchor on
// it, then its transform, then the world's origin.
engine::Vec3 PositionFor(const FXController& effect) {
  if (Hit::position) return *Hit::position;
  const auto* surface = dynamic_cast<const ISurfaceObject*>(Hit::source.Get());
  if (!surface) return {};
  const engine::SceneObject* place =
      effect.HasAnchor() ? surface->GetAnchor(effect.AnchorName()) : nullptr;
  if (!place) place = surface->GetTransform();
  return place ? place->Position() : engine::Vec3();
}

}  // namespace

void CollisionFxController::Initialize() {
  settings_ = context->content->GetSettings<CollisionFxSettingsEntry>();
  for (const RowRef<CollisionFxEntry>& row : context->content->GetMap<CollisionFxEntry>()) {
    if (!row->Fx) continue;
    // Several rows may share one key, so each key holds a list.
    map_.GetOrSet(row->Projectile.Id(), row->Surface.Id(), row->Moment.Id(), [] { return Rows(); })
        .push_back(row);
    if (FxDeveloperSettings::disabledLogicFx) row->Fx->debugSkip = true;
  }
  defaultMoment_ = FindMomentId(SurfaceFxMoments::Collision, 0);
  fxManager_ = GetSharedObject<FXManager>();
  AddDisposable(context->events.Subscribe<Hit>(this, &CollisionFxController::HandleCollision));
}

void CollisionFxController::HandleCollision() {
  const bool enabled = CollisionsEnabled && !FxDeveloperSettings::disabledCollisions;
  if (const Rows* rows = enabled ? FindRows() : nullptr) {
    for (const RowRef<CollisionFxEntry>& row : *rows) {
      // A row without a Boss value takes the hit's own flag and so matches both kinds of hit.
      if (NullableBoolInt::Convert(row->Boss).value_or(Hit::boss) != Hit::boss) continue;
      if (FXController* effect = fxManager_->TryGetFX(row->Fx.Id())) {
        effect->PlayParticle(PositionFor(*effect), kNoRotation, {}, {}, Hit::source.Get());
      }
    }
  }
  // Runs even when collisions are off or no row was found, so nothing of this hit carries over
  // into the next.
  Hit::Clear();
}

const CollisionFxController::Rows* CollisionFxController::FindRows() {
  int32_t projectile = Hit::projectile.value_or(0);
  int32_t surface = Hit::surface.value_or(0);
  // An id of 0 counts as missing, just like an empty one.
  if (projectile == 0 && settings_) projectile = settings_->DefaultProjectile.Id();
  if (surface == 0 && settings_) surface = settings_->DefaultSurface.Id();
  const int32_t moment =
      Hit::moment.Id ? Hit::moment.Id : FindMomentId(Hit::moment.code, defaultMoment_);
  return map_.TryGetValue(projectile, surface, moment);
}

int32_t CollisionFxController::FindMomentId(const std::string& techTitle, int32_t fallback) const {
  const auto row = context->content->TryGet<MomentsEntry>(techTitle);
  return row ? row->Id : fallback;
}

}  // namespace zavudu
