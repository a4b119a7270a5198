/*
 * Answers where a fighter is and whether a hit may land on it now, deferring to the safe time its
 * team shares once cover is ruled out.
 */
#include "gameplay/ai/fighter.h"

#include "gameplay/ai/fighters_team.h"
#include "gameplay/mobs/mob_controller.h"

namespace zavudu {

void Fighter::Init(Ref<Context> owner) {
  context_ = std::move(owner);
  OnInit();
}

bool Fighter::InCover() const { return InCoverGetter && InCoverGetter(); }

engine::Vec3 Fighter::GetPosition() const {
  if (mob_.Head) return mob_.Head->Position();
  if (engine::SceneObject* view = mob_.Instance()) return view->Position();
  if (mob_.SpawnPoint()) return mob_.SpawnPoint()->Position();
  return engine::Vec3(0);
}

// Call this once per hit: a yes from the team starts its safe time, which a hit stopped by cover
// must not do.
bool Fighter::CanBeDamaged(const MobController* source) const {
  if (InCover()) return false;
  if (!team) return true;
  return team->CanBeDamaged(source);
}

bool CanBeDamagedBy(const MobController& target, const MobController* source) {
  // A critter has no fighter: nothing protects it.
  return !target.fighter || target.fighter->CanBeDamaged(source);
}

}  // namespace zavudu
