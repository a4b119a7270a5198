/*
 * Drives icon lookup from content rows through to the sprite an image shows, a callback receives
 * or an inline text tag names. The fixture caches one atlas bundle and two discrete bundles before
 * a test runs, and the atlas itself is loaded only when a test calls LoadAtlas, so requests can be
 * made before or after it arrives. Atlas icons wait for that load, while discrete icons start
 * their own load and need stepping until the callback comes. Inline icons go through
 * IconsSpriteManager, which registers them in the engine's InlineSprites under names such as
 * icon12.
 */
#include <algorithm>

#include "assets/files/files_manager.h"
#include "assets/sprites/icons_manager.h"
#include "assets/sprites/icons_sprite_manager.h"
#include "assets/sprites/sprite_atlas_load_task.h"
#include "assets/tables/sprite_tables.h"
#include "engine/images/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/inline_sprites.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/content/asset_files.h"

namespace zavudu::testing {
namespace {

using engine::Asset;
using engine::Sprite;

// The file name must equal the bundle of atlas 1 in kContent, and its date and time part is what
// the stamp test reads back.
constexpr char kAtlasBundle[] = "content/sprite_atlases/bundle/icons_20310417_093012.zbundle";

// Rows 12 and 15 resolve in atlas 1, and 14 names a sprite the atlas lacks. Row 13 points at no
// atlas by id, yet it is found in the loaded one by its file name without the extension, so
// gem.jpg gives gem. Rows 20 and 21 are discrete, with a bundle of their own. Atlas 2 has a row
// but no cached file.
constexpr char kContent[] = R"({
  "sprite_atlases": [{"id": 1, "bundle": "icons_20310417_093012.zbundle"},
                     {"id": 2, "bundle": "odd_99999999_999999.zbundle"}],
  "sprites": [{"id": 12, "atlas": 1, "file_path": "coin.png"},
              {"id": 13, "atlas": 0, "bundle": "", "file_path": "gem.jpg"},
              {"id": 14, "atlas": 1, "file_path": "nothing"},
              {"id": 15, "atlas": 1, "file_path": "gem.png"},
              {"id": 20, "atlas": 0, "bundle": "hat.zbundle"},
              {"id": 21, "atlas": 0, "bundle": "pair.zbundle"}]
})";

// Only the size counts: the tests compare names and metrics, not pixels.
std::string Png(int width, int height) { return engine::Image(width, height).ToPng(); }

class IconsTest : public AssetFilesTest {
 protected:
  // The rects cut the 32 by 16 page into coin, 16 by 16 at the left, and gem, 16 by 8 beside it.
  // Gem is deliberately not square, since the metrics test needs a height that differs from the
  // width.
  IconsTest() {
    LoadContent(kContent);
    CacheBundle(kAtlasBundle, {{"icons.atlas.json", R"({"coin": {"rect": [0, 0, 16, 16]},
                                          "gem": {"rect": [16, 0, 16, 8]}})"},
                               {"icons.atlas.png", Png(32, 16)}});
    CacheBundle("content/sprites/bundle/hat.zbundle", {{"hat.png", Png(64, 64)}});
    CacheBundle("content/sprites/bundle/pair.zbundle",
                {{"left.png", Png(8, 8)}, {"right.png", Png(8, 8)}});
    icons_ = permanent_->GetSharedObject<IconsManager>();
  }

  engine::UiImage& NewImage() {
    return engine::SceneObject::Create("Icon").AddComponent<engine::UiImage>();
  }

  // Runs the load task by hand until it completes, which a failed load must do as well. The task
  // stays in task_ after the call, and a second call replaces it. A failed assertion here leaves
  // only this helper, not the calling test.
  void LoadAtlas(int32_t id = 1) {
    task_ = std::make_unique<SpriteAtlasLoadTask>(id);
    task_->Init(permanent_);
    task_->Start();
    ASSERT_TRUE(StepUntil([&] { return task_->IsCompleted(); }));
  }

  // An image without a sprite gives an empty name, so tests can compare without a null check.
  static std::string NameOf(const engine::UiImage& image) {
    return image.GetSprite() ? image.GetSprite()->name : "";
  }

  // The id need not have a row; 99 is used for that case.
  CachedContentLink<SpritesEntry> Icon(int32_t id) { return CachedContentLink<SpritesEntry>(id); }

  Ref<IconsManager> icons_;
  std::unique_ptr<SpriteAtlasLoadTask> task_;
};

