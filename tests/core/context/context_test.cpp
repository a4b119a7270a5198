/*
 * Checks a tree of contexts, Eternal above Permanent above Level, that own services, events and
 * disposables. Services are looked up through the tree and made on demand, while disposing a
 * context ends its children, disposables and services in a fixed order. Handlers and services push
 * words to one shared trace, whose order the tests compare. DisposableList, which has a similar
 * life but can be used again, is tested at the end.
 */
#include "core/context/context.h"

#include "core/context/disposable_list.h"
#include "core/time/engine_events.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Global because the services are made by a context and know nothing of the fixture. It outlives a
// single test, so the fixture's constructor empties it.
std::vector<std::string> trace;

struct Ping : GlobalEvent {};

struct IWallet {
  virtual ~IWallet() = default;
  virtual int Coins() const = 0;
};

struct Wallet : SharedObjectWithDisposeFlagCheck, IWallet {
  int Coins() const override { return 3; }
  void OnDispose() override { trace.push_back("wallet"); }
};

// Making a till also makes a wallet when none can be found. Its disposal still reads the wallet,
// so the wallet object has to exist until then even if it was disposed earlier.
struct Till : SharedObjectWithDisposeFlagCheck {
  void Initialize() override { wallet = GetSharedObject<Wallet>(); }
  void OnDispose() override { trace.push_back("till " + ToText(wallet->Coins())); }
  Ref<Wallet> wallet;
};

struct Faulty : SharedObject, MultipleInstancesAttribute {
  void OnDispose() override { throw std::runtime_error("faulty"); }
};

class ContextTest : public CoreTest {
 protected:
  ContextTest() { trace.clear(); }

  Ref<Context> level_ = CreateLevelContext();
};

TEST_F(ContextTest, ALookupClimbsBeforeItCreatesInTheAskingContext) {
  const Ref<Wallet> wallet = permanent_->shared.AddAlias<Wallet, IWallet>();
  EXPECT_EQ(level_->GetSharedObject<IWallet>().Get(), wallet.Get());
  // The search in parents starts above the asking context, so Permanent does not find its own
  // wallet.
  EXPECT_FALSE(permanent_->TryFindServiceInParents<Wallet>());
  // Passing false forbids creation; the same call without it makes the till two lines on.
  EXPECT_FALSE(level_->GetSharedObject<Till>(false));

  const Ref<Till> till = level_->GetSharedObject<Till>();
  EXPECT_EQ(till->wallet, wallet);
  // The till belongs to Level, which asked for it, and is not visible from above; only the debug
  // search from the root goes down to it.
  EXPECT_FALSE(permanent_->TryGetSharedObject<Till>());
  EXPECT_EQ(root_->TryFindServiceDebug<Till>(), till);
  EXPECT_EQ(root_->TryFindContext("Level"), level_);

  // Ends what Level owns. The wallet belongs to Permanent and survives, although the till referred
  // to it.
  level_->Dispose();
  EXPECT_FALSE(till);
  EXPECT_TRUE(wallet);
}

TEST_F(ContextTest, AnInterfaceWithoutAnImplementationIsReported) {
  // The lookup can't create an interface, so it gives an empty reference and a report instead of
  // throwing.
  EXPECT_FALSE(level_->GetSharedObject<IWallet>());
  EXPECT_THAT(TakeReportKeys(), ElementsAre("SHARED_OBJECT_ERROR"));
}

TEST_F(ContextTest, StrictCheckingHoldsATypeToOneContextAtATime) {
  const Ref<Wallet> first = level_->shared.Add<Wallet>();
  // A second add in the same context returns the existing wallet with a warning; in another
  // context it throws for as long as the first one lives.
  EXPECT_EQ(level_->shared.Add<Wallet>(), first);
  EXPECT_THAT(TakeLog(), Contains("[Warning]: Trying to service Wallet but it already exists"));
  EXPECT_THAT([&] { permanent_->shared.Add<Wallet>(); },
              ThrowsMessage<std::logic_error>(HasSubstr("Trying to add singleton Wallet")));

  level_->Dispose();
  EXPECT_TRUE(permanent_->shared.Add<Wallet>());
}

TEST_F(ContextTest, RemovingAServiceRemovesEveryKey) {
  level_->shared.AddAlias<Wallet, IWallet>();
  // Removing by the concrete type must also drop the interface key, or IWallet would still lead to
  // the removed wallet.
  level_->shared.Remove<Wallet>();
  EXPECT_FALSE(level_->shared.TryGet(typeid(IWallet)));
  level_->Dispose();
  EXPECT_THAT(trace, ElementsAre("wallet"));
}

// The wallet that the till's disposal looks up is made then, and disposed with the rest.
TEST_F(ContextTest, AServiceMadeDuringDisposalIsDisposedToo) {
  struct LateTill : SharedObjectWithDisposeFlagCheck {
    void OnDispose() override {
      trace.push_back("till " + ToText(GetSharedObject<Wallet>()->Coins()));
    }
  };
  const Ref<LateTill> till = level_->shared.Add<LateTill>();
  level_->Dispose();
  EXPECT_THAT(trace, ElementsAre("till 3", "wallet"));
  EXPECT_TRUE(permanent_->shared.Add<Wallet>()) << "the late wallet does not hold its type";
}

