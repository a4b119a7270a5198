#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace engine {

class Tracked;

/// Tells whether one object is still there, even after its memory has been freed.
class Lifetime {
 public:
  /// A lifetime that belongs to no object: never alive.
  Lifetime() = default;
  explicit Lifetime(const Tracked& object);
  Lifetime(const Lifetime& other) : token_(other.token_) {
    if (token_) token_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  Lifetime(Lifetime&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(token_, other.token_);
    return *this;
  }
  ~Lifetime() {
    if (token_) Release(token_);
  }

  bool IsAlive() const { return token_ && token_->alive; }
  bool IsEmpty() const { return !token_; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  struct Token {
    std::atomic<int> holders = 1;
    bool alive = true;
  };
  static void Release(Token* token);

  Token* token_ = nullptr;
};

/// Base of everything that a `Ref` can point to or that can own a `Delegate`. A plain `Tracked`
/// member or local serves as an owner too. A copy is a new object: handles stay with the original.
/// Handles are made and checked on the main thread; any thread may copy or drop one.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) noexcept {}
  Tracked& operator=(const Tracked&) noexcept { return *this; }
  virtual ~Tracked();

  /// True once the object is retired or destroyed.
  bool IsGone() const { return gone_; }

  /// Kills every handle to this object now, ahead of its destructor.
  void MarkGone();

 private:
  friend class Lifetime;
  mutable Lifetime::Token* token_ = nullptr;
  bool gone_ = false;
};

/// Ends an object that may still be on the call stack: it is gone at once and freed when the frame
/// ends. Accepts null. Main thread only.
void Retire(std::unique_ptr<Tracked> object);

/// Frees what was retired, including whatever those destructors retire. The frame loop calls it.
void FreeRetired();

}  // namespace engine
