/*
 * Checks that the serializer flag on a scene's settings component reaches the static flag of the
 * save controller, once through a full game start and once by applying the settings directly.
 */
#include "app/executor_settings.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "model/save/save_system_controller.h"
#include "support/app/game_test.h"

namespace zavudu::testing {
namespace {

class ExecutorSettingsTest : public GameTest {
 protected:
  // The flag is static and outlives the fixture, so a test that turns it on would otherwise change
  // the ones run after it.
  ~ExecutorSettingsTest() override { SaveSystemController::useLegacySerializer = false; }
};

TEST_F(ExecutorSettingsTest, TheShippedStartSceneKeepsTheCurrentSerializer) {
  StartGame();
  ASSERT_TRUE(GiveConsent());
  const auto* settings = engine::FindComponent<ExecutorSettings>(engine::Inactive::Include);
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->useLegacySaveSerializer);
  EXPECT_FALSE(SaveSystemController::useLegacySerializer);
}

TEST_F(ExecutorSettingsTest, TheSceneSettingSwitchesTheSaveToTheLegacySerializer) {
  ApplyExecutorSettings();
  EXPECT_FALSE(SaveSystemController::useLegacySerializer) << "no settings, the default";
  engine::SceneObject::Create("Executor").AddComponent<ExecutorSettings>().useLegacySaveSerializer =
      true;
  ApplyExecutorSettings();
  EXPECT_TRUE(SaveSystemController::useLegacySerializer);
}

}  // namespace
}  // namespace zavudu::testing
