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
  EXPECT_THAT(SmallTexts(kScale), ElementsAre(HasSubstr("10.8 px capitals")));
  EXPECT_THAT(SmallTexts(kScale / 2), IsEmpty());
}

// The camera sees 60 degrees of height: at 10 metres a metre is 83 pixels of the 960, so a capital
// of 0.36 metres is 30 pixels high there and 12 at 25 metres.
TEST_F(SmallTextsTest, ATextOnACanvasInTheWorldIsMeasuredAsTheCameraShowsIt) {
  engine::Instantiate(*engine::BuildObject(
      engine::DataNode::Parse(R"({"tag": "MainCamera", "components": {"Camera": {}}})", "camera"),
      engine::Resources()));
  const auto panel = [](float z) -> engine::SceneObject& {
    return engine::Instantiate(*engine::BuildObject(
        engine::DataNode::Parse(fmt::format(R"({{"position": [0, 0, {}], "scale": 0.01,
          "components": {{"Canvas": {{"space": "World"}}, "RectTransform": {{"size": [400, 100]}},
                         "Text": {{"text": "Full", "size": 50}}}}}})",
                                            z),
                                "panel"),
        engine::Resources()));
  };
  struct Case {
    float z;
    size_t small;
  };
  for (const Case c : {Case{10, 0}, Case{25, 1}, Case{-25, 0}}) {
    engine::SceneObject& it = panel(c.z);
    Step();
    EXPECT_EQ(SmallTexts(kScale).size(), c.small) << c.z;
    it.Destroy();
    Step();
  }
}

}  // namespace
}  // namespace zavudu::drive
