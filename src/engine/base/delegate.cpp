/*
 * Counts the holders of a delegate's bound code and compares delegates. Copies share one Target,
 * which the last holder deletes.
 */
#include "engine/base/delegate.h"

#include <algorithm>
#include <cstring>

namespace engine::detail {

DelegateBase::DelegateBase(const DelegateBase& other)
    : owner_(other.owner_), target_(other.target_) {
  if (target_) target_->holders.fetch_add(1, std::memory_order_relaxed);
}

DelegateBase::DelegateBase(DelegateBase&& other) noexcept
    : owner_(std::move(other.owner_)), target_(std::exchange(other.target_, nullptr)) {}

// The parameter is already a copy or a moved value, so swapping suffices, and the old target is
// released with it.
DelegateBase& DelegateBase::operator=(DelegateBase other) noexcept {
  std::swap(owner_, other.owner_);
  std::swap(target_, other.target_);
  return *this;
}

DelegateBase::~DelegateBase() {
  if (target_ && target_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete target_;
}

bool DelegateBase::Equals(const DelegateBase& other) const {
  // Also makes two empty delegates equal.
  if (target_ == other.target_) return true;
  return target_ && other.target_ && owner_ == other.owner_ && target_->hasIdentity &&
         other.target_->hasIdentity &&
         std::ranges::equal(target_->identity, other.target_->identity);
}

void DelegateBase::Target::SetIdentity(const void* pointer, size_t size) {
  // Unused bytes stay zero, so a shorter function pointer still compares correctly over the whole
  // array.
  std::memcpy(identity, pointer, std::min(size, sizeof identity));
  hasIdentity = true;
}

}  // namespace engine::detail
