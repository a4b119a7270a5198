#include <future>
#include <mutex>
#include <regex>
#include <thread>

#include "core/developer/debug_method.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

std::vector<int> trace;

struct IShape {
  virtual ~IShape() = default;
  virtual int Corners() const = 0;
};

template <int N>
struct Shape : SharedObject, IShape {
  Shape() {
    if (N < 0) throw std::runtime_error("impossible");
  }
  int Corners() const override { return N; }
};

// Made by its owner only, with its corners.
struct Drawn : SharedObject, IShape {
  explicit Drawn(int corners) : corners(corners) {}
  int Corners() const override { return corners; }
  int corners;
};

class RegistryTest : public CoreTest {
 protected:
  std::vector<int> Corners() const {
    std::vector<int> corners;
    for (const auto& shape : AssemblyScannerUtils::CreateInstances<IShape>(scanner_))
      corners.push_back(shape->Corners());
    return corners;
  }

  const IAssemblyScanner& scanner_ = *permanent_->assemblyScanner;
};

TEST_F(RegistryTest, InstancesComeBySortThenInOrderAndAFailingOneIsLeftOut) {
  Registry().Add<IShape, Shape<3>>({.sort = 3});
  Registry().Add<IShape, Shape<4>>();
  Registry().Add<IShape, Shape<-1>>();
  Registry().Add<IShape, Shape<5>>({.key = "five"});
  Registry().Add<IShape, Shape<6>>({.sort = -1});
  EXPECT_THAT(Corners(), ElementsAre(6, 4, 5, 3));
  EXPECT_THAT(
      TakeLog(),
      Contains("[Warning]: Unable to create instance of Shape<-1>: runtime_error: impossible"));

  Registry().SetOrder<IShape>({"five", "Shape<3>"});
  EXPECT_THAT(Corners(), ElementsAre(6, 5, 4, 3));
  EXPECT_THROW(Registry().SetOrder<IShape>({"seven"}), std::logic_error);

  // A class that is only listed is answered, but never made.
  Registry().List<IShape, Drawn>({.id = 7});
  EXPECT_THAT(scanner_.GetTypesMapByNameSafe<IShape>().Keys(), Contains("7"));
  EXPECT_THAT(Corners(), ElementsAre(6, 5, 4, 3));
  EXPECT_THAT(TakeLog(), Contains("[Warning]: Unable to create instance of Drawn: logic_error: "
                                  "Drawn is only listed: its owner makes it with constructor "
                                  "arguments"));
  EXPECT_THROW(AssemblyScannerUtils::TryGetInstance<IShape>(scanner_, 7), std::logic_error);
}

TEST_F(RegistryTest, IdsAndNamesMixAndALaterIdTakesTheEarlierPlace) {
  Registry().Add<IShape, Shape<3>>({.id = 2});
  Registry().Add<IShape, Shape<4>>();
  Registry().Add<IShape, Shape<5>>({.id = -1});
  Registry().Add<IShape, Shape<6>>({.id = 2});
  EXPECT_THAT(scanner_.GetTypesMapByNameSafe<IShape>().Keys(), ElementsAre("2", "Shape<4>", "-1"));
  EXPECT_THAT(AssemblyScannerUtils::CreateInstancesMap<IShape>(scanner_).Keys(),
              ElementsAre(2, -1));
  EXPECT_EQ(AssemblyScannerUtils::TryGetInstance<IShape>(scanner_, 2)->Corners(), 6);
  EXPECT_FALSE(AssemblyScannerUtils::TryGetInstance<IShape>(scanner_, 0));

  permanent_->shared.AddAlias<IShape>(
      AssemblyScannerUtils::GetTypesMap<IShape>(scanner_).At(-1).service);
  EXPECT_EQ(permanent_->GetSharedObject<IShape>()->Corners(), 5);
}

struct IUnlisted {
  virtual ~IUnlisted() = default;
};

