#include "content/store/row_index.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zavudu {
namespace {

/// At most three of four slots are taken.
bool Crowded(size_t count, size_t slots) { return count * 4 > slots * 3; }

size_t SlotsFor(size_t count) { return std::max<size_t>(8, std::bit_ceil(count + count / 3 + 1)); }

}  // namespace

void RowIndex::Reserve(size_t count) {
  if (Crowded(count, slots_.size())) Rehash(SlotsFor(count));
}

bool RowIndex::Insert(int32_t id, uint32_t position) {
  if (Crowded(size_ + 1, slots_.size())) Rehash(SlotsFor(size_ + 1));
  Slot& slot = slots_[Locate(id)];
  if (slot.place != 0) return false;
  slot = {id, position + 1};
  ++size_;
  return true;
}

uint32_t RowIndex::Find(int32_t id) const {
  // An empty slot holds 0, which gives `kMissing`.
  return size_ == 0 ? kMissing : slots_[Locate(id)].place - 1;
}

void RowIndex::Remove(int32_t id) {
  if (size_ == 0) return;
  size_t hole = Locate(id);
  const uint32_t removed = slots_[hole].place;
  if (removed == 0) return;
  // Each later slot of the run moves into the hole, unless its home lies after the hole.
  const size_t mask = slots_.size() - 1;
  for (size_t next = (hole + 1) & mask; slots_[next].place != 0; next = (next + 1) & mask) {
    const size_t home = Home(slots_[next].id);
    if (((next - home) & mask) >= ((next - hole) & mask)) {
      slots_[hole] = slots_[next];
      hole = next;
    }
  }
  slots_[hole] = {0, 0};
  --size_;
  for (Slot& slot : slots_) {
    if (slot.place > removed) --slot.place;
  }
}

/// Fibonacci hashing: the top bits of the id times 2^64 / phi, which spreads runs of ids evenly.
size_t RowIndex::Home(int32_t id) const {
  const uint64_t mixed = uint64_t{static_cast<uint32_t>(id)} * 0x9E3779B97F4A7C15ULL;
  return static_cast<size_t>(mixed >> (64 - std::countr_zero(slots_.size())));
}

size_t RowIndex::Locate(int32_t id) const {
  const size_t mask = slots_.size() - 1;
  size_t at = Home(id);
  while (slots_[at].place != 0 && slots_[at].id != id) at = (at + 1) & mask;
  return at;
}

void RowIndex::Rehash(size_t slotCount) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount, Slot{0, 0}));
  size_ = 0;
  for (const Slot& slot : old) {
    if (slot.place != 0) Insert(slot.id, slot.place - 1);
  }
}

}  // namespace zavudu
