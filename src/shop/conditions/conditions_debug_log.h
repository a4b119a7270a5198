#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// The conditions' service of the developer console. It has no operations: the console's
/// "FulfillObject" entry names a method it lacks, and is skipped.
class ConditionsDebugLog final : public SharedObject {};

}  // namespace zavudu
