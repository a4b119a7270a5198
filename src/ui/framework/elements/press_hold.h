#pragma once

namespace engine {
class SceneObject;
}

namespace zavudu {

/// How long a screen that comes up at the end of a fight (a wave's result, a defeat) takes no
/// press, in unscaled seconds from its show: its fade and a beat after it, so that the next tap of
/// the fight's rhythm spends none of its choices.
inline constexpr float kEndOfFightPressHold = 0.8f;

/// Covers `screen` for `seconds` of unscaled time from now, starting over if it already is. The
/// cover lies over all of the screen's buttons and catches the touches on it: a press on it clicks
/// nothing, neither on the screen nor behind it, even when the finger lifts once the cover has
/// gone, and no finger can reach the screen's buttons until then.
void HoldPresses(engine::SceneObject& screen, float seconds);

/// Covers `screen` as `HoldPresses` does, with no end: for a screen on its way out, whose buttons
/// fade with it. The next `HoldPresses` on it, as it shows again, puts the end back.
void HoldPressesTillShown(engine::SceneObject& screen);

}  // namespace zavudu
