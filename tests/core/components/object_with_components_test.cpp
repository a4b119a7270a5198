/*
 * Builds machines out of registered parts and checks which parts are chosen, in what order they
 * start, and how lookups follow additions and disposal. A part adds its letter to the owner's
 * history on Init and a tilde with its letter on Dispose, so one string tells the whole sequence.
 */
#include "core/components/object_with_components.h"

#include "support/core/core_test.h"

namespace zavudu {
namespace {

struct Machine;

struct MachinePart : IComponent<Machine> {
  explicit MachinePart(char letter) : letter(letter) {}
  void Init(Machine& owner) override;
  void OnRelease() override {}
  void Dispose() override;
  int CompareTo(const MachinePart& other) const { return letter - other.letter; }

  char letter;
  Machine* master = nullptr;
};

struct Machine : ObjectWithComponents<Machine, MachinePart> {
  std::string history;
};

// Keeps the owner as well as logging, since Dispose writes through master and needs Init to have
// run.
void MachinePart::Init(Machine& owner) { (master = &owner)->history += letter; }
void MachinePart::Dispose() { (master->history += '~') += letter; }

template <char Letter>
struct Lettered : MachinePart {
  Lettered() : MachinePart(Letter) {}
};

using ComponentsTest = testing::CoreTest;

TEST_F(ComponentsTest, AddsRegisteredPartsBySortAndFilter) {
  Registry().Add<MachinePart, Lettered<'a'>>({.sort = 2, .filters = {{1, 0}}});
  Registry().Add<MachinePart, Lettered<'b'>>({.sort = 1, .filters = {{2, 2}, {1, 2}}});
  Registry().Add<MachinePart, Lettered<'c'>>();
  Machine all;
  all.AddAllComponents(*root_->assemblyScanner);
  // Parts start by ascending sort, c before b (1) before a (2), whereas SortedComponents follows
  // CompareTo and puts the lowest letter first.
  EXPECT_EQ(all.history, "cba");
  EXPECT_EQ(all.SortedComponents().front()->letter, 'a');
  Machine filtered;
  // The part a passes with {1, 0} and b through its second filter {1, 2}; c has no filter and is
  // left out.
  filtered.AddAllComponents(*root_->assemblyScanner, FilterAttribute{1, 2});
  EXPECT_EQ(filtered.history, "ba");
}

TEST_F(ComponentsTest, QueriesFollowEveryAddAndDispose) {
  Machine machine;
  const Ref<MachinePart> replaced = machine.AddComponent<Lettered<'a'>>();
  EXPECT_EQ(machine.TryGetComponentsByInterface<MachinePart>().size(), 1u);
  // A lookup by the base type finds nothing unless true is passed, because the part was added as
  // Lettered.
  EXPECT_FALSE(machine.GetComponent<MachinePart>());
  EXPECT_EQ(machine.GetComponent<MachinePart>(true), replaced);
  machine.GetOrSetComponent<Lettered<'b'>>();
  // Takes the place of the first a: the old reference goes empty and the count stays at two. The
  // history therefore shows three starts, "aba", but only two disposals, "~a~b".
  machine.AddComponent<Lettered<'a'>>();
  EXPECT_FALSE(replaced);
  EXPECT_EQ(machine.TryGetComponentsByInterface<MachinePart>().size(), 2u);
  machine.Dispose();
  EXPECT_EQ(machine.history, "aba~a~b");
  EXPECT_TRUE(machine.TryGetComponentsByInterface<MachinePart>().empty());
}

}  // namespace
}  // namespace zavudu
