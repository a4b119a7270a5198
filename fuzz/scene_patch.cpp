// A scene patch, applied to a small hall in the active scene: the input is the entry of the active
// scene's name, which this fuzzer wraps in the patch's outer map.

#include <string>

#include "common/fuzz_setup.h"
#include "content/patches/scene_patch_utils.h"
#include "engine/data/data_node.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"

using namespace zavudu;

namespace {

/// "Hall" with "Lamp" (a canvas group and a slider), "Door" and "Window", whose "Pane" is a
/// canvas group too.
void BuildHall() {
  engine::SceneObject& hall = engine::SceneObject::Create("Hall");
  engine::SceneObject& lamp = engine::SceneObject::Create("Lamp", &hall);
  lamp.AddComponent<engine::CanvasGroup>();
  lamp.AddComponent<engine::Slider>();
  engine::SceneObject::Create("Door", &hall);
  engine::SceneObject& window = engine::SceneObject::Create("Window", &hall);
  engine::SceneObject::Create("Pane", &window).AddComponent<engine::CanvasGroup>();
}

/// Destroys what the input left and frees it with one frame.
void ClearScene() {
  for (engine::SceneObject* root : engine::Get<engine::Scenes>().Active().Roots()) root->Destroy();
  engine::Engine::Current().Step();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BuildHall();
  const std::string scene = engine::Get<engine::Scenes>().Active().Name();
  fuzz::Refusing([&] {
    const std::string patch = "{\"" + scene + "\": " + std::string(fuzz::Bytes(data, size)) + "}";
    ScenePatchUtils::ApplyPatch(engine::DataNode::Parse(patch, "patch"));
  });
  ClearScene();
  return 0;
}
