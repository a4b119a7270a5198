#include "core/registry/assembly_scanner_utils.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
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
