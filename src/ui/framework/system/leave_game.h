#pragma once

namespace zavudu {

/// The back key at the game's root: the first press says that a second one leaves the game, and a
/// second press within two seconds leaves it, as a phone's home screen would be reached.
void LeaveOnSecondPress();

}  // namespace zavudu
