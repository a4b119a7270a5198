/*
 * Tests single widgets by building objects from JSON, letting the engine run, and reading the
 * resulting components. It covers a fading panel, a target with several modes, the scaling of the
 * canvas, landscape layouts and sprites placed from table rows. The layout tests set the screen
 * size before they build anything and loop over window shapes, with the expected values beside
 * each shape. The sprite test writes its bundle and tables first, then steps until the images have
 * arrived.
 */
#include "engine/files/archive/zip_archive.h"
#include "engine/images/image.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/rect_transform.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/screen_views.h"
#include "ui/framework/tweens/tween_presets.h"
#include "ui/framework/widgets/sprite_view.h"
#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

class Widgets : public UiFrameworkTest {
 protected:
  Widgets() { RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>()); }

  engine::SceneObject& Show(const std::string& json) {
    // The built object is only a pattern and dies with this statement; the reference returned is
    // to the instance.
    return engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(json, "test"), engine::Resources()));
  }
};

TEST_F(Widgets, AFaderWhoseCanvasGroupIsGoneStopsItsRunningFadeAndCallsNothing) {
  // The panel is written without a CanvasGroup, yet one is read from it below, so the fader adds
  // it.
  engine::SceneObject& panel = Show(R"({"name": "Panel", "components": {"RectTransform": {}}})");
  FaderTween fader(panel, 1);
  // The callback shares ownership of the counter, so it stays valid however long the tween keeps a
  // copy.
  const auto calls = std::make_shared<int>(0);
  const auto count = Action::Unowned([calls] { ++*calls; });
  fader.PlayBackwards(count);
  StepSeconds(0.5);
  engine::CanvasGroup& group = *panel.GetComponent<engine::CanvasGroup>();
  const float halfway = group.Alpha();
  // Half a second into a fade made with a length of 1, the alpha lies strictly between its ends,
  // which proves that the fade is still running when its group is removed.
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 1);

  // The step after this lets the fader meet the missing group in mid-fade. The later forward play
  // starts with no group at all.
  group.Destroy();
  Step();
  fader.PlayForward(count);
  StepSeconds(2);
  // Two seconds exceed the length of the fade, so neither the broken-off backward play nor the
  // forward one has reported an end.
  EXPECT_EQ(*calls, 0);
  fader.Dispose();
}

TEST_F(Widgets, AShootingTargetShowsOnlyTheModeAskedFor) {
  engine::SceneObject& root = Show(R"({"name": "Target",
    "components": {"UiShootingTargetHierarchy": {"fillArea": "Fill", "message": "Message", "modes": [
      {"fillColor": "#FF0000", "text": "Red", "icon": "RedIcon"},
      {"fillColor": "#00FF00", "text": "Green", "icon": "GreenIcon"}]}},
    "children": [{"name": "Fill", "components": {"UiImage": {}}}, {"name": "Message", "components": {"Text": {}}},
                 {"name": "Red", "components": {"Text": {}}}, {"name": "RedIcon", "components": {"UiImage": {}}},
                 {"name": "Green", "components": {"Text": {}}}, {"name": "GreenIcon", "components": {"UiImage": {}}}]})");
  const auto& target = *root.GetComponent<UiShootingTargetHierarchy>();
  // Get does more than look up: it colours the fill area and switches the objects of the modes on
  // and off. Index 1 is the green mode, so the fill's green channel becomes 1 and only that mode's
  // icon shows.
  const UiShootingTargetMode* mode = target.Get(1);
  // The result points into the target's own list and is not a copy, so it is good only while the
  // target lives.
  ASSERT_EQ(mode, &target.modes[1]);
  EXPECT_EQ(target.fillArea->GetColor().g, 1);
  EXPECT_FALSE(root.Find("Message")->ActiveSelf());
  EXPECT_FALSE(root.Find("Red")->ActiveSelf());
  EXPECT_TRUE(root.Find("GreenIcon")->ActiveSelf());

  // The list has two modes, so index 2 is out of range. The answer is null, and the mode shown
  // before is hidden as well.
  EXPECT_EQ(target.Get(2), nullptr);
  EXPECT_FALSE(root.Find("Green")->ActiveSelf());
}

