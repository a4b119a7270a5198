#include "meta/menu/game_states_ui_bridge.h"

#include "gameplay/levels/levels_provider.h"

namespace zavudu {

void GameStatesUiBridge::Initialize() {
  using Tab = MainUiModel::Tab;
  map[GameStateEnum::Campaign] = {.state = GameStateEnum::Campaign};
  map[GameStateEnum::Contract] = {.tab = Tab::Contracts, .state = GameStateEnum::Contract};
  map[GameStateEnum::CityBuilder] = {.tab = Tab::CityBuilder, .state = GameStateEnum::CityBuilder};
}

const GameModeModel* GameStatesUiBridge::Find(GameStateEnum state) const {
  const auto found = map.find(state);
  return found == map.end() ? nullptr : &found->second;
}

const GameModeModel* GameStatesUiBridge::Current() {
  return Find(GetSharedObject<LevelsProvider>()->LevelType());
}

}  // namespace zavudu
