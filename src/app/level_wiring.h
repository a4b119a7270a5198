#pragma once

#include "gameplay/states/level_context.h"

namespace zavudu {

/// The game's answer to level loading: the level services of every folder, in the order that
/// `level_context.h` gives. Services that no folder has yet are left out.
class LevelWiring final : public ILevelWiring {
 public:
  void RegisterServices(Context& level) override;
  void ApplyLevel(Context& level, const LevelArgs& args) override;
  void RegisterUI(Context& level, const LevelArgs& args) override;
  void SetCollisionEffects(Context& level, bool enabled) override;
  void LoadScene(Context& level, const LevelArgs& args, Action done) override;
  void RegisterSceneServices(Context& level) override;
  void SetHeaderStartingState(Context& level, int32_t stateId) override;
  void ShowHeaderWidgets(Context& level, const MoneyBatch& reward) override;
  void StartLevel(Context& level) override;
  void PresentLevelStartOffers(Context& level) override;
  void PlayPlayerDeath(Context& level) override;
};

/// Creates the level's screens under the main UI view and registers them with the level's UI
/// manager. The screens' own folders add theirs here.
void RegisterLevelScreens(Context& level, const LevelArgs& args);

}  // namespace zavudu
