#pragma once

#include <optional>

namespace zavudu {

/// The health that a wounded hero brings into his next fight, in whole percents of his full
/// health, from his stored health `fraction` (0..1): truncated as the level statistics report the
/// same health, so that a hero at 99.6% is not told that he brings 100%, and at least 1. None for a
/// hero at full health or fallen, who is told nothing.
std::optional<int> CarriedHealthPercent(double fraction);

}  // namespace zavudu
