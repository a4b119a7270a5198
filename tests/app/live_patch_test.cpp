#include "content/store/content.h"
#include "content/tables/content_tables.h"
#include "core/context/context.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "host/host_server.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"

namespace zavudu::testing {
namespace {

/// The real game on the stand-in servers, which name the shipped tree patch for the live version.
class LivePatchTest : public GameTest {
 protected:
  LivePatchTest() : servers_({0, HostingFolder(), inbox_.Path()}) {
    engine_->Get<engine::Device>().SetOnline(true);
  }

  engine::testing::TempFolder inbox_;
  host::HostServer servers_;
};

// The patch renames a pack row and raises the clouds of the first level's scene.
TEST_F(LivePatchTest, TheFirstLevelSceneTakesThePatchOfTheLiveVersion) {
  StartGame(servers_.Url());
  ASSERT_TRUE(GiveConsent());
  ASSERT_TRUE(PlayUntil([this] { return Playing(); }));

  EXPECT_EQ(Permanent()->content->Get<ContentPackEntry>(2)->AdminTitle, "Dune Town (desert city)");
  ASSERT_EQ(engine::Get<engine::Scenes>().Active().Name(), "meadow_1");
  engine::SceneObject* world = engine::FindObject("World");
  ASSERT_TRUE(world);
  EXPECT_EQ(world->Child(17).LocalPosition(), engine::Vec3(0, 18, 62));
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

}  // namespace
}  // namespace zavudu::testing
