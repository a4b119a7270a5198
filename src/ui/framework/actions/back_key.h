#pragma once

#include "core/ownership.h"

namespace engine {
class Button;
}

/// The phone's back key (Escape on the desktop) takes one step back. The close buttons of the
/// windows are registered here while they live; a press first clicks the last registered one that
/// a finger could reach, which closes the top window. Only a press that no window took goes to the
/// screens behind, and only to the first that takes it (leave the scope, leave a tab, pause).
namespace zavudu::BackKey {

/// Kept until the button is gone.
void Register(const Ref<engine::Button>& button);

/// Gives a press of this frame to the top window; the UI runs it each frame before its screens.
void Poll();

/// True, once a press, when the key went down this frame and neither a window nor another screen
/// took it: the caller then takes its own step back.
bool Take();

/// Asks that the battle pause, with its options, as soon as its screen is back: a step back from
/// a meta screen lands on a paused battle, never on a running one.
void RequestPause();

/// True while a pause is asked for and the battle's screen has not taken it.
bool PauseRequested();

/// True, once, when a pause was asked for and is not held: the battle's screen then pauses.
bool TakePause();

/// Holds an asked-for pause back while a level loads and starts, so that the pause lands on the
/// started battle and no step of its start closes the options again.
void HoldPause(bool held);

}  // namespace zavudu::BackKey
