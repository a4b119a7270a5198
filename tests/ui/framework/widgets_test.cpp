#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/screen_views.h"
#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

class Widgets : public UiFrameworkTest {
 protected:
  Widgets() { RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>()); }

  engine::SceneObject& Show(const std::string& json) {
    return engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(json, "test"), engine::Resources()));
  }
};

TEST_F(Widgets, AShootingTargetShowsOnlyTheModeAskedFor) {
  engine::SceneObject& root = Show(R"({"name": "Target",
    "components": {"UiShootingTargetHierarchy": {"fillArea": "Fill", "message": "Message", "modes": [
      {"fillColor": "#FF0000", "text": "Red", "icon": "RedIcon"},
      {"fillColor": "#00FF00", "text": "Green", "icon": "GreenIcon"}]}},
    "children": [{"name": "Fill", "components": {"UiImage": {}}}, {"name": "Message", "components": {"Text": {}}},
                 {"name": "Red", "components": {"Text": {}}}, {"name": "RedIcon", "components": {"UiImage": {}}},
                 {"name": "Green", "components": {"Text": {}}}, {"name": "GreenIcon", "components": {"UiImage": {}}}]})");
  const auto& target = *root.GetComponent<UiShootingTargetHierarchy>();
  const UiShootingTargetMode* mode = target.Get(1);
  ASSERT_EQ(mode, &target.modes[1]);
  EXPECT_EQ(target.fillArea->GetColor().g, 1);
  EXPECT_FALSE(root.Find("Message")->ActiveSelf());
  EXPECT_FALSE(root.Find("Red")->ActiveSelf());
  EXPECT_TRUE(root.Find("GreenIcon")->ActiveSelf());

  EXPECT_EQ(target.Get(2), nullptr);
  EXPECT_FALSE(root.Find("Green")->ActiveSelf());
}

TEST_F(Widgets, TheCanvasFitsTheHeightOnlyOnAScreenWiderThanItsReference) {
  for (const auto& [size, match] : {std::pair{engine::ScreenSize{1080, 1920}, 0.0f},
                                    {engine::ScreenSize{1080, 2400}, 0.0f},
                                    {engine::ScreenSize{1600, 1920}, 1.0f}}) {
    engine::Engine::Current().SetScreen(size);
    engine::SceneObject& root =
        Show(R"({"components": {"Canvas": {}, "CanvasScalerAdjuster": {}}})");
    EXPECT_EQ(root.GetComponent<engine::Canvas>()->Match(), match)
        << size.width << "x" << size.height;
  }
}

}  // namespace
}  // namespace zavudu::testing
