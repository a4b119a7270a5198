/*
 * Fits its object's local scale to the window's aspect, on enabling and again at each update, so a
 * resized window is followed without a resize event.
 */
#include "gameplay/scene/narrow_view_scale.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

void NarrowViewScale::Fields(engine::FieldList& fields) {
  fields.Add("referenceAspect", referenceAspect);
  fields.Add("smallest", smallest);
}

float NarrowViewScale::ScaleFor(float aspect) const {
  if (referenceAspect <= 0 || aspect <= 0) return 1;
  // With the defaults an aspect of 0.75 gives 0.75, 0.5 gives 0.6 and 1.78 gives 1. The inner min
  // keeps the lower bound from passing 1, as std::clamp is undefined with crossed bounds.
  return std::clamp(aspect / referenceAspect, std::min(smallest, 1.0f), 1.0f);
}

void NarrowViewScale::OnEnable() { OnUpdate(); }

void NarrowViewScale::OnUpdate() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  if (screen.height <= 0) return;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  Object().SetLocalScale(engine::Vec3(ScaleFor(aspect)));
}

}  // namespace zavudu
