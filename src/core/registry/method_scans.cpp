/*
 * Runs whole scans on threads that can be waited for, and splits one scan's work over a few
 * short-lived workers.
 */
#include "core/registry/method_scans.h"

#include <algorithm>
#include <atomic>
#include <exception>

namespace zavudu {

void MethodScans::Start(std::function<void()> scan) {
  const std::lock_guard lock(mutex_);
  threads_.emplace_back(std::move(scan));
}

void MethodScans::Wait() {
  std::vector<std::jthread> running;
  {
    const std::lock_guard lock(mutex_);
    // Taken out under the lock but joined after it, so `Start` is not blocked meanwhile.
    running.swap(threads_);
  }
  running.clear();
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
  std::atomic<std::size_t> next = 0;
  std::mutex mutex;
  std::exception_ptr failure;
  const auto run = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(mutex);
        // Later indexes still run after a failure.
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> threads;
    // The caller is a worker too: for a count of 3 and a limit of 4, two threads start.
    for (std::size_t i = 1; i < std::min(workers, count); ++i) threads.emplace_back(run);
    run();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace zavudu
