#pragma once

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <string>

#include "core/ownership.h"
#include "foundation/collections/list_utils.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace detail {

void ReportDisposedPoolGet();
void ReportDisposedPoolRelease(const std::string& object, const std::type_info& type,
                               const std::type_info& pool);

/// Scene objects and components belong to their scene; anything else to whoever holds it.
template <class T>
using PoolHandle = std::conditional_t < requires(T& object) {
  object.Destroy();
}
, Ref<T>, std::shared_ptr < T >> ;

}  // namespace detail

/// Hands released objects out again, oldest first, and makes new ones when there are none.
template <class T>
class ObjectPool {
 public:
  using Handle = detail::PoolHandle<T>;

  explicit ObjectPool(Delegate<Handle()> objectInitializer)
      : objectInitializer_(std::move(objectInitializer)) {}

  /// Once `MaxAmount` objects are marked free, the one marked longest ago is reclaimed in place of
  /// making another. A disposed pool reports and answers nothing.
  Handle Get() {
    if (disposing_) {
      detail::ReportDisposedPoolGet();
      return nullptr;
    }
    while (!queue_.empty()) {
      Handle object = std::move(queue_.front());
      queue_.pop_front();
      if (object) return object;
    }
    std::erase(free_, nullptr);
    if (free_.empty() || FreeCount() < maxAmount_) return objectInitializer_();
    std::rotate(free_.begin(), free_.end() - 1, free_.end());
    return free_.front();
  }

  /// Ignores an empty handle and a second release. A disposed pool reports and drops the object.
  void Release(Handle object) {
    if (disposing_) {
      return detail::ReportDisposedPoolRelease(ToText(object), typeid(T), typeid(*this));
    }
    if (!object || IndexOf(queue_, object) >= 0) return;
    MarkUsed(object);
    queue_.push_back(std::move(object));
  }

  /// Lets `Get` reclaim an object that is still out.
  void MarkFree(const Handle& object) {
    if (IndexOf(free_, object) < 0) free_.push_front(object);
  }
  void MarkUsed(const Handle& object) { RemoveFirst(free_, object); }

  /// A change forgets the marks.
  void SetMaxAmount(int32_t maxAmount) {
    if (std::exchange(maxAmount_, maxAmount) != maxAmount) free_.clear();
  }

  int32_t MaxAmount() const { return maxAmount_; }
  int32_t FreeCount() const { return static_cast<int32_t>(free_.size()); }
  int32_t QueueCount() const { return static_cast<int32_t>(queue_.size()); }

  /// Disposes the queued and the marked objects, and destroys the queued scene objects.
  void Dispose() {
    disposing_ = true;
    for (const Handle& object : std::exchange(queue_, {})) {
      DisposeObject(object);
      if constexpr (std::is_same_v<Handle, Ref<T>>) {
        if (object) object->Destroy();
      }
    }
    for (const Handle& object : std::exchange(free_, {})) DisposeObject(object);
  }

  std::string ToString() const { return Format("ObjectPool {0}: {1}", typeid(T), QueueCount()); }

 private:
  static void DisposeObject([[maybe_unused]] const Handle& object) {
    if constexpr (requires { object->Dispose(); }) {
      if (object) object->Dispose();
    }
  }

  Delegate<Handle()> objectInitializer_;
  std::deque<Handle> queue_;
  /// The most recently marked first.
  std::deque<Handle> free_;
  int32_t maxAmount_ = std::numeric_limits<int32_t>::max();
  bool disposing_ = false;
};

template <class T>
class AutoObjectPool : public ObjectPool<T> {
 public:
  AutoObjectPool() : ObjectPool<T>([] { return std::make_shared<T>(); }) {}
};

}  // namespace zavudu
