#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/images/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/raw_image.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "support/app/game_test.h"
#include "tables/economy/item_tables.h"
#include "ui/framework/consent/gdpr_controller.h"

// Item pictures rendered from the items' models in the real game, by one offscreen camera.

namespace zavudu::testing {
namespace {

constexpr int32_t kRifle = 2001;
constexpr int32_t kCarbine = 2006;

class InventorySnapshotTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
    snapshots_ = Permanent()->TryGetSharedObject<InventorySnapshotManager>();
    ASSERT_TRUE(snapshots_);
    TakeReports();
  }

  RowRef<ItemEntry> Item(int32_t id) { return Permanent()->content->Get<ItemEntry>(id); }

  engine::RawImage& NewImage() {
    return engine::SceneObject::Create("Picture").AddComponent<engine::RawImage>();
  }

  Ref<InventorySnapshotManager> snapshots_;
};

TEST_F(InventorySnapshotTest, AStillShotIsRenderedOnceAndServedFromTheCacheInAnyFraming) {
  engine::RawImage& first = NewImage();
  int shown = 0;
  const auto args =
      snapshots_->ApplySnapshot(Item(kRifle), first, {this, [&] { ++shown; }}, false, false);
  ASSERT_TRUE(args);
  EXPECT_EQ(args->texture->Size(), engine::Vec2(512, 512));
  EXPECT_EQ(args->distance, 1.1f);
  ASSERT_TRUE(StepUntil([&] { return shown == 1; }, 120));
  EXPECT_EQ(first.GetTexture(), args->texture);
  EXPECT_EQ(snapshots_->CachedShot(kRifle), args->texture);

  // A contract card gets the same, inventory-framed picture at once, and no new render.
  engine::RawImage& card = NewImage();
  EXPECT_FALSE(
      snapshots_->ApplySnapshot(Item(kRifle), card, {this, [&] { ++shown; }}, false, true));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(card.GetTexture(), args->texture);
}

TEST_F(InventorySnapshotTest, ALivePreviewTurnsFiftyDegreesASecondAndStopsOnceDisposed) {
  engine::RawImage& image = NewImage();
  bool shown = false;
  const auto args =
      snapshots_->ApplySnapshot(Item(kCarbine), image, {this, [&] { shown = true; }}, true, false);
  ASSERT_TRUE(args);
  ASSERT_TRUE(StepUntil([&] { return shown; }, 120));
  ASSERT_TRUE(args->container);
  const float start = args->targetAngle;
  Step(60);
  EXPECT_NEAR(args->targetAngle - start, -50, 1);
  EXPECT_FALSE(snapshots_->CachedShot(kCarbine));

  args->Dispose();
  Step(2);
  const float stopped = args->targetAngle;
  Step(10);
  EXPECT_EQ(args->targetAngle, stopped);
  EXPECT_FALSE(args->container);
  EXPECT_FALSE(snapshots_->CachedShot(kCarbine));
}

TEST_F(InventorySnapshotTest, ALivePreviewDisposedWhileLoadingEndsAsAStillShot) {
  engine::RawImage& image = NewImage();
  const auto args = snapshots_->ApplySnapshot(Item(kCarbine), image, nullptr, true, false);
  ASSERT_TRUE(args);
  args->Dispose();
  ASSERT_TRUE(StepUntil([&] { return bool(snapshots_->CachedShot(kCarbine)); }, 120));
  EXPECT_FALSE(args->container);
  EXPECT_FALSE(args->liveSubscription);
}

}  // namespace
}  // namespace zavudu::testing