TEST_F(RegistryTest, TheFallbackRegistryChecksWhatTheShippedOneTakesOnTrust) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>({.id = 3});
  types.Add<IShape, Shape<4>>();
  types.Add<IShape, Shape<5>>({.key = "five"});
  types.Mark<IUnlisted>();
  DynamicAssemblyScanner dynamic(std::move(types));

  EXPECT_THAT(dynamic.GetTypesMapByNameSafe<IShape>().Keys(), ElementsAre("3", "Shape<4>", "five"));
  EXPECT_TRUE(dynamic.GetTypesMapByNameSafe<IUnlisted>().empty());
  try {
    dynamic.GetTypesMapByNameSafe<ExecutorAddon>();
    ADD_FAILURE() << "an unlisted base was answered";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "Type ExecutorAddon is not marked as cached! Kindly add CachedTypeAttribute to "
                 "ExecutorAddon please! Thank you!");
  }
  // Asking for editor types lets one answer through, and is then forgotten.
  EXPECT_TRUE(dynamic.TrySetEditorNextCall(true));
  EXPECT_TRUE(dynamic.GetTypesMapByNameSafe<ExecutorAddon>().empty());
  EXPECT_FALSE(dynamic.includeEditor);
  EXPECT_THROW(dynamic.GetTypesMapByNameSafe<ExecutorAddon>(), std::runtime_error);

  EXPECT_EQ(dynamic.GetTypesMapByName<IShape>(false).size(), 3u);
  EXPECT_THAT(TakeLog(), ::testing::Each(::testing::Not(::testing::HasSubstr("[Error]"))));
  EXPECT_EQ(dynamic.GetTypesMapByNameStrict<IShape>().size(), 3u);
  EXPECT_THAT(TakeLog(), Contains("[Error]: Unable to get Id from type Shape<4>. Kindly add "
                                  "IdAttribute to your class please! Thank you!"));
  EXPECT_THAT(dynamic.GetTypesMap<IShape>().Keys(), ElementsAre(3));
  const auto log = TakeLog();
  EXPECT_THAT(log, Contains("[Error]: Unable to get Id from type Shape<4>. Kindly add IdAttribute "
                            "to your class please! Thank you!"));
  EXPECT_THAT(log, Contains("[Error]: Unable to get Id from type Shape<5>. Kindly add IdAttribute "
                            "to your class please! Thank you!"));
}

// The list keeps every addition; each question applies its own rule to a repeated key.
TEST_F(RegistryTest, ARepeatedKeyIsMergedByDefaultAndRefusedWhenStrict) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>({.key = "five"});
  types.Add<IShape, Shape<4>>();
  types.Add<IShape, Shape<5>>({.key = "five"});
  types.SetOrder<IShape>({"Shape<4>"});
  const CachedAssemblyScanner cached(types);
  DynamicAssemblyScanner dynamic(std::move(types));

  for (const IAssemblyScanner* scanner : {static_cast<const IAssemblyScanner*>(&cached),
                                          static_cast<const IAssemblyScanner*>(&dynamic)}) {
    const auto map = scanner->GetTypesMapByNameSafe<IShape>();
    EXPECT_THAT(map.Keys(), ElementsAre("Shape<4>", "five"));
    EXPECT_EQ(map.At("five").Create()->Corners(), 5);
    EXPECT_EQ(AssemblyScannerUtils::CreateInstances<IShape>(*scanner).size(), 2u);
  }
  EXPECT_EQ(dynamic.Types().AllOf(typeid(IShape)).size(), 3u);

  dynamic.TrySetEditorNextCall(true);
  try {
    dynamic.GetTypesMapByNameStrict<IShape>();
    ADD_FAILURE() << "a repeated key was answered";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Two types of IShape have the key five");
  }
  // A failed answer leaves the request for editor types standing.
  EXPECT_TRUE(dynamic.includeEditor);
}

