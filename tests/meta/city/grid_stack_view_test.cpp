/*
 * Builds a small pile of objects from a template and checks how many are shown, where they stand
 * and when they are replaced. A test sets the view's public fields and then calls Build, which
 * applies them. Lowering the progress hides objects and keeps them as children, while a new
 * template replaces them.
 */
#include "meta/city/grid_stack_view.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "meta/city/register_city.h"
#include "support/engine/engine_test.h"

namespace zavudu::testing {
namespace {

// A 2 x 2 x 2 pile of 1 m boxes, 0.5 m apart.
class GridStackViewTest : public engine::testing::EngineTest {
 protected:
  GridStackViewTest() {
    RegisterCityComponents(engine::Get<engine::ComponentCatalog>(),
                           engine::Get<engine::BehaviourCatalog>());
    root_ = &engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(R"({"name": "Pile", "children": [
            {"name": "Coin", "active": false}, {"name": "Bar", "active": false},
            {"name": "Stack", "components": {"GridStackView": {"template": "../Coin",
              "size": [2, 2, 2], "padding": [0.5, 0.5, 0.5], "useBounds": false}}}]})",
                                                     "test"),
                             engine::Resources()));
    view_ = root_->Find("Stack")->GetComponent<GridStackView>();
  }

  // Active children only, in child order, which the position check below relies on.
  std::vector<engine::SceneObject*> Shown() {
    std::vector<engine::SceneObject*> shown;
    for (engine::SceneObject* child : view_->Object().Children())
      if (child->ActiveSelf()) shown.push_back(child);
    return shown;
  }

  engine::SceneObject* root_ = nullptr;
  Ref<GridStackView> view_;
};

TEST_F(GridStackViewTest, HalfAPileIsItsWholeFirstLayer) {
  view_->progress = 0.5f;
  view_->Build();
  const auto shown = Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(view_->GetCount(), 4);
  // Depth runs fastest, then width, and height last, so the first four fill the floor. With
  // useBounds off, neighbours stand one padding apart, 0.5.
  const engine::Vec3 expected[] = {{0, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}, {0.5f, 0, 0.5f}};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(shown[i]->LocalPosition(), expected[i]) << i;
}

TEST_F(GridStackViewTest, HalvesRoundToEvenAndLoweringOnlyHides) {
  const struct {
    float progress;
    // Of 8 places, 0.3125 gives 2.5 and rounds down to 2, while 0.4375 gives 3.5 and rounds up to
    // 4. The drop from 8 to 1 and 0 tests the hiding.
    size_t shown;
  } cases[] = {{0.3125f, 2}, {0.4375f, 4}, {1, 8}, {0.125f, 1}, {0, 0}};
  for (const auto& c : cases) {
    view_->progress = c.progress;
    view_->Build();
    EXPECT_EQ(Shown().size(), c.shown) << c.progress;
  }
  EXPECT_EQ(view_->Object().Children().size(), 8u) << "none destroyed";
  view_->templateObject = root_->Find("Bar");
  view_->progress = 0.25f;
  view_->Build();
  // The old objects are counted out only after a frame; then 0.25 of 8 leaves 2 children.
  Step();
  EXPECT_EQ(view_->Object().Children().size(), 2u) << "rebuilt from the new template";
}

}  // namespace
}  // namespace zavudu::testing
