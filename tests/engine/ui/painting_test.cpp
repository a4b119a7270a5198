#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
#include "engine/ui/ui.h"
#include "support/engine/drawing_test.h"

namespace engine::testing {
namespace {

constexpr Color32 kRed(255, 0, 0);
constexpr Color32 kGreen(0, 255, 0);
constexpr Color32 kBlue(0, 0, 255);
constexpr Color32 kBlack(0, 0, 0);
constexpr Color32 kWhite(255, 255, 255);

struct OutsideImage final : UiImage {
  bool DrawsOutsideMask() const override { return true; }
};

/// On a 540 x 960 screen whose layout units are pixels.
class PaintingTest : public DrawingTest {
 protected:
  PaintingTest() : DrawingTest({540, 960}) {
    WriteResource(
        "disc.svg",
        R"(<svg width="64" height="64"><circle cx="32" cy="32" r="32" fill="#fff"/></svg>)");
    WriteResource(
        "framed.svg",
        R"(<svg width="32" height="32" data-border="10"><rect width="32" height="32" fill="#f00"/>
                                   <rect x="8" y="8" width="16" height="16" fill="#0f0"/></svg>)");
    // White between clear margins of 8 pixels at its sides.
    WriteResource("margined.svg",
                  R"(<svg width="128" height="128" data-border="32">
                       <rect x="8" width="112" height="128" fill="#fff"/></svg>)");
    WriteResource("grey.material.json", R"({"shader": "UI/Grayscale"})");
  }

  SceneObject& Make(const std::string& document) {
    SceneObject& object = Instantiate(*BuildObject(DataNode::Parse(document, "ui"), Resources()));
    Step();
    return object;
  }

  /// Four cells of 135 x 135 to a row, from the bottom up.
  SceneObject& ShowCells(const std::vector<std::string>& cells) {
    std::string children;
    for (size_t i = 0; i < cells.size(); ++i) {
      children += fmt::format(
          R"({}{{"components": {{"RectTransform": {{"anchor": "BottomLeft", "size": 120, "offset": [{}, {}]}}}},
                                     "children": [{}]}})",
          i ? "," : "", i % 4 * 135, i / 4 * 135, cells[i]);
    }
    return Make(
        R"({"components": {"Canvas": {"reference": [540, 960]}, "UiImage": {"color": "#000"}}, "children": [)" +
        children + "]}");
  }

  static Vec2 In(int cell, float x, float y) {
    return Vec2(cell % 4, cell / 4) * 135.0f + Vec2(x, y);
  }
};