TEST_F(IconsTest, WaitingRequestsAreServedInArrivalOrder) {
  engine::UiImage& image = NewImage();
  int called = 0;
  icons_->AssignIcon(Icon(13), image, {this, [&] { ++called; }});
  icons_->AssignIcon(Icon(12), image, {this, [&] { ++called; }});
  EXPECT_EQ(called, 2);  // atlas icons call back at once
  Asset<Sprite> got;
  // GetIcon takes the row itself and hands over the sprite, so its callback has to wait for the
  // atlas, unlike the two AssignIcon callbacks above.
  icons_->GetIcon(*Store().TryGet<SpritesEntry>(13),
                  {this, [&](const Asset<Sprite>& s) { got = s; }});
  EXPECT_EQ(NameOf(image), "");
  LoadAtlas();
  // The image shows the icon it was asked for last (12), not the stale first one.
  EXPECT_EQ(NameOf(image), "coin");
  ASSERT_TRUE(got);
  EXPECT_EQ(got->name, "gem");
}

TEST_F(IconsTest, TheAtlasKnowsItsStampAndReportsMissingSprites) {
  LoadAtlas();
  const auto* atlas = permanent_->GetSharedObject<SpriteAtlasPrimeController>()->Atlas(1);
  ASSERT_TRUE(atlas);
  ASSERT_TRUE(atlas->model.atlasCreationTime);
  EXPECT_EQ(atlas->model.atlasCreationTime->Year(), 2031);
  EXPECT_EQ(atlas->model.atlasCreationTime->Second(), 12);
  // The digits have the shape of a stamp but form no real date, so the result is empty just as for
  // a name with no stamp at all.
  EXPECT_EQ(ReadAtlasStamp("odd_99999999_999999.zbundle"), std::nullopt);
  EXPECT_EQ(ReadAtlasStamp("x.zbundle"), std::nullopt);

  engine::UiImage& image = NewImage();
  icons_->AssignIcon(Icon(12), image);
  // A failed lookup must also clear the image; otherwise the coin assigned just before would stay
  // on show under the wrong id.
  icons_->AssignIcon(Icon(14), image);
  EXPECT_EQ(NameOf(image), "");
  EXPECT_THAT(
      TakeReports().front().title,
      ::testing::HasSubstr(
          "Could not locate Sprite: [nothing] within Atlas: [1]. Atlas creation time: [2031"));
  icons_->AssignIcon(Icon(99), image);
  // An id without a row gives exactly one warning. The reports of the missing sprite were already
  // taken above, so they do not count here.
  EXPECT_THAT(TakeReportKeys(), ::testing::ElementsAre("RUNTIME_WARNING"));
}

TEST_F(IconsTest, AnAtlasThatCannotLoadEndsItsTaskWithAReport) {
  // Atlas 2 has a row whose bundle is not cached, and atlas 5 has no row at all. Both tasks still
  // complete, so a start-up queue waiting on them would not hang.
  LoadAtlas(2);
  LoadAtlas(5);
  // The failed file is reported by its loader too.
  EXPECT_EQ(std::ranges::count(TakeReportKeys(), "CONTENT_MISSING_DATA"), 2);
  EXPECT_FALSE(permanent_->GetSharedObject<SpriteAtlasPrimeController>()->Atlas(2));
}

TEST_F(IconsTest, ADiscreteIconLoadsOnceAndIsThenKept) {
  engine::UiImage& first = NewImage();
  engine::UiImage& second = NewImage();
  int called = 0;
  // Both requests are made before any step, so the second arrives while the bundle is still
  // loading and must be answered by the same load.
  for (engine::UiImage* image : {&first, &second}) {
    icons_->AssignIcon(Icon(20), *image, {this, [&] { ++called; }});
  }
  ASSERT_TRUE(StepUntil([&] { return called == 2; }));
  EXPECT_EQ(NameOf(first), "hat");
  EXPECT_EQ(NameOf(second), "hat");
  EXPECT_TRUE(first.Enabled());
  // Searching backwards from position 0 can match only at the start, so this checks a prefix.
  EXPECT_EQ(first.GetSprite()->texture->Name().rfind("[DiscreteIcons]", 0), 0u);

  dataFolder_.Write("cache/content/sprites/bundle/hat.zbundle", "");  // no second load
  engine::UiImage& third = NewImage();
  icons_->AssignIcon(Icon(20), third, {this, [&] { ++called; }});
  // No step is taken between the request and this check: a kept icon calls back within AssignIcon.
  // The emptied cache file shows that the bundle is not read again.
  EXPECT_EQ(called, 3);
  EXPECT_EQ(NameOf(third), "hat");
}

