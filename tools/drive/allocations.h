#pragma once

#include <cstdint>

namespace zavudu::drive {

/// How many times `operator new` has run in this process, on any thread.
int64_t AllocationCount();

}  // namespace zavudu::drive