TEST_F(RegistryTest, TheFallbackFindsClassesByIdNameAndMarker) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>({.id = 3});
  types.Add<IShape, Shape<4>>({.key = "four", .filters = {{2, 0}, {3, 0}}});
  types.Add<IShape, Shape<5>>();
  types.Add<ExecutorAddon, ExecutorAddon>();
  types.SetQualifiedNames({"Shapes.Shape<5>"});
  const DynamicAssemblyScanner dynamic(std::move(types));
  const auto shape = [&](int corners) -> const RegisteredType& {
    for (const RegisteredType& type : dynamic.Types().AllOf(typeid(IShape))) {
      if (type.Name() == Format("Shape<{0}>", corners)) return type;
    }
    throw std::logic_error("no such shape");
  };

  int32_t number = 0;
  std::string text = "old";
  EXPECT_TRUE(DynamicAssemblyScanner::TryGetId(shape(3), number));
  EXPECT_EQ(number, 3);
  EXPECT_FALSE(DynamicAssemblyScanner::TryGetId<std::string>(shape(3), text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(DynamicAssemblyScanner::TryGetId<std::string>(shape(4), text));
  EXPECT_EQ(text, "four");
  EXPECT_FALSE(DynamicAssemblyScanner::TryGetId(shape(4), number));
  EXPECT_EQ(number, -1);
  EXPECT_FALSE(DynamicAssemblyScanner::TryGetId<float>(shape(3), *std::make_unique<float>()));
  // The name of an id is its decimal text; a class keyed by its name has none.
  for (const auto& [corners, name] : {std::pair{3, "3"}, {4, "four"}, {5, ""}}) {
    text = "old";
    EXPECT_EQ(DynamicAssemblyScanner::TryGetNameFromAttribute(shape(corners), text), *name != 0);
    EXPECT_EQ(text, name);
  }

  EXPECT_EQ(dynamic.GetTypeByName("Shapes.Shape<5>"), &shape(5));
  EXPECT_EQ(dynamic.GetTypeByName("Shape<4>"), &shape(4));
  EXPECT_EQ(dynamic.GetTypeByName("ExecutorAddon")->Name(), "ExecutorAddon");
  EXPECT_EQ(dynamic.GetTypeByName("Shape<6>"), nullptr);
  std::vector<std::string> found;
  for (const RegisteredType& type : dynamic.Find("<[35]>|Addon$")) found.push_back(type.Name());
  EXPECT_THAT(found, ElementsAre("Shape<3>", "Shape<5>", "ExecutorAddon"));
  EXPECT_THROW(dynamic.Find("Shape<("), std::regex_error);

  dynamic.includeEditor = true;
  const auto filtered = dynamic.GetAllTypesByAttribute<FilterAttribute>();
  ASSERT_EQ(filtered.size(), 1u);
  EXPECT_EQ(filtered.At(*shape(4).service.type).id, 2);
  EXPECT_FALSE(dynamic.includeEditor);
  EXPECT_TRUE(dynamic.GetAllTypesByAttribute<DeveloperSettingsAttribute>().empty());

  std::vector<std::shared_ptr<IShape>> list{nullptr};
  OrderedMap<std::type_index, std::shared_ptr<IShape>> map;
  dynamic.CreateInstancesWithMap(list, map);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]->Corners(), 4);
  EXPECT_EQ(map.At(*shape(5).service.type), list[2]);
}

TEST_F(RegistryTest, AFailingConstructorEndsCreatingWithAMap) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>();
  types.Add<IShape, Shape<-1>>();
  const DynamicAssemblyScanner dynamic(std::move(types));
  std::vector<std::shared_ptr<IShape>> list;
  OrderedMap<std::type_index, std::shared_ptr<IShape>> map;
  EXPECT_THROW(dynamic.CreateInstancesWithMap(list, map), std::runtime_error);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_THROW(dynamic.CreateInstancesWithMap<IUnlisted>(
                   *std::make_unique<std::vector<std::shared_ptr<IUnlisted>>>(),
                   *std::make_unique<OrderedMap<std::type_index, std::shared_ptr<IUnlisted>>>()),
               std::runtime_error);
}

