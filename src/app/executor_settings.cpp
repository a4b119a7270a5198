/*
 * Lets the start scene switch the player's save to the older serializer, through a flag on the
 * save system that is set before any save is read.
 */
#include "app/executor_settings.h"

#include "engine/scene/scenes.h"
#include "model/save/save_system_controller.h"

namespace zavudu {

void ExecutorSettings::Fields(engine::FieldList& fields) {
  fields.Add("useLegacySaveSerializer", useLegacySaveSerializer);
}

void ApplyExecutorSettings() {
  const auto* settings = engine::FindComponent<ExecutorSettings>(engine::Inactive::Include);
  // An unticked box leaves the flag as it is and never clears it.
  if (settings && settings->useLegacySaveSerializer)
    SaveSystemController::useLegacySerializer = true;
}

}  // namespace zavudu
