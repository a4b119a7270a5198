#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/scene/scene_object_utils.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/images/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/items/item_snapshot_controllers.h"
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

  /// A weapon as the snapshot camera sees it in a framing: x to the right, y up, z away, in the
  /// camera's units, where the picture spans -`distance` to `distance`.
  struct Framed {
    /// Where the muzzle aims.
    engine::Vec3 aim;
    engine::Bounds box;
    float distance = 0;
  };

  /// The model arrives as the manager gets it and is placed as the manager places it.
  Framed Frame(int32_t itemId, bool contracts) {
    const RowRef<ItemEntry> item = Item(itemId);
    auto graphics = Permanent()->GetSharedObject<InventoryItemsGraphicsController>();
    engine::SceneObject* model = nullptr;
    EXPECT_TRUE(graphics->TryPrepareModel(
        *item, {this, [&model](engine::SceneObject& made) { model = &made; }}));
    if (!StepUntil([&] { return model != nullptr; }, 120)) return {};
    const InventoryItemSnapshotController& controller = *graphics->TryGetController(*item);
    const InventoryItemSnapshotArgs framing =
        contracts ? controller.GetArgsForContracts() : controller.GetBaseArgs();
    model->SetLocalPosition(framing.offset);
    model->SetLocalEuler(framing.rotation);
    Framed seen{.box = SceneObjectUtils::GetBounds(*model).value(), .distance = framing.distance};
    seen.box.min.z -= framing.offset.z;
    seen.box.max.z -= framing.offset.z;
    engine::SceneObject* muzzle = model->Find("AnchorMuzzle");
    EXPECT_TRUE(muzzle);
    if (muzzle) seen.aim = muzzle->Forward();
    model->Destroy();
    return seen;
  }

  Ref<InventorySnapshotManager> snapshots_;
};

/// A framed model's place, for a failure message.
std::string Placed(const engine::Bounds& box) {
  return Format("({0}, {1}) to ({2}, {3})", box.min.x, box.min.y, box.max.x, box.max.y);
}

TEST_F(InventorySnapshotTest, EveryWeaponLiesLevelAcrossItsPictureWithItsMuzzleToTheRight) {
  // The pistols' contract framing raises the barrels by 20 degrees; the bow's arrow points up and
  // to the right across the picture.
  const struct {
    int32_t item;
    bool contracts;
    float slope;
  } cases[] = {{2001, false, 0},    {2006, false, 0}, {2002, false, 0}, {2007, false, 0},
               {2002, true, 0.36f}, {2004, false, 0}, {2009, false, 0}, {2005, false, 1.2f}};
  for (const auto& each : cases) {
    SCOPED_TRACE(::testing::Message()
                 << each.item << (each.contracts ? " on a contract card" : ""));
    const Framed framed = Frame(each.item, each.contracts);
    EXPECT_GT(std::hypot(framed.aim.x, framed.aim.y), 0.9f);
    EXPECT_GT(framed.aim.x, 0);
    EXPECT_NEAR(framed.aim.y / framed.aim.x, each.slope, 0.25f);
    // It spans at least half of its picture and none of it is cut off.
    EXPECT_GT(std::max(framed.box.Size().x, framed.box.Size().y), framed.distance)
        << Placed(framed.box);
    EXPECT_GT(framed.box.min.x, -framed.distance) << Placed(framed.box);
    EXPECT_GT(framed.box.min.y, -framed.distance) << Placed(framed.box);
    EXPECT_LT(framed.box.max.x, framed.distance) << Placed(framed.box);
    EXPECT_LT(framed.box.max.y, framed.distance) << Placed(framed.box);
  }
}

