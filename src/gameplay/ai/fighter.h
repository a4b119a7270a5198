#pragma once

#include "core/context/context_instance.h"
#include "core/ownership.h"
#include "engine/math/vector.h"

namespace zavudu {

class FightersTeam;
class MobController;

/// One mob that fights: where it is, whom it aims at and whether it can be hurt now.
class Fighter : public virtual Tracked, public virtual IContextInstance {
 public:
  explicit Fighter(MobController& mob) : mob_(mob) {}

  void Init(Ref<Context> owner) override;
  virtual bool InCover() const;
  /// The head, else the view object, else the spawn point.
  virtual engine::Vec3 GetPosition() const;
  /// False in cover; true without a team; else as the team allows.
  bool CanBeDamaged(const MobController* source) const;

  MobController& Mob() const { return mob_; }

  Ref<FightersTeam> team;
  /// The first-person player: always where the camera is.
  bool alwaysAiming = false;
  /// The current target.
  Ref<Fighter> Enemy;
  /// The AI's "isSafe" reader; none for a mob that never takes cover.
  Delegate<bool()> InCoverGetter;
  /// The mob's `HeroAggroProb`, 0..1.
  float heroAggroProb = 0;

 protected:
  virtual void OnInit() {}

  Ref<Context> context_;

 private:
  MobController& mob_;
};

/// A mob that hits through any safe timer.
bool CanBeDamagedBy(const MobController& target, const MobController* source);

}  // namespace zavudu