TEST_F(Widgets, TheCanvasFitsTheHeightOnlyOnAScreenWiderThanItsReference) {
  // The reference is 1080 by 1920, a ratio of 0.5625. At exactly that ratio, and at the narrower
  // 0.45 of 1080x2400, the width is matched (0); the wider 0.83 and 1.67 match the height (1).
  for (const auto& [size, match] : {std::pair{engine::ScreenSize{1080, 1920}, 0.0f},
                                    {engine::ScreenSize{1080, 2400}, 0.0f},
                                    {engine::ScreenSize{1600, 1920}, 1.0f},
                                    {engine::ScreenSize{1000, 600}, 1.0f}}) {
    // The screen is set before the canvas is made, so that the adjuster sees the new size from the
    // start.
    engine::Engine::Current().SetScreen(size);
    // The authored match gives way.
    engine::SceneObject& root =
        Show(R"({"components": {"Canvas": {"match": 0.5}, "CanvasScalerAdjuster": {}}})");
    const engine::Canvas& canvas = *root.GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.Match(), match) << size.width << "x" << size.height;
    // The whole layout stays on the screen, and fills it along one side.
    const engine::Vec2 layout = canvas.Rectangle().Size();
    // For 1000x600 the height is matched: the scale is 600/1920 = 0.3125 and the layout is 3200 by
    // 1920. For 1080x2400 it is 1080 by 2400. Neither side falls below the reference, and the
    // small margin allows for rounding.
    EXPECT_GE(layout.x, 1080 - 1e-3f) << size.width << "x" << size.height;
    EXPECT_GE(layout.y, 1920 - 1e-3f) << size.width << "x" << size.height;
  }
}

// In a landscape window the objects take their landscape fields: a rectangle afresh, with none of
// its upright margin left and grown whole by its scale, and a grid its fewest rows, which it fills
// across its parent's width. A layout that acts from a square window on takes its fields in a 4:3
// one too, which the others leave upright.
TEST_F(Widgets, ALandscapeWindowGivesTheLayoutsTheirLandscapeFields) {
  // `landscape` is what a layout with the default limit should do in this window, and `square`
  // what one with "widest" set to 1 should do.
  struct Window {
    engine::ScreenSize size;
    bool landscape;
    bool square;
  };
  // The shapes lie on both sides of the two limits. A ratio of exactly 1 already counts for the
  // square limit, while 4:3 is still upright for the default one and 5:3 is not.
  for (const auto& [size, landscape, square] :
       {Window{{540, 960}, false, false}, Window{{600, 600}, false, true},
        Window{{1024, 768}, false, true}, Window{{1000, 600}, true, true}}) {
    engine::Engine::Current().SetScreen(size);
    engine::SceneObject& root = Show(R"({"components": {"Canvas": {}, "CanvasScalerAdjuster": {}},
      "children": [
        {"name": "Column", "components": {
           "RectTransform": {"anchor": "Column", "size": [1000, 0], "margin": [0, 300, 0, 200]},
           "LandscapeLayout": {"scale": 1.5,
                               "fields": {"RectTransform": {"anchor": "Center", "size": [1000, 600]}}}}},
        {"name": "Scroll", "components": {"RectTransform": {"anchor": "BottomEdge", "size": [0, 450]}},
         "children": [{"name": "Grid", "components": {
           "RectTransform": {"anchor": "LeftEdge", "size": [0, 0], "pivot": [0.5, 0.5]},
           "GridLayout": {"cell": [330, 220], "rows": 2, "fit": "Width"},
           "LandscapeLayout": {"fields": {"GridLayout": {"fewestRows": true}}}},
           "children": [{"components": {"RectTransform": {}}}, {"components": {"RectTransform": {}}},
                        {"components": {"RectTransform": {}}}]}]},
        {"name": "Side", "components": {
           "RectTransform": {"anchor": "Bottom", "size": [100, 100], "offset": [0, 500]},
           "LandscapeLayout": {"widest": 1,
                               "fields": {"RectTransform": {"anchor": "Bottom", "size": [100, 100],
                                                            "offset": [-400, 500]}}}}}]})");
    // The layout is computed here and not left to the next frame, so the sizes read below are
    // current.
    engine::RebuildLayout(root);
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    const engine::RectTransform& column = engine::RectTransform::Of(*root.Find("Column"));
    // Upright, the column stretches over its parent less the margins of 300 and 200, hence the
    // 500. Size leaves the scale out, so it stays 1000 wide in landscape too.
    EXPECT_EQ(column.Size(), landscape ? engine::Vec2(1000, 600)
                                       : engine::Vec2(1000, column.Parent()->Height() - 500))
        << name;
    const engine::Rect shown = column.WorldRect();
    const engine::Rect canvas = column.Parent()->WorldRect();
    // The world rectangle does include the scale. Dividing by the canvas height and multiplying by
    // 1920 turns it back into layout units, giving 1000 * 1.5 = 1500 in landscape.
    EXPECT_NEAR(shown.width / canvas.height * 1920, landscape ? 1500 : 1000, 0.1f) << name;
    EXPECT_NEAR(shown.Center().x, canvas.Center().x, 0.1f) << name << ": scaled about its pivot";
    // Unequal margins move the centre by half their difference, (300 - 200) / 2 = 50. In landscape
    // nothing of that may remain.
    EXPECT_EQ(column.AnchoredPosition(), landscape ? engine::Vec2() : engine::Vec2(0, 50)) << name;
    const engine::RectTransform& grid = engine::RectTransform::Of(*root.Find("Scroll/Grid"));
    // Three cells of 330 in two rows need two columns, 660 wide. In a single row they need three,
    // 990 wide.
    EXPECT_EQ(grid.Width(), landscape ? 990 : 660) << name << ": one row of three, or two";
    EXPECT_EQ(engine::RectTransform::Of(*root.Find("Side")).AnchoredPosition().x, square ? -400 : 0)
        << name << ": from a square window on";
    // The canvas is removed and a frame is run, so the next window starts without this one's
    // objects.
    root.Destroy();
    Step();
  }
}

