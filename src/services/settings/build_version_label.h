#pragma once

#include "engine/scene/scene_object.h"

namespace zavudu {

/// Writes the build's version, in its three-part form, into the text of its object when it
/// starts. Without a "version" resource, or without a text, it leaves the text as it is.
struct BuildVersionLabel final : engine::Component {
  void OnStart() override;
};

}  // namespace zavudu