TEST_F(IconsTest, ADiscreteBundleOfTwoSpritesIsReportedAndGivesTheFirst) {
  Asset<Sprite> got;
  icons_->GetIcon(*Store().TryGet<SpritesEntry>(21),
                  {this, [&](const Asset<Sprite>& sprite) { got = sprite; }});
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // The first sprite is the one listed first in the bundle, and the report does not keep the
  // caller from getting it.
  EXPECT_EQ(got->name, "left");
  EXPECT_THAT(TakeReports().front().title, ::testing::HasSubstr("contains more than one sprite"));
}

TEST_F(IconsTest, InlineIconsAreMadeOnceAndForgottenWithTheService) {
  LoadAtlas();
  auto inlined = permanent_->GetSharedObject<IconsSpriteManager>();
  EXPECT_EQ(inlined->GetIconSprite(Icon(12)), "<sprite=\"icon12\" index=0>");
  EXPECT_EQ(inlined->GetIconSprite(Icon(12)), "<sprite=\"icon12\" index=0>");
  EXPECT_EQ(engine::Get<engine::InlineSprites>().Find("icon12").sprite->name, "coin");
  inlined->Dispose();
  EXPECT_FALSE(engine::Get<engine::InlineSprites>().Find("icon12").sprite);
  // The flag sits on the content row, which outlives the service. Left set, it would claim an
  // inline sprite that is no longer registered.
  EXPECT_FALSE(Store().TryGet<SpritesEntry>(12)->spriteGenerated);
}

TEST_F(IconsTest, AnInlineIconStandsOnTheBaselineByItsGlyphMetrics) {
  LoadAtlas();
  auto inlined = permanent_->GetSharedObject<IconsSpriteManager>();
  // Coin is square at scale 1, so both the ratio and the scale drop out: 1 * (8 + 5.33) = 13.33.
  // Gem is 16 by 8 at scale 2 and brings both in: 0.5 * (4 + 1.33) = 2.67. Either case alone would
  // miss a mistake in one of the factors.
  struct Case {
    int32_t icon;
    float scale;
    engine::SpriteMetrics metrics;
  };
  // Bearing = h / w * (h / 2 + h / 3 / scale).
  for (const Case& each : {Case{12, 1, {16, 16, 16 * (8 + 16 / 3.0f) / 16, 16}},
                           Case{15, 2, {16, 8, 0.5f * (4 + 8 / 3.0f / 2), 16}}}) {
    inlined->GetIconSprite(Icon(each.icon), each.scale);
    const engine::InlineSprite found =
        engine::Get<engine::InlineSprites>().Find("icon" + std::to_string(each.icon));
    ASSERT_TRUE(found.metrics) << each.icon;
    EXPECT_EQ(found.metrics->width, each.metrics.width) << each.icon;
    EXPECT_EQ(found.metrics->height, each.metrics.height) << each.icon;
    EXPECT_NEAR(found.metrics->bearingY, each.metrics.bearingY, 1e-4) << each.icon;
    EXPECT_EQ(found.metrics->advance, each.metrics.advance) << each.icon;
  }
}

TEST_F(IconsTest, AnIconOutsideTheAtlasIsReportedAndItsTextShowsNone) {
  LoadAtlas();
  auto inlined = permanent_->GetSharedObject<IconsSpriteManager>();
  // The tag is returned even though icon 20 is discrete and has no atlas sprite to register, so
  // the text stays well formed and simply finds nothing to draw.
  EXPECT_EQ(inlined->GetIconSprite(Icon(20)), "<sprite=\"icon20\" index=0>");
  EXPECT_FALSE(engine::Get<engine::InlineSprites>().Find("icon20").sprite);
  const std::vector<ExceptionArgs> reports = TakeReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].title, ::testing::HasSubstr("need to add support for downloading"));
  // Tried once.
  inlined->GetIconSprite(Icon(20));
  EXPECT_THAT(TakeReports(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zavudu::testing
