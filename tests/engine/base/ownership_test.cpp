/*
 * Exercises references, delegates and signals around the end of the object behind them. The tests
 * share Counter, which serves as target of references, owner of delegates and holder of a signal,
 * and end it by retiring it, by resetting its unique_ptr, or from inside a call that it is still
 * making.
 */
#include "engine/base/signal.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using OwnershipTest = testing::EngineTest;

struct Adder {
  virtual ~Adder() = default;
  virtual void Add(int amount) = 0;
};

struct Counter : Adder, Tracked {
  void Add(int amount) override { total += amount; }
  void Bump() { ++total; }
  int Total() const { return total; }

  int total = 0;
  Action callback;
  Signal<int> changed;
};

TEST_F(OwnershipTest, ARefDiesWhenItsTargetIsRetiredAndThenThrows) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = *counter;
  const Ref<Adder> byInterface = static_cast<Adder*>(counter.get());
  byInterface->Add(2);
  EXPECT_EQ(ref->total, 2);
  EXPECT_EQ(byInterface.As<Counter>(), ref);

  Retire(std::move(counter));
  // The reference is dead as soon as Retire returns, before the next step.
  EXPECT_FALSE(ref);
  Step();
  EXPECT_EQ(byInterface, nullptr);
  EXPECT_THAT([&] { ref->Bump(); },
              ::testing::ThrowsMessage<DeadRefError>(HasSubstr("a dead reference to Counter")));
  EXPECT_THROW(Ref<Counter>()->Bump(), DeadRefError);
}

TEST_F(OwnershipTest, ADelegateThatOutlivesItsOwnerIsSkipped) {
  auto counter = std::make_unique<Counter>();
  const Delegate<int()> total(counter.get(), &Counter::Total);
  Delegate<void(int)>(counter.get(), &Counter::Add)(5);
  // Bump takes no argument, so the delegate drops the 5 and the total becomes 5 + 1 = 6.
  Delegate<void(int)>(counter.get(), &Counter::Bump)(5);
  EXPECT_EQ(total(), 6);

  counter.reset();
  EXPECT_FALSE(total);
  // A call on a dead delegate gives a zero int instead of throwing as a dead Ref does.
  EXPECT_EQ(total(), 0);
}

TEST_F(OwnershipTest, DelegatesAreEqualByOwnerAndMethod) {
  Counter a, b;
  using Handler = Delegate<void(int)>;
  EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
  EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
  EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::Bump));
  EXPECT_NE(Handler(&a, [] {}), Handler(&a, [] {}));
}

TEST_F(OwnershipTest, AnObjectMayEndItselfInsideItsOwnCallback) {
  auto counter = std::make_unique<Counter>();
  std::string seen;
  // The captured text lives in the callback, which lives in the counter. Reading it after the
  // reset works only if the running call keeps the lambda alive.
  counter->callback = {counter.get(), [&, text = std::string(64, 'x')] {
                         counter.reset();
                         seen = text;
                       }};
  counter->callback();
  EXPECT_EQ(seen.size(), 64u);
}

TEST_F(OwnershipTest, ASignalSurvivesWhatItsListenersDo) {
  auto counter = std::make_unique<Counter>();
  Counter removed;
  std::vector<int> heard;
  counter->changed.Add(this, [] { throw std::runtime_error("first"); });
  counter->changed.Add(this, [&] {
    // Changes made during a raise: the removed listener, though not yet reached, must stay silent,
    // the added one must not hear this 7, and the last one must hear it although the signal's
    // owner is gone by then.
    counter->changed.Remove(&removed, &Counter::Add);
    counter->changed.Add(this, [&] { heard.push_back(-1); });
    counter.reset();
  });
  counter->changed.Add(&removed, &Counter::Add);
  counter->changed.Add(this, [&](int value) { heard.push_back(value); });

  counter->changed.Raise(7);
  EXPECT_THAT(heard, ElementsAre(7));
  EXPECT_EQ(removed.total, 0);
  EXPECT_THAT(TakeLoggedExceptions(), ElementsAre(HasSubstr("first")));
}

}  // namespace
}  // namespace engine