TEST_F(InventorySnapshotTest, AStillShotIsCachedForEveryFramingButALivePreviewRendersAnew) {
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

  // A live preview cannot turn a cached still: it renders its own, and the still stays cached.
  engine::RawImage& live = NewImage();
  const auto preview =
      snapshots_->ApplySnapshot(Item(kRifle), live, {this, [&] { ++shown; }}, true, false);
  ASSERT_TRUE(preview);
  ASSERT_TRUE(StepUntil([&] { return shown == 3; }, 120));
  EXPECT_EQ(live.GetTexture(), preview->texture);
  EXPECT_NE(preview->texture, args->texture);
  EXPECT_TRUE(preview->container);
  preview->Dispose();
  Step(2);
  EXPECT_EQ(snapshots_->CachedShot(kRifle), args->texture);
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

TEST_F(InventorySnapshotTest, APreviewDoesNotWaitForTheOtherFilesLoading) {
  // The outfits' and masks' bundles queue up as a level's do as it starts, and the rifle's live
  // preview, as the weapon trial asks for it, comes after them.
  int waiting = 0;
  for (const int32_t id :
       {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1111, 1112, 1401, 1402, 1403}) {
    const RowRef<ItemModelEntry> model = Item(id)->ModelId.Entry();
    ASSERT_TRUE(model);
    ++waiting;
    Permanent()->GetSharedObject<FilesManager>()->AddLoadBundleTask(
        model->GetFullBundlePath(), {this, [&](const std::shared_ptr<FileHolder>&) { --waiting; }});
  }
  bool shown = false;
  snapshots_->ApplySnapshot(Item(kRifle), NewImage(), {this, [&] { shown = true; }}, true, false);
  ASSERT_TRUE(StepUntil([&] { return shown; }, 120));
  EXPECT_GT(waiting, 6);
  ASSERT_TRUE(StepUntil([&] { return waiting == 0; }, 600));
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

TEST_F(InventorySnapshotTest, EveryWeaponOutfitAndMaskOfTheArmoryGetsItsPicture) {
  // The first frame of each weapon's live preview, as the trial window shows it, then still shots
  // as the inventory shows them. Each waits for the one before, so that no model shows in another's
  // picture.
  const std::vector<int32_t> stills = {2001, 2006, 2005, 2002, 2007, 2004, 2009,
                                       1101, 1111, 1112, 1401, 1402, 1403};
  const std::vector<int32_t> lives = {2001, 2006, 2005, 2002, 2007, 2004, 2009};
  engine::OffscreenDisplay display({540, 960});
  engine::SceneObject& screen = engine::SceneObject::Create("Gallery");
  screen.AddComponent<engine::Canvas>().SetSortingOrder(10000);
  screen.AddComponent<engine::UiImage>().SetColor(engine::Color(0.2f, 0.3f, 0.5f));
  int index = 0;
  const auto show = [&](int32_t id, bool live) {
    SCOPED_TRACE(::testing::Message() << id << (live ? " live" : ""));
    engine::SceneObject& cell = engine::SceneObject::Create(std::to_string(id), &screen);
    auto& rect = engine::RectTransform::Of(cell);
    rect.SetAnchors({{0, 1}, {0, 1}});
    rect.SetPivot({0, 1});
    rect.SetSize({200, 200});
    rect.SetAnchoredPosition({20.0f + 210 * (index % 5), -440.0f - 210 * (index / 5)});
    ++index;
    bool shown = false;
    const auto args = snapshots_->ApplySnapshot(Item(id), cell.AddComponent<engine::RawImage>(),
                                                {this, [&] { shown = true; }}, live, false);
    ASSERT_TRUE(StepUntil([&] { return shown; }, 120));
    if (!live) return;
    args->manualRotation = true;
    Step();
    args->Dispose();
    Step(2);
  };
  for (const int32_t id : lives) show(id, true);
  for (const int32_t id : stills) show(id, false);
  if (const char* folder = std::getenv("ZAVUDU_SHOTS"))
    engine::WriteFileAtomically(std::string(folder) + "/item-previews.png",
                                display.Capture().ToPng());
}

}  // namespace
}  // namespace zavudu::testing