TEST_F(ContextTest, AnAliasThatDoesNotFitIsRefusedBeforeAnythingIsAdded) {
  // The fit is checked before the till is made. An initialised till would have created a wallet,
  // which is why the absence of Wallet is the proof.
  EXPECT_THROW(level_->shared.AddAlias<IWallet>(ServiceType::Of<Till>()), std::logic_error);
  EXPECT_FALSE(level_->shared.TryGet(typeid(Till)));
  EXPECT_FALSE(level_->shared.TryGet(typeid(IWallet)));
  EXPECT_FALSE(level_->shared.TryGet(typeid(Wallet))) << "the till was never initialised";
}

TEST_F(ContextTest, AnEventFallsToChildrenFirstAndThenBubblesUp) {
  const Ref<Context> a = level_->CreateChild("A");
  const Ref<Context> b = level_->CreateChild("B");
  for (const Ref<Context>& context : {Context::root, permanent_, level_, a, b, a->CreateChild("A1"),
                                      permanent_->CreateChild("Sibling")}) {
    context->events.Subscribe<Ping>(this, [context] { trace.push_back(context->name); });
  }
  // With both flags on, the event goes to the deepest children first, then Level, then its
  // ancestors. Sibling hears nothing, as the way up does not branch into other children.
  level_->InvokeEvent<Ping>(true, true);
  EXPECT_THAT(trace, ElementsAre("A1", "A", "B", "Level", "Permanent", "Eternal"));
}

TEST_F(ContextTest, DisposalKeepsItsOrderFromInsideItsOwnHandlers) {
  level_->shared.AddAlias<Wallet, IWallet>();
  level_->shared.Add<Faulty>();
  level_->shared.Add<Till>();
  // This throw and the one from Faulty are each reported and stop nothing: the next disposable
  // still runs, and so does the till added after Faulty.
  level_->AddDisposable([] { throw std::runtime_error("first"); });
  level_->AddDisposable([] { trace.push_back("disposable"); });
  level_->CreateChild("Child")->AddDisposable([] { trace.push_back("child"); });
  level_->events.Subscribe<ContextDisposed>(this, [this] {
    trace.push_back("event");
    // Disposal is already under way here, so the nested call must not start it over; "event"
    // appears only once.
    level_->Dispose();
  });
  // Starts the disposal from inside a raise of the context's own events. The handler after it
  // never runs, since its subscription ends with the context.
  level_->events.Subscribe<EngineUpdateEvent>(this, [this] { level_->Dispose(); });
  level_->events.Subscribe<EngineUpdateEvent>([] { trace.push_back("late handler"); });

  Step(2);

  EXPECT_THAT(trace, ElementsAre("event", "child", "disposable", "wallet", "till 3"));
  EXPECT_THAT(TakeReportKeys(), ElementsAre("RUNTIME_ERROR", "RUNTIME_ERROR"));
  EXPECT_THAT(TakeLog(), Contains("[Info]: Disposed Level"));
  EXPECT_FALSE(level_);
  EXPECT_FALSE(root_->TryFindContext("Level"));
}

struct Screen : DisposableList {
  void Open(PriorityEvent<int>& scored) {
    Subscribe(scored, &Screen::HandleScored, -1);
    part = AddDisposable(std::make_unique<DisposableList>());
    // Adds to the screen while the screen is being disposed. The late entry must run in the same
    // pass, before the OnDispose hook.
    part->AddDisposable([this] { AddDisposable([] { trace.push_back("added meanwhile"); }); });
  }
  void HandleScored(int points) { trace.push_back(ToText(points)); }
  // The hook runs while the part still exists; the reference is empty only once Dispose has
  // returned.
  void OnDispose() override { trace.push_back(part ? "hook sees its part" : "hook"); }

  Ref<DisposableList> part;
};

TEST_F(ContextTest, ADisposableListCanBeUsedAgain) {
  PriorityEvent<int> scored;
  Screen screen;
  for (int round : {1, 2}) {
    screen.Open(scored);
    scored.Invoke(round);
    screen.Dispose();
    // Nobody may hear this one: a 0 in the trace would mean that the subscription had outlived
    // Dispose.
    scored.Invoke(0);
    EXPECT_FALSE(screen.part);
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre(ToText(round), "added meanwhile", "hook sees its part"));
  }
  EXPECT_THROW(screen.AddDisposable(std::unique_ptr<DisposableList>()), std::invalid_argument);
}

TEST_F(ContextTest, ADisposableListSkipsWhatIsAlreadyGone) {
  DisposableList list;
  auto borrowed = std::make_unique<Screen>();
  // The first screen is passed by reference and stays owned by the test, the second is shared with
  // the list. Once the first is destroyed, only the second can give the single "hook".
  list.AddDisposables(*borrowed, std::make_shared<Screen>());
  borrowed.reset();
  list.Dispose();
  EXPECT_THAT(trace, ElementsAre("hook"));
}

}  // namespace
}  // namespace zavudu::testing
