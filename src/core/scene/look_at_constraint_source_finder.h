#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zavudu {

/// At its start, points the first source of its object's look-at constraint at the active object of
/// that name. Does nothing when either is missing.
class LookAtConstraintSourceFinder final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("findName", findName); }

  std::string findName;

 private:
  void OnStart() override;
};

}  // namespace zavudu