TEST_F(RegistryTest, QualifiedNamesMustNameRegisteredClasses) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>();
  types.Add<IShape, Shape<4>>({.key = "four"});
  types.SetQualifiedNames({"Shapes.Shape<3>"});
  EXPECT_EQ(types.AllOf(typeid(IShape)).front().key, "Shapes.Shape<3>");
  // Misspelt, or keyed already: neither may pass unnoticed.
  for (const char* name : {"Shapes.Shape<6>", "Shapes.Shape<4>"}) {
    try {
      types.SetQualifiedNames({name});
      ADD_FAILURE() << name << " was taken";
    } catch (const std::logic_error& error) {
      EXPECT_EQ(error.what(), Format("{0} names no class registered by its name", name));
    }
  }
}

TEST_F(RegistryTest, MethodsAndHoldersAreAnsweredByMarker) {
  static bool on = false;
  TypeRegistry types;
  types.AddSwitches("ShapeDeveloperSettings", {{"on", &on}}, 5);
  types.AddSwitches("LogTargets", {}, 10);
  types.SetHolderOrder({"Shapes.ShapeDeveloperSettings"});
  types.AddMethod(std::make_shared<DebugMethod>(DebugMethod{{"Shape", "Draw"}}));
  types.AddProvider(
      std::make_shared<DebugArgumentsProvider>(DebugArgumentsProvider{{"Shape", "Args"}}));
  CachedAssemblyScanner cached(std::move(types));

  EXPECT_TRUE(cached.Enabled());
  EXPECT_FALSE(cached.TrySetEditorNextCall(true));
  EXPECT_THAT(cached.GetAllTypesWithAttribute<DeveloperSettingsAttribute>().Keys(),
              ElementsAre("Shapes.ShapeDeveloperSettings", "LogTargets"));
  EXPECT_TRUE(cached.GetAllTypesWithAttribute<DebugMethodAttribute>().empty());

  int calls = 0;
  ScannerArgs args{.callback = [&calls](ScannerArgs& answered) {
    ++calls;
    EXPECT_EQ(answered.methods.size(), 1u);
  }};
  cached.GetMethodsWithAttribute<DebugMethodAttribute>(args);
  EXPECT_EQ(args.methods.at(0)->name, "Draw");
  cached.GetMethodsWithAttribute<DebugMethodArgumentsAttribute>(args);
  EXPECT_EQ(args.methods.at(0)->name, "Args");
  args.callback = [&calls](ScannerArgs& answered) { calls += 10 + answered.methods.size(); };
  cached.GetMethodsWithAttribute<DeveloperSettingsAttribute>(args);
  EXPECT_EQ(calls, 12);
}

/// A fallback registry with developer methods on three types and a provider on a fourth.
DynamicAssemblyScanner ScannerOfMethods() {
  TypeRegistry types;
  for (const char* name : {"Shape.Draw", "Shape.Fill", "Circle.Roll", "Square.Tile"}) {
    const std::string_view full = name;
    const size_t point = full.find('.');
    types.AddMethod(std::make_shared<DebugMethod>(
        DebugMethod{{std::string(full.substr(0, point)), std::string(full.substr(point + 1))}}));
  }
  types.AddProvider(
      std::make_shared<DebugArgumentsProvider>(DebugArgumentsProvider{{"Brush", "Args"}}));
  return DynamicAssemblyScanner(std::move(types));
}

const std::thread::id mainThread = std::this_thread::get_id();

std::vector<std::string> NamesOf(const ScannerArgs& args) {
  std::vector<std::string> names;
  for (const auto& method : args.methods) names.push_back(method->typeName + "." + method->name);
  return names;
}

