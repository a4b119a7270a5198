#pragma once

#include "engine/base/delegate.h"
#include "engine/base/ref.h"
#include "engine/base/tracked.h"

namespace zavudu {

// The ownership tools are the game's everyday vocabulary, so they need no prefix.
using engine::Action;
using engine::Delegate;
using engine::Ref;
using engine::Retire;
using engine::Tracked;

}  // namespace zavudu
