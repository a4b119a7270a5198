/*
 * Loads a small set of level tables and checks the list of scenes that a developer can jump to.
 * The controller fills one argument with named values; the test flattens them into pairs and
 * compares names, values and order at once.
 */
#include "devtools/levels/debug_level_ui_controller.h"

#include <gtest/gtest.h>

#include "core/context/context.h"
#include "support/rules/tables_test.h"

namespace zavudu {
namespace {

class DebugLevelUiControllerTest : public testing::TablesTest {};

TEST_F(DebugLevelUiControllerTest, OffersEveryLevelSceneByWhereItIsUsed) {
  LoadContent(R"({
    "level_scene": [
      {"id": 10, "index": 2, "scene_name": "B", "tech_description": "desert"},
      {"id": 11, "index": 1, "scene_name": "A", "tech_description": "city"},
      {"id": 12, "index": 3, "scene_name": "C", "tech_description": "lab"}],
    "chapters": [{"id": 1, "title": "One"}],
    "chapter_levels": [
      {"id": 100, "chapter": 1, "level_scene": 11, "title": "First"},
      {"id": 101, "chapter": 1, "level_scene": 11, "title": "Again"}],
    "contract_levels": [{"id": 200, "level_scene": 10, "final_level": true}]})");
  const Ref<DebugLevelUiController> controller = permanent_->shared.Add<DebugLevelUiController>();
  DebugMethodArguments arguments;
  controller->GoToLevelArguments(arguments);
  EXPECT_TRUE(arguments.showUnfiltered);
  ASSERT_EQ(arguments.arguments.size(), 1u);
  std::vector<std::pair<std::string, int32_t>> offered;
  for (const auto& value : arguments.arguments[0]->values) {
    offered.emplace_back(value.name, std::any_cast<int32_t>(value.value));
  }
  // Scene 11 is used by two chapter levels but offered once, under the later one, "Again", as
  // level 2 of chapter 1. Scene 10 is named after its final contract, and the unused scene 12
  // still appears, last. The values are 0 to 2, not the scene ids.
  EXPECT_EQ(offered,
            (std::vector<std::pair<std::string, int32_t>>{{"company: 1-2 Again 11 city A", 0},
                                                          {"final contract: 10 desert B", 1},
                                                          {"other: 12 lab C", 2}}));
}

}  // namespace
}  // namespace zavudu
