/*
 * Sets out how events reach their handlers through PriorityEvent, the GlobalEventsController bus
 * and the plain Event. PriorityEvent honours changes made in the middle of a raise, while Event
 * keeps to the handlers present when the raise began. Handlers record words in trace_ or count in
 * calls_, and the fixture is itself the owner they subscribe with. Failures are read back from the
 * collected reports.
 */
#include "core/events/priority_event.h"

#include "core/events/event.h"
#include "support/core/core_test.h"

// Defined only when the sanitizer is linked.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(
    void (*onAllocate)(const volatile void*, size_t), void (*onFree)(const volatile void*));

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct Ping : GlobalEvent {};
struct LoggedPing : LoggedGlobalEvent {};

class EventsTest : public CoreTest {
 public:
  // Captures the text by value, since the handler runs long after the argument is gone.
  Action Note(std::string text) {
    return {this, [this, text] { trace_.push_back(text); }};
  }
  void Count() { ++calls_; }

 protected:
  GlobalEventsController bus_;
  PriorityEvent<> event_;
  std::vector<std::string> trace_;
  int calls_ = 0;
};

TEST_F(EventsTest, HandlersRunBySortAndThenInTheOrderTheySubscribed) {
  event_.Subscribe(Note("5"), 5);
  const Subscription gone = event_.Subscribe(Note("gone"));
  event_.Subscribe(Note("-1"), -1);
  // Without a sort the handler lands between -1 and 5, at 0, and equal sorts keep the order of
  // subscription.
  event_.Subscribe(Note("0a"));
  gone.Dispose();
  event_.Subscribe(Note("0b"));
  event_.Invoke();
  EXPECT_THAT(trace_, ElementsAre("-1", "0a", "0b", "5"));
}

TEST_F(EventsTest, ChangesMadeByAHandlerTakeEffectInTheSameRaise) {
  const Subscription later = event_.Subscribe(Note("disposed"), 2);
  // In the first raise this handler removes "disposed" before its turn and adds two others. "new"
  // runs in that same raise, although its sort of -1 lies before the current one; "fresh", added
  // with true, waits for the next raise. Being a one-shot, the handler does not run again, so
  // "new" is added just once.
  event_.SubscribeOnce({this, [&] {
                          later.Dispose();
                          event_.Subscribe(Note("new"), -1);
                          event_.Subscribe(Note("fresh"), -2, true);
                        }});
  event_.Subscribe(Note("last"), 3);
  event_.Invoke();
  event_.Invoke();
  EXPECT_THAT(trace_, ElementsAre("new", "last", "fresh", "new", "last"));
}

TEST_F(EventsTest, AHandlerThatKeepsSubscribingStopsAtTheBudget) {
  // Declared before it is assigned because the lambda subscribes the very Action that holds it.
  Action grow;
  grow = {this, [&] {
            Count();
            bus_.Subscribe<Ping>(grow);
          }};
  bus_.Subscribe<Ping>(grow);
  EXPECT_THAT([&] { bus_.Invoke<Ping>(); }, ThrowsMessage<StackOverflowError>(StrEq("Ping")));
  // One call for the original handler and 256 for those added during the raise; after that the
  // raise throws with the event's name.
  EXPECT_EQ(calls_, 1 + 256);
}

TEST_F(EventsTest, ANestedPayloadIsDeliveredAtOnceAndReplacesTheOuterOne) {
  PriorityEvent<std::string> said;
  said.Subscribe(this, [&](const std::string& word) {
    trace_.push_back("A" + word);
    // The nested raise runs A and B with "y" before returning here. The outer raise does not go on
    // to B, so "Bx" never appears.
    if (word == "x") said.Invoke("y");
  });
  said.Subscribe(
      this, [&](const std::string& word) { trace_.push_back("B" + word); }, 1);
  said.Invoke("x");
  EXPECT_THAT(trace_, ElementsAre("Ax", "Ay", "By"));
}

TEST_F(EventsTest, EndlessNestingIsCutOffAndReported) {
  // The payload is a reference, so each nested raise increments the same depth. At 256 the nesting
  // is cut, and the error goes to a report instead of the caller.
  PriorityEvent<int&> echo;
  echo.Subscribe(this, [&](int& depth) { echo.Invoke(++depth); });
  int depth = 0;
  echo.Invoke(depth);
  EXPECT_EQ(depth, 256);
  EXPECT_EQ(TakeReports().at(0).exc.type, "StackOverflowError");
}