TEST_F(RegistryTest, TheFallbackScansOnItsOwnThreadUnlessAskedToWait) {
  using ::testing::UnorderedElementsAre;
  DynamicAssemblyScanner scanner = ScannerOfMethods();
  std::mutex mutex;
  std::vector<float> shares;
  std::promise<std::pair<std::thread::id, std::vector<std::string>>> answered;
  ScannerArgs args{.progressHandler =
                       [&](float share) {
                         const std::lock_guard lock(mutex);
                         shares.push_back(share);
                       },
                   .callback =
                       [&](ScannerArgs& request) {
                         answered.set_value({std::this_thread::get_id(), NamesOf(request)});
                       }};
  scanner.TrySetEditorNextCall(true);
  scanner.GetMethodsWithAttribute<DebugMethodAttribute>(args);
  const auto [thread, names] = answered.get_future().get();
  scanner.Wait();
  EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_THAT(names,
              UnorderedElementsAre("Shape.Draw", "Shape.Fill", "Circle.Roll", "Square.Tile"));
  // One report per declaring type, the provider's own included; the last is the whole.
  std::ranges::sort(shares);
  EXPECT_THAT(shares, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
  EXPECT_FALSE(scanner.includeEditor);

  // Waited for, it answers on the calling thread before it returns, and reports no progress.
  shares.clear();
  std::vector<std::vector<std::string>> calls;
  args = {.progressHandler = args.progressHandler,
          .callback =
              [&calls](ScannerArgs& request) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                calls.push_back(NamesOf(request));
              },
          .sync = true};
  scanner.GetMethodsWithAttribute<DebugMethodArgumentsAttribute>(args);
  scanner.GetMethodsWithAttribute<DeveloperSettingsAttribute>(args);
  EXPECT_THAT(calls, ElementsAre(ElementsAre("Brush.Args"), ::testing::IsEmpty()));
  EXPECT_TRUE(shares.empty());
}

TEST_F(RegistryTest, FlagsChooseMembersAndEveryKnownTypeCountsTowardsProgress) {
  TypeRegistry types;
  types.Add<IShape, Shape<3>>();
  types.AddMethod(std::make_shared<DebugMethod>(
      DebugMethod{{"Shape<3>", "Draw", ServiceType::Of<Shape<3>>()}}));
  types.AddMethod(std::make_shared<DebugMethod>(DebugMethod{{"Shapes", "Count"}}));
  types.AddSwitches("ShapeDeveloperSettings", {});
  const CachedAssemblyScanner cached(types);
  const DynamicAssemblyScanner dynamic(std::move(types));
  const auto names = [](const ScannerArgs& args) {
    std::vector<std::string> each;
    for (const auto& method : args.methods) each.push_back(method ? method->name : "(empty)");
    return each;
  };
  struct Case {
    int flags;
    std::vector<std::string> cached, dynamic;
  };
  for (const Case& test :
       std::vector<Case>{{ScannerArgs{}.flags, {"Draw", "Count"}, {"Draw", "Count"}},
                         {kStaticMembers | kPublicMembers, {"(empty)", "Count"}, {"Count"}},
                         {kInstanceMembers | kNonPublicMembers, {"(empty)", "(empty)"}, {}}}) {
    ScannerArgs args{.flags = test.flags, .sync = true};
    cached.GetMethodsWithAttribute<DebugMethodAttribute>(args);
    EXPECT_EQ(names(args), test.cached) << test.flags;
    dynamic.GetMethodsWithAttribute<DebugMethodAttribute>(args);
    EXPECT_THAT(names(args), ::testing::UnorderedElementsAreArray(test.dynamic)) << test.flags;
  }

  // The class, the holder and the function's own type: three types, "Shape<3>" once.
  std::mutex mutex;
  std::vector<float> shares;
  ScannerArgs args{.progressHandler = [&](float share) {
    const std::lock_guard lock(mutex);
    shares.push_back(share);
  }};
  dynamic.GetMethodsWithAttribute<DebugMethodArgumentsAttribute>(args);
  dynamic.Wait();
  std::ranges::sort(shares);
  EXPECT_THAT(shares, ElementsAre(1.0f / 3, 2.0f / 3, 1.0f));
}