TEST_F(PaintingTest, APanelOfEveryWidgetTakesFewDrawCalls) {
  SceneObject& panel = ShowCells(
      {R"({"components": {"UiImage": {"sprite": "framed"}}})",
       R"({"components": {"UiImage": {"sprite": "framed", "fill": 0.5, "fillFrom": "Top"}}})",
       R"({"components": {"UiImage": {"color": "#00F", "fill": 0.3, "fillFrom": "Clockwise"}}})",
       R"({"components": {"RawImage": {"texture": "disc", "color": "#F00", "material": "grey"}}})",
       R"({"components": {"UiImage": {"sprite": "disc"}, "Mask": {}}, "children": [{"components": {"UiImage": {"color": "#0F0"}}}]})",
       R"({"components": {"UiImage": {"sprite": "disc"}, "Mask": {"showGraphic": false}},
          "children": [{"name": "Outside", "components": {"RectTransform": {}}}]})",
       R"({"components": {"ScrollView": {"content": "Long"}},
          "children": [{"name": "Long", "components": {"RectTransform": {"size": [120, 400]}, "UiImage": {"color": "#00F"}}}]})",
       R"({"components": {"CanvasGroup": {"alpha": 0.5}, "Button": {}, "UiImage": {"color": "#F00"}}})",
       R"({"components": {"Slider": {"fill": "Fill", "value": 0.25}}, "children": [{"name": "Fill", "components": {"UiImage": {"color": "#0F0"}}}]})",
       R"({"components": {"Toggle": {"whileOn": "On"}}, "children": [{"name": "On", "components": {"UiImage": {}}}]})",
       R"({"name": "Letter", "components": {"Text": {"text": "I", "size": 100, "color": "#0F0", "outline": 0.1, "outlineColor": "#F00"}}})",
       R"({"components": {"Text": {"text": "Añ <b>Ж</b> <color=red>g@8</color> ★", "wrap": true}}})"});
  panel.Find("Outside")->AddComponent<OutsideImage>().SetColor(kRed.ToColor());
  const Vec2 letter = panel.Find("Letter")->GetComponent<Text>()->CharacterCenter(0);
  Draw();

  const std::pair<Vec2, Color32> expected[] = {
      {In(0, 4, 60), kRed},          {In(0, 14, 60), kGreen},  {In(1, 60, 116), kRed},
      {In(1, 60, 64), kGreen},       {In(1, 60, 56), kBlack},  {In(2, 110, 55), kBlue},
      {In(2, 100, 20), kBlack},      {In(2, 50, 110), kBlack}, {In(3, 60, 60), {76, 76, 76}},
      {In(4, 60, 60), kGreen},       {In(4, 5, 5), kBlack},    {In(5, 60, 60), kBlack},
      {In(5, 5, 5), kRed},           {In(6, 60, 115), kBlue},  {In(6, 60, -5), kBlack},
      {In(7, 60, 60), {128, 0, 0}},  {In(8, 25, 60), kGreen},  {In(8, 35, 60), kBlack},
      {In(9, 60, 60), kBlack},       {letter, kGreen},         {letter + Vec2(0, 41), kRed},
      {letter + Vec2(0, 50), kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
  EXPECT_LE(Get<Graphics>().LastFrameStats().drawCalls, 20);
  EXPECT_EQ(Vec2(panel.Find("Letter")->GetComponent<Text>()->CharacterCenter(0)), letter);
}

// A sliced image whose middle is much shorter than the sprite's keeps its clear margins clear
// there, as at its corners, where the squeezed middle took a coarse mipmap and blurred the white
// out.
TEST_F(PaintingTest, ASqueezedMiddleSliceKeepsTheSpritesEdgesSharp) {
  ShowCells({R"({"components": {"RectTransform": {"anchor": "Fill", "margin": [0, 48, 0, 0]},
                                  "UiImage": {"sprite": "margined"}}})"});
  Draw();
  // The image stands from 48 to 120, its middle slice from 80 to 88.
  const std::pair<Vec2, Color32> expected[] = {{In(0, 5, 60), kBlack},
                                               {In(0, 5, 84), kBlack},
                                               {In(0, 114, 84), kBlack},
                                               {In(0, 10, 84), kWhite},
                                               {In(0, 60, 84), kWhite}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x;
}

/// A half fill shows only the upper half, from its right end over the top: at 1 the whole upper
/// half, at 0.5 its right quarter, at 0 nothing.
TEST_F(PaintingTest, AHalfFillRunsFromTheRightEndOverTheTop) {
  ShowCells(
      {R"({"components": {"UiImage": {"color": "#00F", "fillFrom": "HalfFromRight"}}})",
       R"({"components": {"UiImage": {"color": "#00F", "fill": 0.5, "fillFrom": "HalfFromRight"}}})",
       R"({"components": {"UiImage": {"color": "#00F", "fill": 0, "fillFrom": "HalfFromRight"}}})"});
  Draw();
  const std::pair<Vec2, Color32> expected[] = {{In(0, 10, 70), kBlue},  {In(0, 110, 70), kBlue},
                                               {In(0, 60, 110), kBlue}, {In(0, 60, 40), kBlack},
                                               {In(1, 110, 70), kBlue}, {In(1, 90, 110), kBlue},
                                               {In(1, 10, 70), kBlack}, {In(1, 30, 110), kBlack},
                                               {In(1, 90, 40), kBlack}, {In(2, 60, 110), kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x;
}

TEST_F(PaintingTest, CanvasesAndTextsStandInTheWorldUnderTheGui) {
  Make(
      R"({"components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  Make(R"({"position": [1, 0, 5], "scale": 0.01,
           "components": {"RectTransform": {"size": 100}, "Canvas": {"space": "World"}, "UiImage": {"color": "#00F"}}})");
  Make(
      R"({"position": [-1, 0, 5], "components": {"WorldText": {"text": "I", "size": 10, "color": "#0F0"}}})");
  Gui& gui = Get<Gui>();
  gui.Pass.Add(this, [&gui] {
    gui.Button("", {.width = 50, .height = 50, .background = kRed.ToColor()});
    gui.Area({20, 100, 500, 200}, [&gui] {
      gui.Button("★ Add <b>gold</b>", {.fontSize = 20, .height = 40});
      gui.TextField("amount", "100", {.fontSize = 20, .height = 40});
    });
  });
  Step(2);
  Draw();
  EXPECT_TRUE(Shows({410, 520}, kBlue));
  EXPECT_TRUE(Shows({430, 480}, kBlack));
  EXPECT_TRUE(Shows({170, 510}, kGreen));
  EXPECT_TRUE(Shows(gui.Find("").value().Center(), kRed));
  Get<Ui>().SetWorldCanvasesShown(false);
  Step();
  Draw();
  EXPECT_TRUE(Shows({410, 520}, kBlack)) << "the world's canvas waits";
  EXPECT_TRUE(Shows({170, 510}, kGreen)) << "its texts do not";
  Get<Ui>().SetWorldCanvasesShown(true);
}

// The camera sees 60 degrees of height: a metre at z is 831 / z pixels of the 960. A floor of 200
// pixels of a 1080 x 1920 screen is 100 of this one, which a square metre at 5 metres passes and
// one at 40 metres, of 21 pixels, falls short of.
TEST_F(PaintingTest, AWorldCanvasWithAFloorGrowsWhenFarAndKeepsItsSizeWhenNear) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"clear": "Color", "background": "#000"}}})");
  const auto square = [this](float x, float z) {
    Make(fmt::format(R"({{"position": [{}, 0, {}], "scale": 0.01, "components": {{
        "RectTransform": {{"size": 100}}, "UiImage": {{"color": "#00F"}},
        "Canvas": {{"space": "World", "minPixelsPerMetre": 200}}}}}})",
                     x, z));
  };
  square(-1, 5);
  square(4, 40);
  Step();
  Draw();
  const float near = 270 - 831.4f / 5;
  const float far = 270 + 4 * 831.4f / 40;
  const std::pair<Vec2, Color32> expected[] = {
      {{near - 75, 480}, kBlue}, {{near + 75, 480}, kBlue}, {{near - 95, 480}, kBlack},
      {{far - 45, 480}, kBlue},  {{far + 45, 480}, kBlue},  {{far - 55, 480}, kBlack},
      {{far, 535}, kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x;
}

// A text of a metre's font stands at most a tenth of the view's height, 96 of the 960 pixels,
// however near it hangs or however narrow the view: at 60 degrees a metre at 2 m is 416 pixels and
// one at 20 m 42, which keeps its size; zoomed in to 18 degrees the far one would be 152. The
// ceiling wins over a floor that would grow it past it.
TEST_F(PaintingTest, AWorldTextWithACeilingSpansAtMostItsShareOfTheView) {
  SceneObject& eye = Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"clear": "Color", "background": "#000"}}})");
  const auto text = [this](float z, float floor) -> WorldText& {
    return *Make(fmt::format(R"({{"position": [0, 0, {}], "components": {{"WorldText": {{
        "text": "I", "size": 10, "widestShareOfView": 0.1, "minPixelsPerMetre": {}}}}}}})",
                             z, floor))
                .GetComponent<WorldText>();
  };
  const WorldText& near = text(2, 0);
  const WorldText& far = text(20, 0);
  const WorldText& grown = text(20, 2000);
  const auto tall = [](const WorldText& shown) {
    return glm::length(Vec3(shown.DrawnMatrix()[1])) * 831.4f / shown.Object().Position().z;
  };
  EXPECT_NEAR(tall(near), 96, 0.5f);
  EXPECT_NEAR(tall(far), 41.6f, 0.5f);
  EXPECT_NEAR(tall(grown), 96, 0.5f) << "the floor would make it 1000";
  eye.GetComponent<Camera>()->SetFieldOfView(18);
  Step();
  const auto box = ScreenBoxOf(far, *Camera::Main());
  ASSERT_TRUE(box);
  EXPECT_LE(box->rect.height, 96.5f) << "through a narrow view";
  EXPECT_GT(box->rect.height, 48) << "the letter's own height, most of its font's";
}

