/*
 * Records what subscribers of reactive values, object holders and dictionaries hear during a known
 * series of writes. The expected lists show as much by what is missing, such as equal writes, as
 * by what is there.
 */
#include "core/events/reactive.h"

#include "core/events/reactive_dictionary.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ReactiveTest = CoreTest;

TEST_F(ReactiveTest, AChangeReachesValueHandlersBeforePlainOnes) {
  Reactive<int> value;
  std::vector<std::string> trace;
  // Subscribing calls the handler at once, which gives the first "plain". The flag set next spares
  // the value handler that call.
  value.SubscribeChanged(this, [&] { trace.push_back("plain"); });
  value.disableInvocationOnSubscription = true;
  value.SubscribeChangedValue(this, [&](int now) { trace.push_back(ToText(now)); });
  // The 0 equals the starting value and the second 4 the current one, so neither is announced.
  for (int next : {0, 4, 4, 7}) value.Set(next);
  EXPECT_THAT(trace, ElementsAre("plain", "4", "plain", "7", "plain"));
  EXPECT_EQ(value.PreviousValue(), 4);
}

TEST_F(ReactiveTest, AnObjectChangesByIdentity) {
  ReactiveObject<int, std::shared_ptr<int>> object;
  EXPECT_EQ(object.ToString(), "null (int)");
  int changes = 0;
  object.ChangedEvent().Subscribe(this, [&] { ++changes; });
  object.Set(std::make_shared<int>(1));
  // Holds an equal number in a different object, so it counts as a change; setting the current
  // pointer again does not.
  object.Set(std::make_shared<int>(1));
  object.Set(object.Value());
  EXPECT_EQ(changes, 2);
}

TEST_F(ReactiveTest, ADictionaryAnnouncesNewKeysAndEveryRemoval) {
  ReactiveDictionary<std::string, int> numbers;
  numbers.Add("z", 1);
  numbers.Add("a", 2);
  std::vector<int> seen;
  // Removals are recorded as -value - 100, so losing a gives -102 and a removal announced with 0
  // gives -100. The existing entries arrive first, in insertion order.
  const Subscription managing = numbers.ManageNowAndNew(
      this, [&](int value, bool removed) { seen.push_back(removed ? -value - 100 : value); });

  // Overwriting an existing key is not announced, and z keeps its first place among the values.
  numbers.Set("z", 3);
  numbers.Set("m", 4);
  EXPECT_TRUE(numbers.Remove("a"));
  EXPECT_FALSE(numbers.Remove("a"));
  managing.Dispose();
  numbers.Add("b", 5);

  EXPECT_THAT(seen, ElementsAre(1, 2, 4, -102, -100));
  EXPECT_THAT(numbers.Values(), ElementsAre(3, 4, 5));
}

}  // namespace
}  // namespace zavudu::testing
