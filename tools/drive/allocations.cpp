#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The tool counts every allocation of the game it plays, so that a scenario can tell how many a
// frame makes. The array and `nothrow` forms end in the plain one; over-aligned ones are not
// counted.

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace zavudu::drive {

int64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace zavudu::drive
