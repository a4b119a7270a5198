#pragma once

#include "engine/scene/component.h"

namespace zavudu {

/// The start scene's settings of start-up, read once before any context exists.
class ExecutorSettings final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

  /// Reads and writes the player's save with the older serializer.
  bool useLegacySaveSerializer = false;
};

/// Applies the settings of the loaded start scene; the defaults stand without them.
void ApplyExecutorSettings();

}  // namespace zavudu