// With a "widestSize" the ceiling bounds a text of that font size at its parent's scale, and every
// text shrinks by as much: near the eye, a text of size 6, one of size 3 and one of size 3 grown to
// twice its scale keep their proportions, 96, 48 and 96 pixels, where each alone at the ceiling
// would stand 96. Far off, under the ceiling, they keep their own sizes.
TEST_F(PaintingTest, AWorldTextCeilingOfAWidestSizeKeepsTextsInProportion) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"clear": "Color", "background": "#000"}}})");
  const auto text = [this](float z, float size, float scale) -> WorldText& {
    SceneObject& holder = Make(fmt::format(R"({{"position": [0, 0, {}]}})", z));
    SceneObject& shown = Make(fmt::format(R"({{"scale": {}, "components": {{"WorldText": {{
        "text": "I", "size": {}, "widestShareOfView": 0.1, "widestSize": 6}}}}}})",
                                          scale, size));
    shown.SetParent(&holder);
    return *shown.GetComponent<WorldText>();
  };
  const auto tall = [](const WorldText& shown) {
    const float size = shown.FontSize() * WorldText::kMetresPerUnit;
    return size * glm::length(Vec3(shown.DrawnMatrix()[1])) * 831.4f / shown.Object().Position().z;
  };
  EXPECT_NEAR(tall(text(2, 6, 1)), 96, 0.5f);
  EXPECT_NEAR(tall(text(2, 3, 1)), 48, 0.5f);
  EXPECT_NEAR(tall(text(2, 3, 2)), 96, 0.5f);
  EXPECT_NEAR(tall(text(20, 3, 1)), 3 * 0.1f * 831.4f / 20, 0.5f) << "under the ceiling";
}

