#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace zavudu {

class CameraViewAnchors;

/// One firing position of a level with several: its place in the sequence and the view there.
class CoverConfig final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  int32_t order = 0;
  Ref<CameraViewAnchors> anchors;
};

}  // namespace zavudu
