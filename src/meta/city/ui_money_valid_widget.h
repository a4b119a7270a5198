#pragma once

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace zavudu {

/// A small sign beside the scope: a currency's icon with a tick or a cross, or a line of text.
struct UiMoneyValidWidget final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> moneyIcon;
  Ref<engine::SceneObject> check;
  Ref<engine::SceneObject> cross;
  Ref<engine::Text> label;
};

}  // namespace zavudu
