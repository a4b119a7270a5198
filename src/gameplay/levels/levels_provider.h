#pragma once

#include <optional>
#include <string>

#include "core/context/context_instance.h"
#include "model/levels/level_args.h"
#include "model/money/money_batch.h"

namespace zavudu {

/// Answers "which level is played now" for one kind of level. Level loading binds the provider of
/// the tree's `levelType` under this alias in the context where `LevelGameState` ran; the rest of
/// the game asks the context for `LevelsProvider`. Registered under `LevelsProvider` with the
/// kind's number as id; the test provider by name only.
class LevelsProvider : public SharedObject {
 public:
  /// Enters every level hash, so that developers can re-roll levels; 0 at start.
  static inline int32_t debugRandomSeed = 0;
  /// Draws a new `debugRandomSeed` from 0 to 999. A developer method.
  static void OnAdminUpdateDebugRandom();

  virtual std::string GetTitle(const LevelArgs& level) = 0;
  virtual std::string GetNumberTitle(const LevelArgs& level, std::string_view divider) = 0;
  /// `GetNumberTitle` with "_" unless overridden.
  virtual std::string GetStatisticsTitle(const LevelArgs& level);
  LevelArgs GetActualLevel() { return GetLevelWithOffset(0); }
  /// `offset` levels after the actual one; negative for earlier ones.
  virtual LevelArgs GetLevelWithOffset(int32_t offset) = 0;
  virtual void DebugSetNextLevel() = 0;
  virtual void DebugSetPreviousLevel() = 0;
  /// Paid on top of what the level collected; none by default.
  virtual std::optional<MoneyBatch> GetRewardForLevel() { return std::nullopt; }
  /// Called once the level's scene has loaded, with the level's context.
  virtual void InitializeLevel(Context& level) { (void)level; }
  /// The end screen's background; none by default.
  virtual ContentLink<SpritesEntry> GetBackground(bool win);

  GameStateEnum LevelType() { return GetActualLevel().type; }
  /// The tech title of the actual scene's weapon type; "rifle" when it names none.
  std::string WeaponType();
  /// The actual level's type when it has a scene, otherwise Campaign.
  GameStateEnum GetNextLevelType();
  /// Does nothing; called half a second after a win.
  void PreloadLevel() {}
  /// Sets the tree's level type to `GetNextLevelType`, which also leaves the level.
  void ResetLevel();
  /// `ResetLevel`, then `progress` Complete once more.
  void ResetLevelDebug();

  /// Set by level loading: the loading level is the last of its chapter or contract.
  bool isLastLevel = false;
};

/// A wave of the hero line: a campaign level whose chapter names a hero set with a hero in it. The
/// other campaign levels, like contracts, are played on the campaign's own screens.
bool IsHeroLineLevel(const LevelArgs& level);

/// Whether the selected hero plays here, with the health that he keeps from level to level and
/// leaves with: in every level but a campaign one outside the hero line (a chapter without heroes),
/// so in contracts and the city too, and where no levels provider is bound, as for a portrait.
bool HeroLineApplies(const Context& context);

/// Whether a hero who fell lies fallen here, as his stored health says, until he is restored or the
/// stage is given up: in the hero line's waves, and where no levels provider is bound. In the other
/// levels that he plays he fights whole, and leaves his stored health as it was.
bool FallenHeroStaysDown(const Context& context);

}  // namespace zavudu
