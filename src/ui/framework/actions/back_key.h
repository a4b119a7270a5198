#pragma once

#include "core/ownership.h"
#include "engine/base/delegate.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

/// The phone's back key (Escape on the desktop) takes one step back. The close buttons of the
/// windows are registered here while they live; a press first clicks the last registered one that
/// a finger could reach, which closes the top window. Only a press that no window took goes to the
/// screens behind, and only to the first that takes it (leave the scope, leave a tab, pause).
namespace zavudu::BackKey {

/// Kept until the button is gone.
void Register(const Ref<engine::Button>& button);

/// As above, but a press runs `step` in place of a click while `button` is within a finger's reach:
/// for a screen whose step back is not what its button does. Kept until either is gone.
void Register(const Ref<engine::Button>& button, engine::Action step);

/// For a bubble with no button of its own that stands over everything while it shows (a
/// tooltip): a press runs `close` while `bubble` lives, as the newest window's step. Kept until
/// the bubble is gone.
void RegisterBubble(const Ref<engine::Component>& bubble, engine::Action close);

/// For a window that is up with nothing of it shown yet to step back from (a card waiting for its
/// picture): while `waiting` answers true, as the newest window, a press is taken and dropped, so
/// that no screen behind takes it. Kept until the owner of `waiting` is gone.
void RegisterWait(engine::Delegate<bool()> waiting);

/// Gives a press of this frame to the top window; the UI runs it each frame before its screens.
void Poll();

/// True, once a press, when the key went down this frame and neither a window nor another screen
/// took it: the caller then takes its own step back.
bool Take();

/// Hands a press that a screen took, and found nothing to do with, on to the screens behind it:
/// for a step that ended by itself before the press could take it. The press then counts again,
/// for the top window first, in each frame of the next second until something takes it.
void Pass();

}  // namespace zavudu::BackKey