// A thing a metre tall stands at most a tenth of the view's height, 96 of the 960 pixels: at 2 m,
// where a metre is 416 pixels, it shrinks to 0.23 of its scale, while at 20 m, where it is 42, it
// keeps its scale, and one set there later, until that would take it past 96 pixels.
TEST_F(PaintingTest, AThingWithAViewShareCeilingShrinksOnlyWhenNear) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"clear": "Color", "background": "#000"}}})");
  const auto thing = [this](float z) -> SceneObject& {
    return Make(fmt::format(R"({{"position": [0, 0, {}], "components": {{"ViewShareCeiling": {{
        "height": 1, "widestShareOfView": 0.1}}}}}})",
                            z));
  };
  SceneObject& near = thing(2);
  SceneObject& far = thing(20);
  Step();
  EXPECT_NEAR(near.LocalScale().y, 96 / 416.0f, 0.002f);
  EXPECT_NEAR(far.LocalScale().y, 1, 0.002f);
  for (const auto& [placed, shown] : {std::pair(2.0f, 2.0f), std::pair(3.0f, 96 / 41.6f)}) {
    far.SetLocalScale(Vec3(placed));
    Step();
    EXPECT_NEAR(far.LocalScale().y, shown, 0.01f) << placed;
    EXPECT_EQ(far.LocalScale().x, far.LocalScale().y) << "it keeps its shape";
  }
}

// A text with a floor hung on such a thing keeps its floor as the thing shrinks: a floor of 1000
// pixels of a 1080 x 1920 screen is 500 a metre here, at 2 m, where the thing is held down to 0.23
// of its scale, as at 20 m, where it keeps it. A text without a floor shrinks with the thing.
TEST_F(PaintingTest, ATextWithAFloorKeepsItUnderAShrinkingViewShareCeiling) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"clear": "Color", "background": "#000"}}})");
  const auto text = [this](float z, float floor) -> WorldText& {
    SceneObject& thing = Make(fmt::format(R"({{"position": [0, 0, {}], "components": {{
        "ViewShareCeiling": {{"height": 1, "widestShareOfView": 0.1}}}}, "children": [{{
        "position": [0, 0.5, 0], "components": {{"WorldText": {{"text": "I", "size": 10,
        "minPixelsPerMetre": {}}}}}}}]}})",
                                          z, floor));
    return *thing.GetComponentInChildren<WorldText>();
  };
  const struct {
    float z, floor, pixelsPerMetre;
  } cases[] = {{2, 1000, 500}, {20, 1000, 500}, {2, 0, 96}, {20, 0, 41.6f}};
  for (const auto& shown : cases) {
    const WorldText& label = text(shown.z, shown.floor);
    Step();
    const float drawn = glm::length(Vec3(label.DrawnMatrix()[1])) * 831.4f / shown.z;
    EXPECT_NEAR(drawn, shown.pixelsPerMetre, 1) << shown.z << " m, floor " << shown.floor;
    label.Object().Parent()->Destroy();
  }
}