TEST_F(RegistryTest, TheFallbackRefusesTwoHoldersOfOneName) {
  TypeRegistry types;
  types.AddSwitches("ShapeDeveloperSettings", {}, 5);
  types.AddSwitches("ShapeDeveloperSettings", {}, 6);
  const CachedAssemblyScanner cached(types);
  const DynamicAssemblyScanner dynamic(std::move(types));
  EXPECT_EQ(cached.GetAllTypesWithAttribute<DeveloperSettingsAttribute>()
                .At("ShapeDeveloperSettings")
                .sort,
            6);
  EXPECT_THROW(dynamic.GetAllTypesWithAttribute<DeveloperSettingsAttribute>(),
               std::invalid_argument);
}

TEST_F(RegistryTest, AThreadedScanThatFailsEndsWithoutCallingBack) {
  DynamicAssemblyScanner scanner = ScannerOfMethods();
  std::atomic<int> calls = 0;
  ScannerArgs args{.progressHandler = [](float) { throw std::runtime_error("no screen"); },
                   .callback = [&calls](ScannerArgs&) { ++calls; }};
  scanner.GetMethodsWithAttribute<DebugMethodAttribute>(args);
  scanner.Wait();
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(TakeLog(), Contains(::testing::HasSubstr("no screen")));

  args.sync = true;
  args.progressHandler = nullptr;
  args.callback = [](ScannerArgs&) { throw std::runtime_error("no console"); };
  EXPECT_THROW(scanner.GetMethodsWithAttribute<DebugMethodAttribute>(args), std::runtime_error);
}

TEST_F(RegistryTest, StartUpTakesTheHoldersRegistryOnlyWhileBothAreEnabled) {
  constexpr auto empty = +[] { return TypeRegistry(); };
  const auto object = engine::SceneObject::CreateDetached("Executor");
  auto& holder = object->AddComponent<AssemblyScannerHolder>();
  const auto cached = std::make_shared<CachedAssemblyScanner>();
  holder.scanner = cached;

  EXPECT_EQ(AssemblyScannerHolder::GetScanner(&holder, empty), cached);
  cached->enabled = false;
  EXPECT_TRUE(std::dynamic_pointer_cast<DynamicAssemblyScanner>(
      AssemblyScannerHolder::GetScanner(&holder, empty)));
  cached->enabled = true;
  holder.SetEnabled(false);
  EXPECT_NE(AssemblyScannerHolder::GetScanner(&holder, empty), cached);
  EXPECT_TRUE(std::dynamic_pointer_cast<DynamicAssemblyScanner>(
      AssemblyScannerHolder::GetScanner(nullptr, empty)));
}

template <class Base, int N>
struct Extension : Base {
  void Execute(Context&) override { trace.push_back(N); }
  void OnDeployLoaded(Context&) override { trace.push_back(-N); }
};

TEST_F(RegistryTest, StartUpExtensionsRunBothStepsInOrder) {
  struct PlayOnly : Extension<ExecutorAddon, 3> {
    bool ExecuteInEditMode() const override { return false; }
  };
  Registry().Add<IPluginLoader, Extension<IPluginLoader, 2>>({.sort = 4});
  Registry().Add<IPluginLoader, Extension<IPluginLoader, 1>>();
  Registry().Add<ExecutorAddon, PlayOnly>();
  Registry().Add<ExecutorAddon, Extension<ExecutorAddon, 4>>();
  permanent_->editor = true;

  PluginLoader::Load(*root_);
  ExecutorAddon::Awake(*permanent_);
  PluginLoader::OnDeployLoaded(*permanent_);
  ExecutorAddon::DeployLoadedHandler(*permanent_);
  EXPECT_THAT(trace, ElementsAre(1, 2, 4, -1, -2, -3, -4));
}

}  // namespace
}  // namespace zavudu::testing
