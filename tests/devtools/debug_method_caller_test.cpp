/*
 * Registers a small service and some free functions as developer methods, then checks how the
 * console lists, fills in and calls them. Each method has a plain entry with free inputs, and an
 * argument provider adds one entry for each value it offers. Calls go through such an entry to the
 * service in the root context, which records them so that the tests can compare. Most tests look
 * an entry up by its hash before using it.
 */
#include "devtools/console/debug_method_caller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/context/context.h"
#include "core/registry/assembly_scanner.h"
#include "devtools/console/debug_runtime_layout.h"
#include "devtools/console/json_prefs.h"
#include "devtools/register_devtools.h"
#include "engine/files/folders.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

/// A service with the shapes of developer methods that the console meets.
class Wallet final : public SharedObject {
 public:
  // Shows whether listing or calling made a service that it should not have. Being static, it
  // outlives a test, so the fixture sets it back to zero.
  static inline int instances = 0;
  Wallet() { ++instances; }

  void Load(int32_t id, std::string note) { calls.push_back(std::to_string(id) + note); }
  void Create(int32_t id) { calls.push_back("create" + std::to_string(id)); }
  // Offers values for the id alone. An entry built from them still takes its note from the input
  // of the method.
  void LoadArgs(DebugMethodArguments& arguments) {
    auto& ids = arguments.AddArgument(ParameterValueType::Custom);
    ids.AddValue("gold", int32_t{1});
    ids.AddValue("gems", int32_t{2});
    arguments.showUnfiltered = true;
  }
  std::string Balance() {
    if (failing) throw std::runtime_error("no balance");
    return "balance " + std::to_string(calls.size());
  }

  std::vector<std::string> calls;
  bool failing = false;
};

/// On another type, with a name that contains "Load".
void LoadArgs(DebugMethodArguments& arguments) {
  // A provider matched by method name alone would offer this 9 to Wallet.Load as well.
  arguments.AddArgument(ParameterValueType::Custom).AddValue("other", int32_t{9});
}
void Zeta() {}
void alpha() {}

class DebugMethodCallerTest : public CoreTest {
 protected:
  DebugMethodCallerTest() {
    Context::root = *root_;
    prefs_.Load(engine::DataFolder());
    TypeRegistry& registry = Registry();
    RegisterDevtools(registry);
    AddDebugMethod(registry, "Wallet.Load", &Wallet::Load, {"id", "note"});
    AddDebugMethod(registry, "Wallet.Create", &Wallet::Create, {"id"}, {.sort = 1});
    AddDebugArguments(registry, "Wallet.LoadArgs", &Wallet::LoadArgs);
    AddDebugMethod(registry, "Wallet.Balance", &Wallet::Balance, {}, {.color = {1, 0, 0}});
    AddDebugArguments(registry, "Other.LoadArgs", &LoadArgs);
    AddDebugMethod(registry, "Other.Zeta", &Zeta);
    AddDebugMethod(registry, "Other.alpha", &alpha);
    Wallet::instances = 0;
  }

  DebugMethodCaller Make() { return DebugMethodCaller({root_.get(), true, &layout_, &prefs_}); }

  // Hashes are in lower case, and an offered value adds its name and value: "wallet.load" with
  // "gold" and 1 gives "wallet.loadgold1". The reference points into the caller, which must
  // outlive it. A missing entry throws, since there is nothing to refer to.
  static const DebugMethodMeta& Entry(const DebugMethodCaller& caller, std::string_view hash) {
    for (const auto& entry : caller.Entries()) {
      if (entry->hash == hash) return *entry;
    }
    throw std::runtime_error("no entry " + std::string(hash));
  }

  DebugRuntimeLayout layout_;
  JsonPrefs prefs_;
};

TEST_F(DebugMethodCallerTest, ListsMethodsInOrderOfSortTypeAndName) {
  const DebugMethodCaller caller = Make();
  ASSERT_TRUE(caller.Loaded());
  std::vector<std::string> names;
  for (const auto& method : caller.Methods()) {
    // The devtools are registered too, and their own methods would make the expected list depend
    // on them.
    if (method->typeName != "Wallet" && method->typeName != "Other") continue;
    names.push_back(method->guiName);
  }
  // Create leads through its sort of 1. The rest go by type and then by name in character order,
  // which puts the capital Z before the small a.
  EXPECT_EQ(names, (std::vector<std::string>{"Wallet.Create", "Other.Zeta", "Other.alpha",
                                             "Wallet.Balance", "Wallet.Load"}));
}

