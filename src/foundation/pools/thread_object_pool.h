#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <utility>

namespace zavudu {

/// The pool that any thread may use: released objects come back oldest first.
template <class T>
class ThreadObjectPool {
 public:
  std::unique_ptr<T> Get() {
    const std::lock_guard lock(mutex_);
    if (pool_.empty()) return std::make_unique<T>();
    std::unique_ptr<T> object = std::move(pool_.front());
    pool_.pop_front();
    return object;
  }

  /// A disposed pool drops the object.
  void Release(std::unique_ptr<T> data) {
    const std::lock_guard lock(mutex_);
    if (data && !disposed_) pool_.push_back(std::move(data));
  }

  bool Disposed() const { return disposed_; }

  /// Disposes the queued objects. No other thread may be using the pool.
  void Dispose() {
    disposed_ = true;
    for ([[maybe_unused]] const auto& object : std::exchange(pool_, {})) {
      if constexpr (requires { object->Dispose(); }) object->Dispose();
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::unique_ptr<T>> pool_;
  bool disposed_ = false;
};

}  // namespace zavudu
