/*
 * Checks the point the city camera flies to for a building that has risen. The fixture builds a
 * small town from JSON, with a camera and one building whose first level is a sprite, and wires a
 * building controller to it. A test pays units to set the level, hands the building to the camera
 * controller and asks for a position; the answer is empty when there is nothing to frame.
 */
#include <glm/geometric.hpp>

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "gameplay/props/building_config.h"
#include "gameplay/scene/register_scene.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_camera_controller.h"
#include "model/schema/city_models.h"
#include "support/rules/rules_test.h"
#include "tables/levels/city_tables.h"

namespace zavudu::testing {
namespace {

// A building 12 m wide at its first level, 30 m in front of a camera with a 60-degree view.
class CityCameraTest : public RulesTest {
 protected:
  CityCameraTest() {
    LoadRules(R"("building_price": [{"id": 1, "price_hummer": 2, "max_level": 1}])");
    CreateUser();
    RegisterSceneComponents(engine::Get<engine::ComponentCatalog>());
    root_ = &engine::Instantiate(*engine::BuildObject(engine::DataNode::Parse(R"(
        {"name": "Town", "children": [
          {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -30],
           "components": {"Camera": {"fieldOfView": 60}}},
          {"name": "Hall", "components": {"BuildingConfig": {"levels": [
             {"current": ["Plot"]}, {"current": ["House"]}]}},
           "children": [{"name": "Plot"},
                        {"name": "House", "active": false, "position": [0, 3, 0],
                         "components": {"SpriteRenderer": {"size": [12, 6]}}}]}]})",
                                                                              "test"),
                                                      engine::Resources()));
    level_ = CreateLevelContext("Level");
    config_ = root_->Find("Hall")->GetComponent<BuildingConfig>();
    building_ = std::make_unique<BuildingController>(*level_, *config_, 0);
    // The price list is set by hand; with a single level costing 2, two units finish the building.
    building_->model.prices = {permanent_->FindContent()->Get<BuildingPriceEntry>(1)};
    camera_ = level_->GetSharedObject<CityCameraController>();
  }
  ~CityCameraTest() override {
    // The building was made with a reference to the level's context, so it goes before the level
    // does.
    building_.reset();
    level_->Dispose();
  }

  void Pay(int32_t units) {
    Edit([&] { Model().GetOrAddNode<CityProgressSharedModel>("0")->SetInvest(units); });
    // Fetched after the edit, because the first payment may be what adds the node.
    building_->model.model = Model().GetNode<CityProgressSharedModel>("0");
  }

  Ref<engine::SceneObject> root_;
  Ref<Context> level_;
  Ref<BuildingConfig> config_;
  std::unique_ptr<BuildingController> building_;
  Ref<CityCameraController> camera_;
};

TEST_F(CityCameraTest, TheFlightStopsWhereTheViewJustTakesInTheBuildingsWidth) {
  // Level 1 shows the house, a sprite 12 wide around (0, 3, 0). Half of it, 6, has to fit in half
  // of the 60-degree view: 6 / 0.577 = 10.392.
  Pay(2);
  camera_->BuildingToLeveUp = building_.get();
  const std::optional<engine::Vec3> point = camera_->TryGetPosition();
  ASSERT_TRUE(point);
  EXPECT_NEAR(glm::length(*point - engine::Vec3(0, 3, 0)), 10.392f, 0.01f) << "6 / tan 30";
  EXPECT_LT(point->z, 0) << "on the camera's side";
}

TEST_F(CityCameraTest, WithoutABuildingOrItsBoundsThereIsNoFlight) {
  EXPECT_FALSE(camera_->TryGetPosition()) << "no building has risen";
  camera_->BuildingToLeveUp = building_.get();
  // Nothing is paid, so the level is 0, and its object, the plot, has no renderer to take bounds
  // from.
  EXPECT_FALSE(camera_->TryGetPosition()) << "the empty plot draws nothing";
  camera_->StartFx();
  camera_->EndFx();
  camera_->ClearFx();
  EXPECT_FALSE(camera_->BuildingToLeveUp);
}

}  // namespace
}  // namespace zavudu::testing
