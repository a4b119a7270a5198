/*
 * Drives buttons, toggles, sliders, dropdowns and scrolling lists with simulated touches and
 * checks what they report and where their parts land. Each test shows a canvas from a JSON
 * description, touches it at screen points and then reads values, boxes or a counter that the
 * controls' events raise. Touch points are in screen pixels while boxes are in layout units, two
 * to a pixel here, so the numbers of the two differ by that factor.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "support/engine/touches.h"
#include "ui_test.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The centre of the 540 x 960 screen, which is (540, 960) in layout units; a control shown without
// an anchor is centred there.
const Vec2 kMiddle(270, 480);

class ControlsTest : public UiTest {
 protected:
  void CountClicks(std::string_view path) {
    The<Button>(path).Clicked.Add(this, [this] { ++clicks_; });
  }

  int clicks_ = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenItIsReachedAndUsable) {
  Show(R"({"name": "Group", "components": {"CanvasGroup": {}},
           "children": [{"name": "Ok", "components": {"RectTransform": {"size": 200}, "Button": {}}}]},
          {"name": "Picture", "components": {"UiImage": {}}},
          {"name": "Dimmer", "active": false, "components": {"UiImage": {"blocks": true}}})");
  CountClicks("Ok");
  Tap(kMiddle);
  EXPECT_EQ(clicks_, 1);
  EXPECT_FALSE(IsOverUi({10, 10}));

  // Releasing off the button must not count as a click. Nor may a tap while the group is not
  // interactable, though the button still covers what lies beneath it.
  Drag(kMiddle, {10, 10});
  The<CanvasGroup>("Group").SetInteractable(false);
  Tap(kMiddle);
  EXPECT_TRUE(IsOverUi(kMiddle));
  The<CanvasGroup>("Group").SetInteractable(true);
  root_->Find("Dimmer")->SetActive(true);
  Tap(kMiddle);
  EXPECT_FALSE(TouchPointOf(The<Button>("Ok")));
  EXPECT_EQ(clicks_, 1);

  root_->Find("Dimmer")->SetActive(false);
  // Unlike a group that is not interactable, one that does not block raycasts lets the touch
  // through, so the point no longer counts as over the interface.
  The<CanvasGroup>("Group").SetBlocksRaycasts(false);
  EXPECT_FALSE(IsOverUi(kMiddle));
}

TEST_F(ControlsTest, AClickMayDestroyTheWholeCanvas) {
  Show(R"({"name": "Close", "components": {"Toggle": {}}})");
  The<Toggle>("Close").ValueChanged.Add(this, [this] { root_->Destroy(); });
  Tap(kMiddle);
  EXPECT_FALSE(root_);
  // The toggle destroyed its own canvas while reporting the change; a further tap must cope with
  // nothing being there.
  Tap(kMiddle);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndItsFillFollowsTheValue) {
  Show(R"({"name": "Volume",
           "components": {"RectTransform": {"size": [400, 60]}, "Slider": {"fill": "Fill", "handle": "Knob", "max": 10, "value": 5}},
           "children": [{"name": "Fill"}, {"name": "Knob", "components": {"RectTransform": {"size": 40}}}]})");
  EXPECT_THAT(BoxOf("Fill"), ElementsAre(340, 930, 200, 60));
  // The finger ends at 440 units, 100 into a bar that runs from 340 to 740, so the value is 100 /
  // 400 * 10 = 2.5. Its height, far below the bar, does not matter.
  Drag(kMiddle, {220, 300});
  EXPECT_NEAR(The<Slider>("Volume").Value(), 2.5f, 1e-3);
  EXPECT_THAT(BoxOf("Knob"), ElementsAre(420, 940, 40, 40));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndReportsTheChoice) {
  Show(R"({"name": "Language",
           "components": {"RectTransform": {"size": [400, 80]}, "Dropdown": {"label": "Label", "list": "List", "options": ["en", "de"]}},
           "children": [{"name": "Label", "components": {"Text": {}}},
                        {"name": "List", "active": false,
                         "components": {"RectTransform": {"anchor": "BottomEdge", "pivot": [0.5, 1]}, "VerticalLayout": {"fit": "Height"}},
                         "children": [{"components": {"RectTransform": {"anchor": "Row"}, "Button": {}, "Text": {}}}]}]})");
  auto& dropdown = The<Dropdown>("Language");
  dropdown.ValueChanged.Add(this, [this](int value) { clicks_ += value; });
  Tap(dropdown);
  // The list hangs from the dropdown's lower edge at 920, so the second row of 100 starts at 920 -
  // 200 = 720.
  EXPECT_THAT(BoxOf("de"), ElementsAre(340, 720, 400, 100));
  Tap(The<Button>("de"));
  EXPECT_EQ(The<Text>("Label").GetText(), "de");
  Tap(dropdown);
  // A tap elsewhere closes the list without reporting a choice, so the sum stays at the 1 that
  // choosing "de" added.
  Tap({5, 5});
  EXPECT_FALSE(dropdown.IsOpen());
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ControlsTest, AScrollViewTakesTheDragClipsTouchesAndSpringsBack) {
  Show(
      R"({"name": "View", "components": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Row"}},
           "children": [{"name": "Row", "components": {"RectTransform": {"anchor": "TopEdge", "size": [0, 1200]}, "Button": {}}}]})");
  CountClicks("Row");
  auto& view = The<ScrollView>("View");
  // The row reaches down to this point but the view does not, and what the view clips takes no
  // touch.
  EXPECT_FALSE(IsOverUi({270, 300}));
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 1e-3);

  Drag(kMiddle, kMiddle + Vec2(0, 80));
  const float released = view.NormalizedPosition().y;
  // 80 pixels are 160 units of the 1200 - 400 = 800 that can scroll, so the position falls from 1
  // to about 0.8. It then coasts on after the release.
  EXPECT_NEAR(released, 0.8, 0.04);
  StepSeconds(3);
  EXPECT_LT(view.NormalizedPosition().y, released - 0.1);
  EXPECT_EQ(clicks_, 0);

  view.SetVerticalPosition(1);
  Drag(kMiddle, kMiddle - Vec2(0, 80));
  EXPECT_GT(view.NormalizedPosition().y, 1.02);
  StepSeconds(2);
  EXPECT_NEAR(view.NormalizedPosition().y, 1, 0.01);
  EXPECT_FALSE(view.IsScrolling());
}

struct HundredRows final : ListSource, Tracked {
  int GetNumberOfCells() override { return 100; }
  float GetCellViewSize(int) override { return 150; }
  ListCell& GetCellView(int) override {
    // Both references must be set before the list is reloaded, as they are used here unchecked.
    // Only cells newly made are counted, not those reused.
    const RecyclingList::Taken taken = list->TakeCell(*model);
    made += taken.isNew;
    return taken.cell;
  }

  Ref<RecyclingList> list;
  Ref<ListCell> model;
  int made = 0;
};

TEST_F(ControlsTest, ARecyclingListJumpsWithFewCells) {
  Show(R"({"name": "List", "children": [{"name": "Content"}],
           "components": {"RectTransform": {"anchor": "BottomLeft", "size": 400},
                          "RecyclingList": {"content": "Content", "direction": "Horizontal"}}},
          {"name": "Cell", "active": false, "components": {"ListCell": {}}})");
  HundredRows rows;
  RecyclingList& list = *(rows.list = The<RecyclingList>("List"));
  rows.model = The<ListCell>("Cell");
  list.SetSource(rows);
  list.Reload();
  list.JumpToDataIndex(40, {.ease = Ease::OutQuad, .duration = 0.5f});
  StepSeconds(0.5);
  EXPECT_EQ(list.FirstVisibleIndex(), 40);
  EXPECT_NEAR(list.CellAt(41)->Rectangle().WorldRect().x, 75, 0.01);
  EXPECT_FALSE(list.CellAt(0));
  // A view of 400 touches at most four cells of 150 at once, so passing forty of them may not make
  // more.
  EXPECT_LE(rows.made, 4);

  // An index past either end stops at the end of the content: the last cell's right edge meets the
  // view's, 400 units or 200 pixels.
  list.JumpToDataIndex(500, {.viewOffset = 1, .cellOffset = 1});
  EXPECT_NEAR(list.CellAt(99)->Rectangle().WorldRect().Max().x, 200, 0.01);
  list.JumpToDataIndex(-2, {});
  EXPECT_NEAR(list.ScrollPosition(), 0, 0.01);
}

}  // namespace
}  // namespace engine::testing
