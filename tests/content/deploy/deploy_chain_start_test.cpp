#include "assets/files/file_types.h"
#include "content/deploy/online_checker.h"
#include "content/localisation/localisation.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "deploy_chain_test.h"
#include "engine/platform/device.h"

namespace zavudu::testing {
namespace {

using ::testing::Each;
using ::testing::Ne;

constexpr std::string_view kOld = R"({"content_pack": [{"id": 1, "level": 1}]})";
constexpr std::string_view kNew = R"({"content_pack": [{"id": 1, "level": 2}]})";

TEST_F(DeployChainTest, AFirstStartOfflineLoadsThePackageWithoutARequest) {
  engine_->Get<engine::Device>().SetOnline(false);
  Package("1.0.0", kOld);
  Start();
  ASSERT_TRUE(StepUntilSettled());
  Step(30);
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(PackLevel(), 1);
  EXPECT_THAT(loads_, Each(Ne(LoadType::Remote)));
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_EQ(Localisation::Get("UI_Hello"), "Hello");
}

}  // namespace
}  // namespace zavudu::testing
