#include "meta/menu/game_states_ui_bridge.h"

#include "gameplay/levels/levels_provider.h"

namespace zavudu {

// Only the kinds of level that a back button leaves have an entry. A contract returns to the
// contracts list; the city and a test level return to the campaign screen itself, since showing the
// city's tab would send the player straight back into the city. The campaign has none: there the
// button only closes the screen, and the campaign level in play goes on.
void GameStatesUiBridge::Initialize() {
  map[GameStateEnum::Contract] = {.tab = MainUiModel::Tab::Contracts,
                                  .state = GameStateEnum::Contract};
  map[GameStateEnum::CityBuilder] = {.state = GameStateEnum::CityBuilder};
  map[GameStateEnum::Test] = {.state = GameStateEnum::Test};
}

const GameModeModel* GameStatesUiBridge::Find(GameStateEnum state) const {
  const auto found = map.find(state);
  return found == map.end() ? nullptr : &found->second;
}

const GameModeModel* GameStatesUiBridge::Current() {
  return Find(GetSharedObject<LevelsProvider>()->LevelType());
}

}  // namespace zavudu
