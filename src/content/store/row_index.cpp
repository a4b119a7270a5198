#include "content/store/row_index.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace zavudu {
namespace {

/// The largest prime below each power of two from 8 on. A prime count of slots spreads ids that
/// share a factor, while ids in a run, as tables mostly have them, fill neighbouring slots.
constexpr std::array<uint32_t, 29> kSlotCounts = {
    7,         13,        31,        61,         127,       251,      509,      1021,
    2039,      4093,      8191,      16381,      32749,     65521,    131071,   262139,
    524287,    1048573,   2097143,   4194301,    8388593,   16777213, 33554393, 67108859,
    134217689, 268435399, 536870909, 1073741789, 2147483647};

/// At most three of four slots are taken.
bool Crowded(size_t count, size_t slots) { return count * 4 > slots * 3; }

size_t SlotsFor(size_t count) {
  const auto found =
      std::ranges::find_if(kSlotCounts, [count](uint32_t slots) { return !Crowded(count, slots); });
  if (found == kSlotCounts.end()) throw std::length_error("A table has too many rows");
  return *found;
}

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
  for (size_t next = Next(hole); slots_[next].place != 0; next = Next(next)) {
    if (Distance(Home(slots_[next].id), next) >= Distance(hole, next)) {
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

size_t RowIndex::Home(int32_t id) const { return static_cast<uint32_t>(id) % slots_.size(); }

size_t RowIndex::Next(size_t slot) const { return slot + 1 == slots_.size() ? 0 : slot + 1; }

size_t RowIndex::Distance(size_t from, size_t to) const {
  return to >= from ? to - from : to + slots_.size() - from;
}

size_t RowIndex::Locate(int32_t id) const {
  size_t at = Home(id);
  while (slots_[at].place != 0 && slots_[at].id != id) at = Next(at);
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
