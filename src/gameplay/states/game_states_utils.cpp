/*
 * Finds the HUD row for a game state and moment, falling back from the exact pair to more general
 * rows.
 */
#include "gameplay/states/game_states_utils.h"

#include "content/store/content.h"
#include "core/context/context.h"

namespace zavudu {

namespace {

struct Pass {
  bool anyState;
  bool anyMoment;
};

bool Matches(const GameStateHudStateEntry& row, const GameStateEntry& state, int32_t moment,
             Pass pass) {
  // A wildcard pass looks for rows that hold 0 in that column, not for rows with just any value.
  const int32_t wantedState = pass.anyState ? 0 : state.Id;
  const int32_t wantedMoment = pass.anyMoment ? 0 : moment;
  return row.GameState.Id() == wantedState && row.Moment == wantedMoment;
}

}  // namespace

RowRef<GameStateHudStateEntry> GetHudFromGameState(const Context& context,
                                                   const GameStateEntry& state, int32_t moment) {
  const std::shared_ptr<Content> content = context.FindContent();
  if (!content) return {};
  const auto& rows = content->GetSorted<GameStateHudStateEntry>();
  // State 2 at moment 3 tries (2, 3), then (0, 3), then (2, 0). The pass outranks the row order.
  for (const Pass pass : {Pass{false, false}, Pass{true, false}, Pass{false, true}}) {
    for (const RowRef<GameStateHudStateEntry>& row : rows) {
      if (Matches(*row, state, moment, pass)) return row;
    }
  }
  return {};
}

}  // namespace zavudu
