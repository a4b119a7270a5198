#pragma once

#include <string_view>

namespace zavudu::drive {

class DriveSession;

/// Turns the weapon that a stage offers for a trial round, then declines it, as a player who wants
/// no ad does; with shots, SHOT-before-drag and SHOT show the window before and after the turn.
/// False while the window has not faded in or its decline button cannot be reached yet.
bool DeclineTrial(DriveSession& session, std::string_view shot);

}  // namespace zavudu::drive
