/*
 * Sets up a level with a UI manager over a small set of tables, and lets tests add elements and
 * ask which are shown. Elements are kept in the order of their adding, and Shown reports in that
 * order.
 */
#include "ui_framework_test.h"

namespace zavudu::testing {

UiFrameworkTest::UiFrameworkTest() {
  // The tables are loaded before the level context and its manager are made, so both start with
  // the content in place.
  LoadContent(
      R"({"ui_element": [{"id": 1, "tech_title": "SHOOTING"}, {"id": 2, "tech_title": "SHOP"}],
    "hud_state": [{"id": 3, "tech_title": "Shooting"}, {"id": 12, "tech_title": "Shop", "stat_title": "Shop"},
                  {"id": 13, "tech_title": "Both"}],
    "hud_state_element": [{"id": 1, "hud_state": 3, "ui_element": 1}, {"id": 2, "hud_state": 12, "ui_element": 2},
                          {"id": 3, "hud_state": 13, "ui_element": 1}, {"id": 4, "hud_state": 13, "ui_element": 2}],
    "windows": [{"id": 1, "tech_title": "A", "hud_state": 12, "add_to_queue": 1},
                {"id": 2, "tech_title": "B", "hud_state": 13, "full_screen": 1},
                {"id": 3, "tech_title": "C", "hud_state": 12}]})");
  level_ = CreateLevelContext();
  ui_ = level_->GetSharedObject<UIManager>();
}

Ref<UIElementController> UiFrameworkTest::AddElement(const std::string& id, bool active) {
  engine::SceneObject& object = engine::SceneObject::Create(id);
  // The state is set before the manager receives the object, so the controller meets it as the
  // test asked.
  object.SetActive(active);
  elements_.push_back(ui_->Add<UIElementController>(object, id));
  return elements_.back();
}

std::vector<std::string> UiFrameworkTest::Shown() const {
  std::vector<std::string> shown;
  for (const Ref<UIElementController>& element : elements_) {
    // A reference tests false once its element is gone, so destroyed elements are skipped.
    if (element && element->IsActive()) shown.push_back(element->ElementId());
  }
  return shown;
}

}  // namespace zavudu::testing
