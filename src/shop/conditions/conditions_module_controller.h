#pragma once

namespace zavudu {

class Context;

namespace ConditionsModuleController {

/// Once, for "Permanent" before the deploy loads: fills the shared condition trackers and adds the
/// (still inert) `ConditionsTrackersController`, which starts after `GameLoadedGlobalEvent`.
void Execute(Context& context);

}  // namespace ConditionsModuleController
}  // namespace zavudu
