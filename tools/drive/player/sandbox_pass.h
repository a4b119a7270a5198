#pragma once

namespace zavudu::drive {

class DriveSession;

/// The pass bought through the sandbox store of development builds, as a player would: from the
/// shop tab, which must be open, its card's buy button, the sandbox's buy button and the purchase's
/// confirmation, with pictures of the last two. Throws `std::runtime_error` when a step is missing.
void BuyPassInSandbox(DriveSession& session);
/// Moves the game's clock a day on through the developer console's time machine.
void MoveClockADay(DriveSession& session);
/// Claims the pass's daily reward once its window has faded in, with a picture. False while the
/// window is not there to claim.
bool ClaimPassReward(DriveSession& session);

}  // namespace zavudu::drive
