#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zavudu {

/// Positions of a table's rows by id: open addressing with linear probing over one flat array, so
/// that adding a row allocates nothing once the index has room, and a lookup mostly touches one
/// slot. Ids in a run land in neighbouring slots, so a table read in id order fills the index in
/// order too.
class RowIndex {
 public:
  static constexpr uint32_t kMissing = UINT32_MAX;

  /// Makes room for `count` ids in all.
  void Reserve(size_t count);
  /// False, changing nothing, when `id` is there already.
  bool Insert(int32_t id, uint32_t position);
  /// `kMissing` on a miss.
  uint32_t Find(int32_t id) const;
  /// Takes `id` out, as a vector erases its row: the positions after its own move down by one.
  void Remove(int32_t id);

 private:
  struct Slot {
    int32_t id;
    /// Plus one; 0 is an empty slot.
    uint32_t place;
  };

  /// Where the probe for `id` starts.
  size_t Home(int32_t id) const;
  /// The slot after `slot`, wrapping round.
  size_t Next(size_t slot) const;
  /// How many steps forward lead from one slot to the other.
  size_t Distance(size_t from, size_t to) const;
  /// The slot that holds `id`, or else the empty one where it would go.
  size_t Locate(int32_t id) const;
  void Rehash(size_t slotCount);

  std::vector<Slot> slots_;
  size_t size_ = 0;
};

}  // namespace zavudu