// A metre is 100 pixels here, and a margin of 16 pixels of a 1080 x 1920 screen is 8 of this one.
// The first square hangs at 510 of the 540 pixels and would be cut by the right edge; the second
// hangs past the left edge and would show a sliver.
TEST_F(PaintingTest, AWorldCanvasWithAScreenMarginStandsWholeOnTheScreenOrOffIt) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  for (const char* x : {"2.4", "-2.9"})
    Make(fmt::format(R"({{"position": [{}, 0, 5], "scale": 0.01, "components": {{
        "RectTransform": {{"size": 100}}, "UiImage": {{"color": "#00F"}},
        "Canvas": {{"space": "World", "screenMargin": 16}}}}}})",
                     x));
  Step();
  Draw();
  const std::pair<Vec2, Color32> expected[] = {{{434, 480}, kBlue},  {{530, 480}, kBlue},
                                               {{535, 480}, kBlack}, {{428, 480}, kBlack},
                                               {{2, 480}, kBlack},   {{25, 480}, kBlack}};
  for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color)) << point.x;
}

// A world text marked to go over the screen is drawn after the screen's canvases, upright, while
// the interface lets it; a plain one stays under them.
TEST_F(PaintingTest, AWorldTextOverTheScreenShowsOverItsCanvases) {
  Make(
      R"({"components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  Make(
      R"({"position": [-1, 1, 5], "components": {"WorldText": {"text": "I", "size": 10, "color": "#0F0", "overScreen": true}}})");
  Make(
      R"({"position": [1, 0, 5], "components": {"WorldText": {"text": "I", "size": 10, "color": "#0F0", "onTop": true}}})");
  Make(R"({"components": {"Canvas": {"reference": [540, 960]}, "UiImage": {"color": "#00F"}}})");
  Step(2);
  Draw();
  EXPECT_TRUE(Shows({170, 580}, kBlue)) << "not until the interface lets it";
  Get<Ui>().SetTextsOverScreen(true);
  Step();
  Draw();
  EXPECT_TRUE(Shows({170, 580}, kGreen)) << "over the canvas, a metre up";
  EXPECT_TRUE(Shows({170, 510}, kBlue));
  EXPECT_TRUE(Shows({370, 510}, kBlue)) << "the plain text under it";
}

// Through an opening, such as a scope's lens, the texts over the screen show only within its rim.
TEST_F(PaintingTest, AWorldTextOverTheScreenShowsOnlyThroughItsOpening) {
  Make(
      R"({"components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  for (const char* x : {"-1", "1"})
    Make(fmt::format(
        R"({{"position": [{}, 1, 5], "components": {{"WorldText": {{"text": "I", "size": 10, "color": "#0F0", "overScreen": true}}}}}})",
        x));
  Make(R"({"components": {"Canvas": {"reference": [540, 960]}, "UiImage": {"color": "#00F"}}})");
  Get<Ui>().SetTextsOverScreen(true);
  Get<Ui>().SetOverScreenOpening(ScreenOpening{{170, 580}, 30, 40});
  Step(2);
  Draw();
  EXPECT_TRUE(Shows({170, 580}, kGreen)) << "inside the opening";
  EXPECT_TRUE(Shows({370, 580}, kBlue)) << "past its rim";
  Get<Ui>().SetOverScreenOpening(std::nullopt);
  Step();
  Draw();
  EXPECT_TRUE(Shows({370, 580}, kGreen)) << "all of the screen without one";
  Get<Ui>().SetTextsOverScreen(false);
}

// Texts that keep apart, such as hit numbers that come at once, do not cover each other: the newer
// gives way, here sideways, while the older stays where it stands.
TEST_F(PaintingTest, WorldTextsThatKeepApartDoNotCoverEachOther) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  for (const auto& [color, order] : {std::pair{"#0F0", 1}, std::pair{"#F00", 2}})
    Make(fmt::format(
        R"({{"position": [-1, 0, 5], "components": {{"WorldText": {{"text": "I", "size": 10, "color": "{}", "sortingOrder": {}, "overScreen": true, "keepApart": true}}}}}})",
        color, order));
  Get<Ui>().SetTextsOverScreen(true);
  Step(2);
  Draw();
  EXPECT_TRUE(Shows({170, 480}, kGreen)) << "the older where it stands";
  // A narrow "I" is nearer clear beside the older than above it.
  int red = 0;
  for (float x = 60; x < 280; x += 4) red += Shows({x, 480}, kRed) ? 1 : 0;
  EXPECT_GT(red, 0) << "the newer beside it";
  Get<Ui>().SetTextsOverScreen(false);
}

// Texts that keep apart stay whole on the screen, a margin off its edges, and out from under the
// screen's panels that are marked to be kept clear, such as the header's cards.
TEST_F(PaintingTest, WorldTextsThatKeepApartStayOnTheScreenAndOffItsPanels) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  Make(
      R"({"components": {"Canvas": {"reference": [540, 960]}}, "children": [{"components": {"RectTransform": {"anchor": "BottomLeft", "size": 100, "offset": [120, 430]}, "UiImage": {"color": "#00F"}, "TextsKeepClear": {}}}]})");
  for (const char* x : {"-1", "2.68"})
    Make(fmt::format(
        R"({{"position": [{}, 0, 5], "components": {{"WorldText": {{"text": "I", "size": 10, "color": "#F00", "keepApart": true}}}}}})",
        x));
  Step(2);
  Draw();
  EXPECT_TRUE(Shows({170, 480}, kBlue)) << "the panel over the spot of the first";
  // The narrow "I" is nearer clear beside the panel than above or below it.
  int beside = 0;
  for (float x = 20; x < 320; ++x) beside += Shows({x, 480}, kRed) ? 1 : 0;
  EXPECT_GT(beside, 3) << "the first out from under it";
  int inside = 0, past = 0;
  for (float x = 480; x < 532; ++x) inside += Shows({x, 480}, kRed) ? 1 : 0;
  for (float x = 532; x < 540; ++x) past += Shows({x, 480}, kRed) ? 1 : 0;
  EXPECT_GT(inside, 3) << "the second pulled in from the right edge";
  EXPECT_EQ(past, 0) << "and clear of its margin";
}

// A panel's margin, in its own units, is kept clear too: a text that gives way stands off the
// panel rather than hug its edge.
TEST_F(PaintingTest, WorldTextsThatKeepApartStandOffAPanelsMargin) {
  Make(
      R"({"tag": "MainCamera", "components": {"Camera": {"orthographic": true, "orthographicSize": 4.8, "clear": "Color", "background": "#000"}}})");
  Make(
      R"({"components": {"Canvas": {"reference": [540, 960]}}, "children": [{"components": {"RectTransform": {"anchor": "BottomLeft", "size": 100, "offset": [120, 430]}, "UiImage": {"color": "#00F"}, "TextsKeepClear": {"margin": 40}}}]})");
  Make(
      R"({"position": [-1, 0, 5], "components": {"WorldText": {"text": "I", "size": 10, "color": "#F00", "keepApart": true}}})");
  Step(2);
  Draw();
  int within = 0, beside = 0;
  for (float x = 0; x < 540; ++x) {
    const bool red = Shows({x, 480}, kRed);
    (x >= 80 && x < 260 ? within : beside) += red ? 1 : 0;
  }
  EXPECT_EQ(within, 0) << "on the panel or its margin";
  EXPECT_GT(beside, 3) << "the text beside them";
}

}  // namespace
}  // namespace engine::testing
