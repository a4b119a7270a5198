#pragma once

#include <string>
#include <vector>

#include "core/ownership.h"
#include "engine/images/image.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace zavudu {

/// The span from which one palette colour is drawn anew.
struct ColorRange {
  void Fields(engine::FieldList& fields);

  std::string name;
  bool enabled = false;
  /// Draws hue, saturation and value between the two, in place of red, green and blue.
  bool hsv = false;
  engine::Color min{0, 0, 0, 1};
  engine::Color max{1, 1, 1, 1};
};

/// For authoring colour schemes on a mob model: whenever its fields change, each vertex whose
/// colour has blue channel b takes palette colour b, and `result` becomes the scheme text to put
/// into an outfit row's "color_scheme". Setting `randomize` draws the palette anew.
class MobColorConfigurator final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override;

  std::vector<engine::Color> colors;
  /// By palette index.
  std::vector<ColorRange> randomColors;
  /// Upper-case "RRGGBB" colours joined by ";".
  std::string result;
  bool randomize = false;

 private:
  void OnWake() override;
  void Randomize();
  void Paint();
  static std::string ToScheme(const std::vector<engine::Color>& palette);

  std::vector<Ref<engine::MeshRenderer>> meshes_;
  /// The vertex colours as found, for each mesh.
  std::vector<std::vector<engine::Color32>> found_;
};

/// Hue, saturation and value, each 0..1, as red, green and blue.
engine::Color HsvToRgb(float hue, float saturation, float value, float alpha = 1);

}  // namespace zavudu
