#include "small_texts.h"

#include <gmock/gmock.h>

#include "engine/ui/ui_test.h"

namespace zavudu::drive {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// On the 540 x 960 screen of the fixture a layout unit is half a pixel, and the bar is half as
// high again as on a phone of 360 x 640: capitals of 18 pixels, which an em of 50 units reaches.
// The font's capital stands at 0.7285 em, and a bold letter's face grows by 0.018 em each side.
constexpr float kScale = 1.5f;

class SmallTextsTest : public engine::testing::UiTest {};

TEST_F(SmallTextsTest, ATextIsMeasuredAsItIsDrawn) {
  struct Case {
    const char* what;
    const char* object;
    bool small;
  };
  const Case cases[] = {
      {"large enough",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 50}})", false},
      {"a little low",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 48}})", true},
      {"as low, but bold and so drawn taller",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 48, "bold": true}})",
       false},
      {"shrunk to fit",
       R"({"RectTransform": {"size": [160, 100]}, "Text": {"text": "Machine guns", "size": 60}})",
       true},
      {"a size tag",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go <size=40>on</size>", "size": 60}})",
       true},
      {"faded out",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 20, "color": "#FFFFFF00"}})",
       false},
  };
  for (const Case& c : cases) {
    Show(std::string(R"({"name": "It", "components": )") + c.object + "}");
    EXPECT_EQ(SmallTexts(kScale).size(), c.small ? 1u : 0u) << c.what;
    root_->Destroy();
    Step();
  }
}

TEST_F(SmallTextsTest, TheScaleOfAParentCountsAndTheLineSaysWhatIsDrawn) {
  Show(
      R"({"name": "Half", "scale": [0.5, 0.5, 1], "components": {"RectTransform": {"size": [600, 100]}},
           "children": [{"name": "It", "components": {"RectTransform": {"size": [600, 100]},
                                                      "Text": {"text": "Go", "size": 60}}}]})");
  EXPECT_THAT(SmallTexts(kScale), ElementsAre(HasSubstr("10.9 px capitals")));
  EXPECT_THAT(SmallTexts(kScale / 2), IsEmpty());
}

// The camera sees 60 degrees of height: at 10 metres a metre is 83 pixels of the 960, so a capital
// of 0.36 metres is 30 pixels high there and 12 at 25 metres. A floor of 110 pixels a metre on a
// 1080 x 1920 screen, 55 on this one, keeps it at 20 pixels however far it goes.
TEST_F(SmallTextsTest, AWorldTextIsMeasuredAsTheCameraShowsItGrownByItsFloor) {
  engine::Instantiate(*engine::BuildObject(
      engine::DataNode::Parse(R"({"tag": "MainCamera", "components": {"Camera": {}}})", "camera"),
      engine::Resources()));
  const auto onCanvas = [](float z, float floor) {
    return fmt::format(R"({{"position": [0, 0, {}], "scale": 0.01,
        "components": {{"Canvas": {{"space": "World", "minPixelsPerMetre": {}}},
                       "RectTransform": {{"size": [400, 100]}}, "Text": {{"text": "Full", "size": 50}}}}}})",
                       z, floor);
  };
  const auto byItself = [](float z, float floor) {
    return fmt::format(R"({{"position": [0, 0, {}], "components": {{"WorldText": {{
        "text": "75", "size": 5, "minPixelsPerMetre": {}}}}}}})",
                       z, floor);
  };
  struct Case {
    const char* what;
    std::string object;
    size_t small;
  };
  const Case cases[] = {
      {"a near canvas", onCanvas(10, 0), 0},
      {"a far canvas", onCanvas(25, 0), 1},
      {"a far canvas with a floor", onCanvas(25, 110), 0},
      {"a far canvas with too low a floor", onCanvas(25, 50), 1},
      {"a canvas behind the camera", onCanvas(-25, 0), 0},
      {"a near text", byItself(10, 0), 0},
      {"a far text", byItself(25, 0), 1},
      {"a far text with a floor", byItself(60, 110), 0},
  };
  for (const Case& c : cases) {
    engine::SceneObject& it = engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(c.object, "panel"), engine::Resources()));
    Step();
    EXPECT_EQ(SmallTexts(kScale).size(), c.small) << c.what;
    it.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace zavudu::drive
