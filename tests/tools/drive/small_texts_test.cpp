#include "small_texts.h"

#include <gmock/gmock.h>

#include "engine/ui/ui_test.h"

namespace zavudu::drive {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// On the 540 x 960 screen of the fixture a layout unit is half a pixel, and the bar is half as
// high again as on a phone of 360 x 640: an em of 18.75 pixels, for capitals of 13.5.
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
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 38}})", false},
      // An em of 18 pixels passes a bar on the em alone, but its capitals are 13 pixels high.
      {"low capitals",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go", "size": 36}})", true},
      {"shrunk to fit",
       R"({"RectTransform": {"size": [160, 100]}, "Text": {"text": "Machine guns", "size": 40}})",
       true},
      {"a size tag",
       R"({"RectTransform": {"size": [600, 100]}, "Text": {"text": "Go <size=30>on</size>", "size": 60}})",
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
  EXPECT_THAT(SmallTexts(kScale), ElementsAre(HasSubstr("15.0 px em, 10.8 px capitals")));
  EXPECT_THAT(SmallTexts(kScale / 2), IsEmpty());
}

}  // namespace
}  // namespace zavudu::drive
