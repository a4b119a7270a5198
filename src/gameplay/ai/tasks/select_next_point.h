#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "engine/behaviour/variables.h"

namespace zavudu {

/// Steps `index` through `way`, back to 0 after the last point.
class SelectNextPoint final : public engine::BehaviourTask {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  engine::TaskStatus OnUpdate() override;

  engine::SharedVector3List way;
  engine::SharedInt index;
};

}  // namespace zavudu
