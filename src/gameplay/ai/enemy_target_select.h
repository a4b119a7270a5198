#pragma once

#include <map>
#include <vector>

#include "core/context/context_instance.h"
#include "foundation/numbers/weight_random_utility.h"
#include "gameplay/mobs/mob_spawn_data.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

class Fighter;
class FightersTeam;
class MobController;
class MobsManager;

/// One candidate of a pick: nearer ones weigh more.
struct PotentialTarget : IReliableWeightable {
  ReliableFloat WeightValue() const override { return weight; }

  ReliableFloat weight;
  Ref<Fighter> fighter;
  float distance = 0;
};

/// Groups the fighters into teams by side and picks each mob's enemy. Made in every level.
class EnemyTargetSelectArtificialGeneralIntelligence : public SharedObjectWithDisposeFlagCheck,
                                                       public ILevelContextObject {
 public:
  struct PickArgs {
    bool startWithBoss = false;
    bool skipIfInCover = false;
  };

  /// Builds the teams over the mobs listed now, then gives each fighter without one an enemy.
  void AssignTeams();
  /// Sets the mob's enemy and its tree's "enemy".
  void AssignEnemy(MobController& mob);
  /// The player for a neutral; none for the dead or when the other side has no fighters.
  MobController* PickEnemy(MobController& mob);
  /// The team that an enemy of this mob belongs to; an Enemy-side mob faces the player's own team.
  FightersTeam* GetOtherTeam(const MobController& mob) const;

  const std::map<MobSide, Ref<FightersTeam>>& Teams() const { return teams_; }

 protected:
  void Initialize() override;

 private:
  void JoinTeam(MobController& mob);
  Ref<FightersTeam> StartTeam(MobSide side);
  void AddTarget(Fighter& other, bool boss, bool skipIfInCover);
  MobController* PickByDistance();

  static constexpr PickArgs kPasses[4] = {
      {false, true}, {true, true}, {false, false}, {true, false}};

  float max_ = 0;
  float min_ = 0;
  Ref<MobsManager> mobsManager_;
  engine::Vec3 position_{0};
  std::map<MobSide, Ref<FightersTeam>> teams_;
  std::vector<PotentialTarget> targets_;
};

}  // namespace zavudu
