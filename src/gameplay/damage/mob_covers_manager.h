#pragma once

#include <optional>
#include <vector>

#include "core/context/context_instance.h"
#include "engine/math/vector.h"

namespace zavudu {

/// The cover points that enemies hide behind. A service of the level context.
class MobCoversManager final : public SharedObject {
 public:
  struct Cover {
    engine::Vec3 position;
  };

  void AddCover(engine::Vec3 position) { covers_.push_back({position}); }
  /// The nearest cover; on a tie the one added first; none without covers.
  std::optional<engine::Vec3> GetCoverFor(engine::Vec3 position) const;

 private:
  std::vector<Cover> covers_;
};

}  // namespace zavudu
