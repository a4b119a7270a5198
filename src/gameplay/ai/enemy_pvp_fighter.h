#pragma once

#include "gameplay/ai/fighter.h"

namespace zavudu {

/// A fighter on the other side of a match between players; it fights as a plain `Fighter`.
class EnemyPvPFighter final : public Fighter {
 public:
  using Fighter::Fighter;
};

}  // namespace zavudu
