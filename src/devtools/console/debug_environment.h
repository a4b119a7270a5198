#pragma once

#include <string>

#include "core/ownership.h"
#include "engine/gui/gui.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace zavudu {

class Context;
class IPrefs;

/// The fields that the console's inputs draw with. Each answers the value as edited in this pass;
/// `name` is not shown, but lets a finger find the field.
class IMGUILayout {
 public:
  virtual ~IMGUILayout() = default;
  virtual bool Toggle(std::string_view name, bool value, const engine::GuiStyle& style) = 0;
  virtual float FloatField(std::string_view name, float value, const engine::GuiStyle& style) = 0;
  virtual engine::Vec3 Vector3Field(std::string_view name, engine::Vec3 value,
                                    const engine::GuiStyle& style) = 0;
  virtual engine::Color ColorField(std::string_view name, engine::Color value,
                                   const engine::GuiStyle& style) = 0;
  virtual int32_t IntField(std::string_view name, int32_t value, const engine::GuiStyle& style) = 0;
  virtual std::string TextField(std::string_view name, std::string value,
                                const engine::GuiStyle& style) = 0;
};

/// The panel's text styles. Lengths are pixels.
struct DebugStyles {
  float scale = 1;
  engine::GuiStyle label;
  engine::GuiStyle input;
  engine::GuiStyle toggle;
  engine::GuiStyle button;
  engine::GuiStyle buttonBold;
  float screenBorder = 0;
  float scrollbarWidth = 40;
};

/// What the console runs with. The layout and the store belong to the window, which outlives
/// every model it makes.
struct DebugEnvironment {
  Ref<Context> context;
  bool runtime = true;
  IMGUILayout* layout = nullptr;
  IPrefs* prefs = nullptr;
};

}  // namespace zavudu
