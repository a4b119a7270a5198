#pragma once

#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/rect_transform.h"
#include "support/engine/engine_test.h"

namespace engine::testing {

/// A canvas on a 540 x 960 screen, where a layout unit is half a pixel.
class UiTest : public EngineTest {
 protected:
  /// `children` are object documents with commas between them.
  void Show(const std::string& children) {
    const auto document =
        DataNode::Parse(R"({"components": {"Canvas": {}}, "children": [)" + children + "]}", "ui");
    root_ = Instantiate(*BuildObject(document, Resources()));
    Step();
  }

  template <class T>
  T& The(std::string_view path) {
    return *Ref<T>(Ref<SceneObject>(root_->Find(path))->GetComponent<T>());
  }

  /// Its box on the screen as x, y, width and height, in whole layout units.
  std::vector<int> BoxOf(std::string_view path) {
    const Rect box = The<RectTransform>(path).WorldRect();
    const auto units = [](float pixels) { return static_cast<int>(std::lround(pixels * 2)); };
    return {units(box.x), units(box.y), units(box.width), units(box.height)};
  }

  Ref<SceneObject> root_;
};

}  // namespace engine::testing