TEST_F(EventsTest, AFailingHandlerIsReportedAndKeepsItsOneShot) {
  // The first call throws and so does not use up the one-shot; the second succeeds and removes it,
  // and the third raise finds it gone. "after" runs all three times.
  bus_.SubscribeNextCall<Ping>(this, [this] {
    if (++calls_ == 1) throw std::runtime_error("first");
  });
  bus_.Subscribe<Ping>(Note("after"));
  for (int i = 0; i < 3; ++i) bus_.Invoke<Ping>();
  EXPECT_EQ(calls_, 2);
  EXPECT_EQ(trace_.size(), 3u);
  EXPECT_THAT(TakeReportKeys(), ElementsAre("SAFE_INVOKE_ERROR"));
}

TEST_F(EventsTest, UnsubscribingEndsEveryEqualHandler) {
  bus_.Subscribe<LoggedPing>(this, &EventsTest::Count);
  bus_.Subscribe<LoggedPing>(this, &EventsTest::Count);
  bus_.Invoke<LoggedPing>();
  bus_.Unsubscribe<LoggedPing>(this, &EventsTest::Count);
  // Drops the lines of the first raise, so that the one checked below must come from the second.
  TakeLog();
  bus_.Invoke<LoggedPing>();
  EXPECT_EQ(calls_, 2);
  EXPECT_THAT(TakeLog(), Contains("[Info]: LoggedPing invoked and handled."));
}

TEST_F(EventsTest, DeadSubscriptionsReleaseWhatTheyCaptured) {
  const auto captured = std::make_shared<int>();
  {
    // The owner dies at the end of this block while the bus still has the handler. The count is
    // read only after another subscription, so the test does not say that the capture is freed at
    // the moment of the owner's death.
    Tracked owner;
    bus_.Subscribe<Ping>(&owner, [captured] {});
  }
  bus_.Subscribe<Ping>(Note("live"));
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(EventsTest, AHandlerMayDestroyItsEvent) {
  auto sorted = std::make_unique<PriorityEvent<int>>();
  // Destroys the event in the middle of its own raise. The final count of 2 means that the Count
  // handler still ran once in each half of the test.
  sorted->Subscribe(this, [&] { sorted.reset(); });
  sorted->Subscribe(this, &EventsTest::Count);
  sorted->Invoke(1);

  auto plain = std::make_unique<Event<int>>();
  plain->Subscribe(this, [&] { plain.reset(); });
  plain->Subscribe(this, &EventsTest::Count);
  plain->Invoke(1);
  EXPECT_EQ(calls_, 2);
}

TEST_F(EventsTest, APlainEventRaisesToThoseWhoWereThereWhenItBegan) {
  Event<> plain;
  plain.Subscribe(this, [&] {
    // "cleared" still runs in this raise despite Clear and the throw, while "added" has to wait
    // for the second one.
    plain.Clear();
    plain.Subscribe(Note("added"));
    throw std::runtime_error("boom");
  });
  plain.Subscribe(Note("cleared"));
  plain.SafeInvoke();
  plain.SafeInvoke();
  EXPECT_THAT(trace_, ElementsAre("cleared", "added"));
  EXPECT_EQ(TakeReports().at(0).title, "SafeInvoke runtime_error: boom");
}

TEST_F(EventsTest, ARaiseAllocatesNothing) {
  // Static because the hooks are plain function pointers and their lambdas can't capture; per
  // thread so that allocations on other threads don't count.
  static thread_local int allocations = 0;
  // The symbol is weak and its address is null without the sanitizer. The counter then stays at
  // zero and only the calls are really checked.
  if (__sanitizer_install_malloc_and_free_hooks) {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
  }
  PriorityEvent<std::string> said;
  // Too long for the inline storage of common string implementations, so a copy of the payload
  // would show up as an allocation.
  const std::string word(100, 'w');
  for (int sort : {5, -1, 0}) {
    bus_.Subscribe<Ping>(this, &EventsTest::Count, sort);
    said.Subscribe(this, &EventsTest::Count, sort);
  }

  const int before = allocations;
  bus_.Invoke<Ping>();
  said.Invoke(word);
  event_.Invoke();
  EXPECT_EQ(allocations - before, 0);
  EXPECT_EQ(calls_, 6);
}

}  // namespace
}  // namespace zavudu::testing