// The fallback registry answers from threads of its own; the model takes each answer on the main
// thread, in the frame after it came, and is loaded once both have.
TEST_F(DebugMethodCallerTest, LoadsOnTheMainThreadWhenTheRegistryAnswersFromAnother) {
  root_->shared.Add<Wallet>();
  const auto scanner = std::make_shared<DynamicAssemblyScanner>(Registry());
  root_->assemblyScanner = scanner;
  DebugMethodCaller caller = Make();
  std::vector<float> progress;
  engine::Tracked owner;
  caller.Progressed.Subscribe(&owner, [&] { progress.push_back(caller.Progress()); });

  EXPECT_FALSE(caller.Loaded());
  for (int query = 0; query < 2; ++query) {
    // The answer must be in before the frame runs, as a Step taken too early would find nothing to
    // pick up.
    scanner->Wait();
    Step();
  }
  ASSERT_TRUE(caller.Loaded());
  EXPECT_TRUE(Entry(caller, "wallet.loadgold1").controller);
  // One plain entry for each method, plus the gold and gems entries of Wallet.Load.
  EXPECT_EQ(caller.Entries().size(), caller.Methods().size() + 2);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::ranges::is_sorted(progress)) << ::testing::PrintToString(progress);
  EXPECT_EQ(progress.back(), 1);
}

TEST_F(DebugMethodCallerTest, OffersAProvidersValuesOnlyToItsOwnTypesMethod) {
  root_->shared.Add<Wallet>();
  const DebugMethodCaller caller = Make();
  EXPECT_TRUE(Entry(caller, "wallet.loadgold1").controller);
  EXPECT_TRUE(Entry(caller, "wallet.loadgems2").controller);
  for (const auto& entry : caller.Entries()) {
    // An entry with a fixed value may belong to Load alone, so the provider must not reach Create,
    // although that takes an id as well.
    EXPECT_TRUE(entry->IsPlain() || entry->controller->name == "Load") << entry->hash;
  }
  EXPECT_EQ(caller.Entries().size(), caller.Methods().size() + 2);
}

TEST_F(DebugMethodCallerTest, ProvidersOfAServiceNotYetMadeOfferNothing) {
  const DebugMethodCaller caller = Make();
  EXPECT_EQ(caller.Entries().size(), caller.Methods().size());
  // The provider is an instance method, and building the list must not make a Wallet just to ask
  // it.
  EXPECT_EQ(Wallet::instances, 0);
}

TEST_F(DebugMethodCallerTest, CallsWithTypedAndOfferedValuesOnOneService) {
  const Ref<Wallet> wallet = root_->shared.Add<Wallet>();
  DebugMethodCaller caller = Make();
  const DebugMethodMeta& plain = Entry(caller, "wallet.load");
  plain.controller->arguments[0].front()->TryRead(int32_t{5});
  plain.controller->arguments[1].front()->TryRead(std::string("x"));
  caller.Call(plain);
  caller.Call(Entry(caller, "wallet.loadgems2"));
  // The second call takes its id of 2 from the offered value, but its note is the "x" typed into
  // the plain entry.
  EXPECT_EQ(wallet->calls, (std::vector<std::string>{"5x", "2x"}));
  // The typed id is what gets stored; calling with the offered 2 does not replace it.
  EXPECT_EQ(prefs_.GetInt("Wallet.Load.id"), 5);
  EXPECT_EQ(Wallet::instances, 1);
}

TEST_F(DebugMethodCallerTest, TypingIntoTheFreeInputChangesNoOfferedEntry) {
  root_->shared.Add<Wallet>();
  DebugMethodCaller caller = Make();
  const DebugMethodMeta& gold = Entry(caller, "wallet.loadgold1");
  Entry(caller, "wallet.load").controller->arguments[0].front()->TryRead(int32_t{42});
  // The offered value is held apart from the free input, so the entry named gold still calls with
  // 1 after 42 was typed.
  EXPECT_EQ(std::any_cast<int32_t>(gold.fixedValue->Value()), 1);
}

TEST_F(DebugMethodCallerTest, MakesTheServiceOfAnInstanceMethodOnce) {
  DebugMethodCaller caller = Make();
  const DebugMethodMeta& create = Entry(caller, "wallet.create");
  caller.Call(create);
  caller.Call(create);
  EXPECT_EQ(Wallet::instances, 1);
  // The first call made the service in the root context and the second found it there, so both
  // calls are recorded on one object.
  EXPECT_EQ(root_->TryGetSharedObject<Wallet>()->calls.size(), 2u);
}

TEST_F(DebugMethodCallerTest, AFailingMethodIsReportedAndKeepsItsLabel) {
  DebugMethodCaller caller = Make();
  const DebugMethodMeta& balance = Entry(caller, "wallet.balance");
  EXPECT_TRUE(balance.controller->guiLabel);
  EXPECT_EQ(balance.controller->color, (engine::Color{1, 0, 0, 1}));
  caller.Call(balance);
  // The returned text becomes the label; it says 0 because no call has been recorded yet.
  EXPECT_EQ(balance.controller->label, "balance 0");
  // The service can be found here because the first call made it.
  root_->TryGetSharedObject<Wallet>()->failing = true;
  caller.Call(balance);
  EXPECT_EQ(balance.controller->label, "balance 0");
  EXPECT_EQ(TakeReportKeys(), (std::vector<std::string>{"RUNTIME_ERROR"}));
  // A failed method must leave the console usable, so another method on the same service still
  // runs.
  caller.Call(Entry(caller, "wallet.create"));
  EXPECT_EQ(root_->TryGetSharedObject<Wallet>()->calls.size(), 1u);
}

}  // namespace
}  // namespace zavudu::testing
