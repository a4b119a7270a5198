/*
 * Names the animation states, clip events and float parameters that code asks for. The three
 * groups are matched differently: AnimatorLayerHolder looks for state tags inside state names in
 * any case and compares event names exactly, while parameters are addressed by ids worked out from
 * their names.
 */
#pragma once

#include "engine/animator/animator_controller.h"

/// What the game asks animators for. A tag matches every state whose name contains it.
namespace zavudu::AnimatorStateTag {

inline constexpr char RELOAD[] = "reload";
inline constexpr char ATTACK[] = "attack";
inline constexpr char ATTACK_RANGE[] = "attack_range";
inline constexpr char SHOOT[] = "shoot";
inline constexpr char IDLE[] = "idle";
inline constexpr char VICTORY[] = "victory";
inline constexpr char COOLDOWN[] = "cooldown";
inline constexpr char QUICK_MELEE[] = "quickmelee";
// Mixed case does no harm in a state tag, as the lookup puts both sides in lower case.
inline constexpr char RARITY_UPGRADE[] = "UIRarUp";
inline constexpr char LVL_UP_STATE[] = "uilvlup";
inline constexpr char AWAKE[] = "awake";
inline constexpr char WALK[] = "walk";
// Also found inside "runwalk", "run_back", "run_left" and "run_right", so a lookup by this tag can
// return those states.
inline constexpr char RUN[] = "run";
inline constexpr char RUNWALK[] = "runwalk";
inline constexpr char RUN_BACK[] = "run_back";
inline constexpr char RUN_LEFT[] = "run_left";
inline constexpr char RUN_RIGHT[] = "run_right";
inline constexpr char OPEN[] = "Open";
inline constexpr char CLOSE[] = "Close";
inline constexpr char CAST[] = "cast";
inline constexpr char STUN[] = "stun";
inline constexpr char DEATH[] = "death";
inline constexpr char DIG[] = "dig";
inline constexpr char FLAUNT[] = "flaunt";
inline constexpr char UIPOSE[] = "uipose";
inline constexpr char UIIDLE[] = "uiidle";
inline constexpr char JUMP_START[] = "jumpStart";
inline constexpr char JUMP_END[] = "jumpEnd";
inline constexpr char JUMP_CONTINUE[] = "jumpCont";

// AnimatorLayerHolder::Bind spells out "contact", "rest" and "start" itself, so a changed name
// here must be changed there too.
inline constexpr char CONTACT_EVENT[] = "contact";
inline constexpr char PHYSICS_EVENT[] = "physics";
inline constexpr char REST_EVENT[] = "rest";
inline constexpr char START_EVENT[] = "start";

inline constexpr char FORWARD_SPEED[] = "ForwardSpeed";
inline constexpr char STRAFE_SPEED[] = "StrafeSpeed";
inline constexpr char WALK_SPEED[] = "WalkSpeed";
// Computed at compile time from the name above it, so the two cannot drift apart.
inline constexpr engine::ParameterId forwardSpeedId = engine::ParameterIdOf(FORWARD_SPEED);
inline constexpr engine::ParameterId strafeSpeedId = engine::ParameterIdOf(STRAFE_SPEED);
inline constexpr engine::ParameterId walkSpeedId = engine::ParameterIdOf(WALK_SPEED);

}  // namespace zavudu::AnimatorStateTag
