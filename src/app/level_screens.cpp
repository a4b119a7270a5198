#include "app/level_wiring.h"

namespace zavudu {

// The level's screens are registered here as their folders provide them.
void RegisterLevelScreens(Context&, const LevelArgs&) {}

}  // namespace zavudu
