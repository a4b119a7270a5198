#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zavudu {

/// The threads of the method scans that a registry started and has not yet seen end.
class MethodScans {
 public:
  MethodScans() = default;
  MethodScans(const MethodScans&) = delete;
  MethodScans& operator=(const MethodScans&) = delete;
  /// Waits for every scan still running.
  ~MethodScans() { Wait(); }

  /// Runs `scan` on a new thread and returns at once. `scan` must not throw.
  void Start(std::function<void()> scan);
  /// Blocks until every scan started so far has ended.
  void Wait();

 private:
  std::mutex mutex_;
  std::vector<std::jthread> threads_;
};

/// Calls `work(i)` for every i below `count` on a few worker threads, in no order, and returns once
/// all have run. The first exception of any call is rethrown then.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace zavudu
