#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// Marks the head of a model.
class HeadCollider final : public engine::Component {};

/// Gives an object a number.
class Identifier final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("id", id); }

  int32_t id = 0;
};

}  // namespace zavudu
