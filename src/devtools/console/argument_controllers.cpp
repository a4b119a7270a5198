/*
 * Draws the shared frame of a console argument input, leaving the field itself to `RenderInput` of
 * the derived class, and names the parameter types that have an input.
 */
#include "devtools/console/argument_controllers.h"

#include "foundation/text/format.h"

namespace zavudu {

void DebugArgumentControllerBase::OnGui(bool fixed, std::string_view name,
                                        const engine::GuiStyle& labelStyle) {
  engine::Gui& gui = engine::Get<engine::Gui>();
  if (fixed) {
    // A fixed value gets only a label and never reaches `RenderInput`, so it cannot be edited.
    // Without a name the value itself is shown.
    if (name.empty()) return gui.Label(Format("[{0}]", ValueText()));
    return gui.Label("[" + std::string(name) + "]", labelStyle);
  }
  gui.Label(argumentName, labelStyle);
  RenderInput();
}

engine::GuiStyle DebugArgumentControllerBase::InputStyle(float width) const {
  engine::GuiStyle style = styles ? styles->input : engine::GuiStyle{};
  style.width = width * (styles ? styles->scale : 1);
  return style;
}

std::string_view ParameterTypeName(const std::type_info& type) {
  // `typeid` drops references and top-level const, so a `const std::string&` parameter also
  // matches "String".
  if (type == typeid(bool)) return "Boolean";
  if (type == typeid(float)) return "Single";
  if (type == typeid(double)) return "Double";
  if (type == typeid(engine::Vec3)) return "Vector3";
  if (type == typeid(engine::Color)) return "Color";
  if (type == typeid(int32_t)) return "Int32";
  if (type == typeid(int64_t)) return "Int64";
  if (type == typeid(std::string)) return "String";
  return {};
}

}  // namespace zavudu
