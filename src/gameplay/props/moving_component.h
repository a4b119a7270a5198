#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// A prop that moves itself. A state that moves the object by key switches it off meanwhile.
class BaseMovingComponent : public engine::Component {};

}  // namespace zavudu