TEST_F(Widgets, ASpriteViewPlacesSlicesAndSizesItsImageAsTheRowSays) {
  // The bundle is a zip put where the content cache keeps sprites, under the name that the sprites
  // row gives. Its 64 by 32 image supplies the size expected when a row states none.
  dataFolder_.Write("cache/content/sprites/bundle/hat.zbundle",
                    engine::WriteZip({{"hat.png", engine::Image(64, 32).ToPng()}}));
  LoadContent(R"({
    "sprites": [{"id": 20, "atlas": 0, "bundle": "hat.zbundle"}],
    "sprite_transform": [
      {"id": 1, "admin_title": "Bullet", "color": "#FF000080", "position": "10;20;0",
       "rotation": "0;0;90", "scale": "1;2;1", "pivot": "0;1", "slice": "2;3;4;5", "sprite": 20},
      {"id": 7, "position": "x;2;3", "scale": "1;1;1", "size": "30;40", "slice": "1;2;3",
       "sprite": 20}]})");
  engine::SceneObject& container = engine::SceneObject::Create("Container");
  engine::RectTransform::Of(container);
  SpriteView bullet(permanent_, container, *Store().TryGet<SpriteTransformEntry>(1));
  SpriteView plain(permanent_, container, *Store().TryGet<SpriteTransformEntry>(7));
  // The sprites arrive some frames after the views are made, so borders and sizes can be read only
  // once both images have one.
  ASSERT_TRUE(StepUntil([&] { return bullet.image->GetSprite() && plain.image->GetSprite(); }));

  // The name comes from admin_title. The other row has none and falls back to a fixed word
  // followed by its id.
  EXPECT_EQ(bullet.sceneObject->gameObject->Name(), "Bullet");
  EXPECT_EQ(bullet.sceneObject->gameObject->Parent(), &container);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_FLOAT_EQ(bullet.image->GetColor().a, 128 / 255.0f);
  EXPECT_EQ(bullet.sceneObject->gameObject->LocalPosition(), engine::Vec3(10, 20, 0));
  EXPECT_NEAR(bullet.sceneObject->gameObject->LocalEuler().z, 90, 1e-3);
  EXPECT_EQ(bullet.transform->Pivot(), engine::Vec2(0, 1));
  // Both rows use sprite 20 but end with different borders, so slicing for one view must not alter
  // the sprite that the other shows.
  EXPECT_EQ(bullet.image->GetSprite()->border, engine::Vec4(2, 3, 4, 5));
  // The first row has no size text, so the rectangle takes the pixel size of the image.
  EXPECT_EQ(bullet.transform->Size(), engine::Vec2(64, 32));

  // A bad position is the origin; three slice numbers slice nothing; a size text wins.
  EXPECT_EQ(plain.sceneObject->gameObject->Name(), "InteractiveSprite7");
  EXPECT_EQ(plain.sceneObject->gameObject->LocalPosition(), engine::Vec3(0));
  EXPECT_EQ(plain.image->GetSprite()->border, engine::Vec4(0));
  EXPECT_EQ(plain.transform->Size(), engine::Vec2(30, 40));

  // This separate reference outlives the view and turns false when the object is destroyed. It
  // does so straight after Dispose, with no step between.
  const Ref<engine::SceneObject> object = plain.sceneObject->gameObject;
  plain.Dispose();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace zavudu::testing
